#include "editor/editor_lists.h"

#include "frame/program.h"
#include "units/compose.h"

namespace {

constexpr int LastColumn = EditorListModel::ColumnCount - 1;

bool isBlank(const QString& s)
{
    for (QChar c : s)
        if (c != u' ')
            return false;
    return true;
}

// A character an entry can hold: no control characters.
bool printable(QChar c) { return c.unicode() >= 0x20 && c.unicode() != 0x7f; }

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

EditorLists::EditorLists(EditorListModel& mainList, EditorListModel& subList, EntryList& entries)
    : main_(mainList), sub_(subList), entries_(entries)
{
}

void EditorLists::EditorLists_Clear()
{
    main_.clear();
    sub_.clear();
    ActiveList = MainList;
    MainIndexofSubItems = 0;
    EditorLists_FocusReset();
}

void EditorLists::EditorLists_Opened()
{
    ActiveList = MainList;
    EditorLists_FocusReset();
    EditorLists_SubItems_Load();
    EditorLists_MarkCurrent();
}

void EditorLists::EditorLists_FocusReset() { current = {}; }

bool EditorLists::EditorLists_RowIsEmpty(int row, int which) const
{
    return list(which).rowIsEmpty(row);
}

void EditorLists::EditorLists_AddRow(int which)
{
    list(which).appendRow();
    if (which == MainList) {
        entries_.items.resize(main_.rowCount());
        return;
    }
    if (MainIndexofSubItems >= 0 && MainIndexofSubItems < entries_.items.size())
        entries_.items[MainIndexofSubItems].SubItems.append(SubItem());
}

void EditorLists::EditorLists_SubItems_Load()
{
    SubItemsAreLoading = true;
    MainIndexofSubItems = current[MainList].row;
    if (MainIndexofSubItems >= 0 && MainIndexofSubItems < entries_.items.size())
        sub_.fillFromSubItems(entries_.items[MainIndexofSubItems].SubItems);
    else
        sub_.clear();
    current[SubList] = {};
    SubItemsAreLoading = false;
}

void EditorLists::EditorLists_SubItems_Save()
{
    if (MainIndexofSubItems < 0 || MainIndexofSubItems >= entries_.items.size())
        return;
    QList<SubItem> items;
    for (int r = 0; r < sub_.rowCount(); ++r) {
        const QString& foreign = sub_.cell(r, EditorListModel::Foreign);
        const QString& native = sub_.cell(r, EditorListModel::Native);
        if (isBlank(foreign) || isBlank(native))
            continue;
        items.append({foreign, native, sub_.cell(r, EditorListModel::Pronunciation),
                      sub_.cell(r, EditorListModel::Comments)});
    }
    if (items.isEmpty())
        items.append(SubItem());
    entries_.items[MainIndexofSubItems].SubItems = std::move(items);
}

void EditorLists::EditorLists_AllSave()
{
    main_.copyToEntries(entries_);
    EditorLists_SubItems_Save();
}

void EditorLists::EditorLists_EnterCell(int which, int row, int column)
{
    enterCell(which, row, column, true);
}

void EditorLists::enterCell(int which, int row, int column, bool offerRow)
{
    EditorListModel& l = list(which);
    row = std::clamp(row, 0, l.rowCount() - 1);
    column = std::clamp(column, 0, LastColumn);
    const int previousRow = current[MainList].row;
    bool subSaved = false;
    if (which == MainList && ActiveList == SubList) {
        EditorLists_SubItems_Save();
        subSaved = true;
    }
    current[which] = {row, column};
    if (offerRow && row == l.rowCount() - 1 && !EditorLists_RowIsEmpty(row - 1, which))
        EditorLists_AddRow(which);
    ActiveList = which;
    // The sub list follows the main row; written back, it shows what memory now holds.
    if (which == MainList && (subSaved || row != previousRow || row != MainIndexofSubItems))
        EditorLists_SubItems_Load();
    EditorLists_MarkCurrent();
}

void EditorLists::EditorLists_MarkCurrent()
{
    const EditorCell& c = current[ActiveList];
    list(ActiveList).setMarkedCell(c.row, c.column);
    list(1 - ActiveList).setMarkedCell(-1, -1);
}

void EditorLists::moveTo(int row, int column, bool offerRow)
{
    enterCell(ActiveList, row, column, offerRow);
}

QString EditorLists::currentText(int which) const
{
    const EditorCell& c = current[which];
    return list(which).text(c.row, c.column);
}

ListKeyResult EditorLists::EditorLists_ListKey(int qtKey, Qt::KeyboardModifiers modifiers,
                                               const QString& text)
{
    EditorListModel& l = list(ActiveList);
    const EditorCell c = current[ActiveList];
    const bool ownRule = qtKey == Qt::Key_Backspace || qtKey == Qt::Key_Tab || isEnter(qtKey) ||
                         text == u"\"" || text == u"<" || text == u">";
    if (ownRule) {
        // Only the key-down step: these keys never reach the composition.
        Keys_TrackKeyDown(qtKey, modifiers);
    }
    if (qtKey == Qt::Key_Backspace) {
        const QString& cell = l.cell(c.row, c.column);
        if (!cell.isEmpty()) {
            l.setText(c.row, c.column, cell.left(cell.size() - 1));
            return ListKeyResult::Changed;
        }
        if (c.column > 0)
            moveTo(c.row, c.column - 1);
        else if (c.row > 0)
            moveTo(c.row - 1, LastColumn);
        else
            return ListKeyResult::None;
        return ListKeyResult::Moved;
    }
    if (qtKey == Qt::Key_Tab)
        return ListKeyResult::None;
    if (isEnter(qtKey)) {
        if (l.rowIsEmpty(c.row))
            return ListKeyResult::None;
        // The last row gets a row under it; that row is already the one offered.
        const bool last = c.row == l.rowCount() - 1;
        if (last)
            EditorLists_AddRow(ActiveList);
        moveTo(c.row + 1, 0, !last);
        return ListKeyResult::Moved;
    }
    if (text == u"<" || text == u">")
        return ListKeyResult::Beep;
    if (text == u"\"") {
        EditorLists_AppendToCell(QStringLiteral("'"));
        return ListKeyResult::Changed;
    }
    const ComposeInput composed = Keys_ComposeKeyPress(qtKey, modifiers, text);
    // While Ctrl alone is held a character is ignored.
    if (prog().ComposeState == ComposeCtrlMask)
        return ListKeyResult::None;
    QString typed = composed.Replace ? composed.Text : text;
    typed.removeIf([](QChar ch) { return !printable(ch); });
    typed.replace(u'"', u'\'');
    typed.remove(u'<');
    typed.remove(u'>');
    if (typed.isEmpty())
        return ListKeyResult::None;
    EditorLists_AppendToCell(typed);
    return ListKeyResult::Changed;
}

ListKeyResult EditorLists::EditorLists_NextColumn()
{
    const EditorCell c = current[ActiveList];
    if (c.column >= LastColumn)
        return ListKeyResult::Beep;
    moveTo(c.row, c.column + 1);
    return ListKeyResult::Moved;
}

void EditorLists::EditorLists_AppendToCell(const QString& text)
{
    EditorListModel& l = list(ActiveList);
    const EditorCell c = current[ActiveList];
    l.setText(c.row, c.column, l.cell(c.row, c.column) + text);
}

QString EditorLists::EditorLists_CaretText(int which) const
{
    return currentText(which) + QLatin1Char('|');
}

QString EditorLists::EditorLists_CellLabel(int which) const
{
    const EditorCell& c = current[which];
    return LangText(215 + c.column) + QStringLiteral(" [") + QString::number(c.row + 1) +
           QStringLiteral("]:");
}

bool ArrayList_RowIsEmpty(const EntryList& entries, int kind, int main, int sub)
{
    if (main < 0 || main >= entries.items.size())
        return true;
    const MainVoc& m = entries.items[main];
    if (kind == 1)
        return m.isFree();
    if (sub < 0 || sub >= m.SubItems.size())
        return true;
    return m.SubItems[sub].isFree();
}

EntryKeyResult EditorInput_EntryKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    using Action = EntryKeyResult::Action;
    if (isEnter(qtKey)) {
        Keys_TrackKeyDown(qtKey, modifiers);
        return {Action::EndEntry, {}};
    }
    if (qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab || text == u"<" || text == u">")
        return {Action::Beep, {}};
    if (text == u"\"")
        return {Action::Insert, QStringLiteral("'")};
    if (qtKey == Qt::Key_Backspace || qtKey == Qt::Key_Delete) {
        Keys_TrackKeyDown(qtKey, modifiers);
        return {};
    }
    const ComposeInput composed = Keys_ComposeKeyPress(qtKey, modifiers, text);
    if (prog().ComposeState == ComposeCtrlMask || !composed.Replace) {
        // A control character would end up in the file as it is.
        if (!text.isEmpty() && !printable(text.front()) && prog().ComposeState != ComposeCtrlMask)
            return {Action::Insert, {}};
        return {};
    }
    QString typed = composed.Text;
    typed.removeIf([](QChar ch) { return !printable(ch); });
    return {Action::Insert, typed};
}

bool Input_PasteChanges(QStringView clip)
{
    // The characters the rule replaces are all ASCII: one table look-up each.
    static constexpr auto replaced = [] {
        std::array<bool, 128> t{};
        for (int c = 0; c < 0x20; ++c)
            t[c] = true;
        for (char16_t c : {u'"', u'<', u'>', u'|', u'\x7f'})
            t[c] = true;
        return t;
    }();
    for (QChar c : clip)
        if (c.unicode() < replaced.size() && replaced[c.unicode()])
            return true;
    return false;
}

QString Input_PasteText(QStringView clip)
{
    // Cut before anything else: a huge text costs no more than its first line.
    qsizetype end = 0;
    while (end < clip.size() && clip[end] != u'\r' && clip[end] != u'\n')
        ++end;
    QString line = clip.left(end).toString();
    for (QChar& c : line) {
        switch (c.unicode()) {
        case u'"':
            c = u'\'';
            break;
        case u'<':
            c = u'(';
            break;
        case u'>':
            c = u')';
            break;
        case u'|':
            c = u' ';
            break;
        default:
            if (!printable(c))
                c = u' ';
            break;
        }
    }
    return line;
}
