#include "editor/editor_search.h"

namespace {

const QString& subField(const SubItem& s, int u)
{
    switch (u) {
    case 0:
        return s.Foreign;
    case 1:
        return s.Native;
    case 2:
        return s.Pronunciation;
    default:
        return s.Comments;
    }
}

} // namespace

bool Search_CellMatches(QStringView cell, QStringView text, bool wholeWords, Qt::CaseSensitivity cs)
{
    if (text.isEmpty())
        return false;
    if (!wholeWords)
        return cell.contains(text, cs);
    // " text " within " cell ": the text between spaces or the cell's ends.
    const qsizetype n = text.size();
    for (qsizetype i = cell.indexOf(text, 0, cs); i >= 0; i = cell.indexOf(text, i + 1, cs)) {
        const bool before = i == 0 || cell[i - 1] == u' ';
        const bool after = i + n == cell.size() || cell[i + n] == u' ';
        if (before && after)
            return true;
    }
    return false;
}

SearchHit Search_Start(SearchPosition& pos, const SearchQuery& query,
                       const EditorListModel& mainList, const EntryList& entries)
{
    if (!pos.running)
        pos = {true, 0, 0, 0, 0, false};
    const Qt::CaseSensitivity cs = query.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const auto considered = [&](int column) {
        return query.range == 0 || query.range == column + 1;
    };
    const auto matches = [&](const QString& cell) {
        return Search_CellMatches(cell, query.text, query.wholeWords, cs);
    };
    const int rows = mainList.rowCount();
    for (; pos.r < rows; ++pos.r) {
        if (!pos.inSub) {
            for (; pos.c < EditorListModel::ColumnCount; ++pos.c) {
                if (considered(pos.c) && matches(mainList.cell(pos.r, pos.c))) {
                    SearchHit hit{SearchHit::Kind::Main, pos.r, pos.c, 0};
                    ++pos.c;
                    return hit;
                }
            }
            pos.c = 0;
        }
        pos.inSub = true;
        if (pos.r < entries.items.size()) {
            const QList<SubItem>& subs = entries.items[pos.r].SubItems;
            // A main entry whose first sub entry is free has no sub entries to search.
            if (!subs.isEmpty() && !subs.front().Foreign.isEmpty()) {
                for (; pos.s < subs.size(); ++pos.s) {
                    for (; pos.u < EditorListModel::ColumnCount; ++pos.u) {
                        if (considered(pos.u) && matches(subField(subs[pos.s], pos.u))) {
                            SearchHit hit{SearchHit::Kind::Sub, pos.r, pos.u, pos.s};
                            ++pos.u;
                            return hit;
                        }
                    }
                    pos.u = 0;
                }
            }
        }
        pos.s = 0;
        pos.u = 0;
        pos.inSub = false;
    }
    pos = {};
    return {};
}
