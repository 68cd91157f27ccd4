#pragma once
// A unit printed as a word list: the lines to print, and the pages laid out as drawing
// operations in twips (origin at the top left corner of the page). The print dialog
// replays them on a printer; tests read them as data.

#include "units/unit_types.h"
#include "users/user_record.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// One printed line: a main entry of the entry list, or one of its sub entries, which is
// indented under it.
struct PrintLine {
    int main = 0;
    int sub = -1; // none for the main entry's own line
    bool isSub() const { return sub >= 0; }
};

enum class PrintDirection { ForeignNative = 0, NativeForeign = 1 };

// The lines in unit order: each main entry with both texts, right after it each of its
// sub entries with both texts. A main entry lacking a text is left out with its subs.
std::vector<PrintLine> Printer_CollectLines(const EntryList& entries);

// Pages needed for a number of lines (none for no line).
int Printer_PageCount(qsizetype lines, int linesPerPage);

// The fonts a page uses, by their place in PrintLayout::fonts.
enum PrintFont : quint8 { HeaderBold = 0, HeaderPlain, Body, LeftText, RightText };

// One drawing step. A text names where its text is kept rather than holding a copy: one
// of the layout's own texts, or the left or right text of one of its lines.
struct PrintOp {
    enum class Kind : quint8 { Text, Rule, Logo, PageBreak };
    enum class Source : quint8 { Own, LineLeft, LineRight };
    Kind kind = Kind::Text;
    quint8 font = Body;
    Source source = Source::Own;
    int x = 0;
    int y = 0; // a text's top; a rule runs across the page at y
    int index = 0;
};

struct PrintSetup {
    int linesPerPage = 50;
    PrintDirection direction = PrintDirection::ForeignNative;
    // The left and right texts in the user's font slots of their fields.
    bool userFonts = false;
    std::array<FontDescription, FontSlotCount> userSlots{};
    FontDescription defaultFont{}; // Arial 10
    QString header;                // the web address, " - " and the program's line
    QString unitLine;              // "Unit: ..." at the foot
    QString dateText;              // the date and time at the foot
    int pageWidth = 0;             // twips
    int pageHeight = 0;
};

// The pages of a unit's lines. It reads the entries' texts when its pages are drawn, so
// the entry list must outlive it.
struct PrintLayout {
    const EntryList* entries = nullptr;
    std::vector<PrintLine> lines;
    PrintSetup setup;
    std::array<FontDescription, 5> fonts{};
    QStringList texts; // header, dash, foot, then the page numbers
    int pages = 0;

    const QString& text(const PrintOp& op) const;
};

// Places of the page, in twips.
namespace PrintPlace {
constexpr int LogoX = 200;
constexpr int LogoY = 10;
constexpr int LogoWidth = 1800;
constexpr int LogoHeight = 420;
constexpr int HeaderY = 450;
constexpr int PageNumberFromRight = 2200;
// The header rule stands below the page number's line of Arial 11.
constexpr int HeaderRuleY = HeaderY + 255;
constexpr int FirstLineY = 900;
constexpr int LineStep = 280;
constexpr int MainX = 560;
constexpr int SubX = 760;
constexpr int DashX = 6000;
constexpr int RightX = 6200;
constexpr int FooterRuleFromBottom = 1450;
constexpr int FooterFromBottom = 1400;
} // namespace PrintPlace

PrintLayout Printer_LayOut(const EntryList& entries, const PrintSetup& setup);
// The drawing steps of page `page` (1 to pages) in place of what `ops` held; every page
// but the last ends with a page break.
void Printer_PageOps(const PrintLayout& layout, int page, std::vector<PrintOp>& ops);
// All pages' steps one after the other.
std::vector<PrintOp> Printer_AllOps(const PrintLayout& layout);
