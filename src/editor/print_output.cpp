#include "editor/print_output.h"

#include "frame/addresses.h"
#include "frame/clock.h"
#include "frame/program.h"

#include <QDir>
#include <QLocale>

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>

namespace {

constexpr double TwipsPerInch = 1440;
constexpr int TwipsPerPoint = 20;
constexpr int RuleWidth = 15; // one pixel of the screen
// The printer's own error number, as the error log has always named it.
constexpr int PrinterErrorNumber = 482;

PrintResult failed(const QString& description)
{
    return {false, {PrinterErrorNumber, description}};
}

// A font measured in twips: the painter's unit is a twip, so its pixels are twips.
QFont twipsFont(const FontDescription& d)
{
    QFont f(d.Name);
    f.setPixelSize(std::max(1, d.Size * TwipsPerPoint));
    f.setBold(d.Bold);
    f.setItalic(d.Italic);
    return f;
}

void twipsScale(QPainter& painter, int resolution)
{
    const double scale = resolution / TwipsPerInch;
    painter.resetTransform();
    painter.scale(scale, scale);
}

} // namespace

void Printer_SetUpPage(QPrinter& printer)
{
    printer.setFullPage(false);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
}

QSize Printer_PageTwips(const QPagedPaintDevice& printer)
{
    const QRectF inches = printer.pageLayout().paintRect(QPageLayout::Inch);
    return {qRound(inches.width() * TwipsPerInch), qRound(inches.height() * TwipsPerInch)};
}

void Printer_SetUpPdf(QPrinter& printer, const QString& fileName)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    Printer_SetUpPage(printer);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

PrintResult Printer_Replay(QPrinter& printer, const PrintLayout& layout)
{
    return Printer_ReplayOn(printer, printer.resolution(), layout);
}

PrintResult Printer_ReplayOn(QPagedPaintDevice& printer, int resolution, const PrintLayout& layout)
{
    if (layout.pages == 0)
        return {true, {}};
    QPainter painter;
    if (!painter.begin(&printer))
        return failed(QStringLiteral("The printer could not start the document."));
    twipsScale(painter, resolution);

    std::array<QFont, std::tuple_size_v<decltype(layout.fonts)>> fonts;
    std::array<double, fonts.size()> ascent{};
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        fonts[i] = twipsFont(layout.fonts[i]);
        ascent[i] = QFontMetricsF(fonts[i]).ascent();
    }
    QSvgRenderer logo(QStringLiteral(":/images/print_logo.svg"));
    painter.setPen(QPen(Qt::black, RuleWidth));
    int currentFont = -1;
    std::vector<PrintOp> ops;
    for (int page = 1; page <= layout.pages; ++page) {
        Printer_PageOps(layout, page, ops);
        for (const PrintOp& op : ops) {
            switch (op.kind) {
            case PrintOp::Kind::Text:
                if (op.font != currentFont) {
                    currentFont = op.font;
                    painter.setFont(fonts[currentFont]);
                }
                // The operation gives the text's top; the painter writes on the baseline.
                painter.drawText(QPointF(op.x, op.y + ascent[op.font]), layout.text(op));
                break;
            case PrintOp::Kind::Rule:
                painter.drawLine(QPointF(0, op.y), QPointF(layout.setup.pageWidth, op.y));
                break;
            case PrintOp::Kind::Logo:
                logo.render(&painter,
                            QRectF(op.x, op.y, PrintPlace::LogoWidth, PrintPlace::LogoHeight));
                break;
            case PrintOp::Kind::PageBreak:
                if (!printer.newPage()) {
                    painter.end();
                    return failed(QStringLiteral("The printer could not start a new page."));
                }
                twipsScale(painter, resolution);
                currentFont = -1;
                break;
            }
        }
    }
    if (!painter.end())
        return failed(QStringLiteral("The printer could not finish the document."));
    return {true, {}};
}

PrintSetup Printer_Setup(const PrintRequest& request, const QString& unitPath, QSize page)
{
    Program& p = prog();
    PrintSetup s;
    s.linesPerPage = request.linesPerPage;
    s.direction = request.direction;
    s.userFonts = request.userFonts;
    const UserRecord* user = p.currentUser();
    if (user)
        s.userSlots = user->Fonts;
    s.defaultFont.Name =
        p.DefaultFont.family().isEmpty() ? QStringLiteral("Arial") : p.DefaultFont.family();
    s.defaultFont.Size = p.DefaultFont.pointSize() > 0 ? p.DefaultFont.pointSize() : 10;
    s.header = Address_HomePage() + QStringLiteral(" - ") + LangText(740);
    s.unitLine = unitPath.isEmpty()
                     ? LangText(742) + QStringLiteral(" (") + (user ? user->Name : QString()) +
                           QLatin1Char(')')
                     : LangText(741) + QLatin1Char(' ') + QDir::toNativeSeparators(unitPath);
    s.dateText = QLocale::system().toString(p.clock().now(), QLocale::ShortFormat);
    s.pageWidth = page.width();
    s.pageHeight = page.height();
    return s;
}

PrintResult Printer_PrintEntries(QPrinter& printer, const EntryList& entries,
                                 const QString& unitPath, const PrintRequest& request)
{
    const PrintSetup setup = Printer_Setup(request, unitPath, Printer_PageTwips(printer));
    return Printer_Replay(printer, Printer_LayOut(entries, setup));
}
