#include "editor/print_layout.h"

namespace {

bool complete(const QString& foreign, const QString& native)
{
    return !foreign.isEmpty() && !native.isEmpty();
}

FontDescription arial11(bool bold)
{
    FontDescription f;
    f.Size = 11;
    f.Bold = bold;
    return f;
}

// The layout's own texts; the page numbers follow them.
enum OwnText { Header = 0, Dash, UnitLine, DateText, PageNumbers };

// A fixed literal, the same in every pack.
QString pageNumber(int page, int pages)
{
    return QStringLiteral("Seite %1/%2").arg(page).arg(pages);
}

} // namespace

std::vector<PrintLine> Printer_CollectLines(const EntryList& entries)
{
    std::vector<PrintLine> lines;
    // Most main entries keep two sub slots; unused room costs no memory until written.
    lines.reserve(std::size_t(entries.items.size()) * 3);
    const int count = int(entries.items.size());
    for (int i = 0; i < count; ++i) {
        const MainVoc& m = entries.items[i];
        if (!complete(m.Foreign, m.Native))
            continue;
        lines.push_back({i, -1});
        const int subs = int(m.SubItems.size());
        for (int k = 0; k < subs; ++k)
            if (complete(m.SubItems[k].Foreign, m.SubItems[k].Native))
                lines.push_back({i, k});
    }
    return lines;
}

int Printer_PageCount(qsizetype lines, int linesPerPage)
{
    if (lines <= 0 || linesPerPage <= 0)
        return 0;
    return int((lines + linesPerPage - 1) / linesPerPage);
}

const QString& PrintLayout::text(const PrintOp& op) const
{
    if (op.source == PrintOp::Source::Own)
        return texts[op.index];
    const PrintLine& line = lines[op.index];
    const MainVoc& m = entries->items[line.main];
    const QString& foreign = line.isSub() ? m.SubItems[line.sub].Foreign : m.Foreign;
    const QString& native = line.isSub() ? m.SubItems[line.sub].Native : m.Native;
    const bool foreignLeft = setup.direction == PrintDirection::ForeignNative;
    return (op.source == PrintOp::Source::LineLeft) == foreignLeft ? foreign : native;
}

PrintLayout Printer_LayOut(const EntryList& entries, const PrintSetup& setup)
{
    PrintLayout out;
    out.entries = &entries;
    out.setup = setup;
    out.lines = Printer_CollectLines(entries);
    const int foreignSlot = 0;
    const int nativeSlot = 1;
    const bool foreignLeft = setup.direction == PrintDirection::ForeignNative;
    out.fonts[HeaderBold] = arial11(true);
    out.fonts[HeaderPlain] = arial11(false);
    out.fonts[Body] = setup.defaultFont;
    out.fonts[LeftText] = setup.userFonts ? setup.userSlots[foreignLeft ? foreignSlot : nativeSlot]
                                          : setup.defaultFont;
    out.fonts[RightText] = setup.userFonts ? setup.userSlots[foreignLeft ? nativeSlot : foreignSlot]
                                           : setup.defaultFont;
    out.pages = Printer_PageCount(qsizetype(out.lines.size()), setup.linesPerPage);
    out.texts = {setup.header, QStringLiteral("-"), setup.unitLine, setup.dateText};
    out.texts.reserve(PageNumbers + out.pages);
    for (int page = 1; page <= out.pages; ++page)
        out.texts.append(pageNumber(page, out.pages));
    return out;
}

void Printer_PageOps(const PrintLayout& layout, int page, std::vector<PrintOp>& ops)
{
    using namespace PrintPlace;
    using Kind = PrintOp::Kind;
    using Source = PrintOp::Source;
    ops.clear();
    if (page < 1 || page > layout.pages)
        return;
    const int width = layout.setup.pageWidth;
    const int height = layout.setup.pageHeight;
    const auto own = [&ops](int x, int y, quint8 font, int index) {
        ops.push_back(PrintOp{Kind::Text, font, Source::Own, x, y, index});
    };
    const auto mark = [&ops](Kind kind, int x, int y) {
        ops.push_back(PrintOp{kind, Body, Source::Own, x, y, 0});
    };
    mark(Kind::Logo, LogoX, LogoY);
    own(0, HeaderY, HeaderBold, Header);
    own(width - PageNumberFromRight, HeaderY, HeaderPlain, PageNumbers + page - 1);
    mark(Kind::Rule, 0, HeaderRuleY);
    const int perPage = layout.setup.linesPerPage;
    const int first = (page - 1) * perPage;
    const int end = std::min(int(layout.lines.size()), first + perPage);
    for (int i = first, y = FirstLineY; i < end; ++i, y += LineStep) {
        const int x = layout.lines[i].isSub() ? SubX : MainX;
        ops.push_back(PrintOp{Kind::Text, LeftText, Source::LineLeft, x, y, i});
        ops.push_back(PrintOp{Kind::Text, LeftText, Source::Own, DashX, y, Dash});
        ops.push_back(PrintOp{Kind::Text, RightText, Source::LineRight, RightX, y, i});
    }
    mark(Kind::Rule, 0, height - FooterRuleFromBottom);
    own(0, height - FooterFromBottom, Body, UnitLine);
    own(width - PageNumberFromRight, height - FooterFromBottom, Body, DateText);
    if (page < layout.pages)
        mark(Kind::PageBreak, 0, 0);
}

std::vector<PrintOp> Printer_AllOps(const PrintLayout& layout)
{
    std::vector<PrintOp> all;
    std::vector<PrintOp> page;
    for (int n = 1; n <= layout.pages; ++n) {
        Printer_PageOps(layout, n, page);
        all.insert(all.end(), page.begin(), page.end());
    }
    return all;
}
