#pragma once
// Laid-out pages onto a printer: A4 portrait, drawn in twips (1440 to the inch) from the
// top left corner of the printable area.

#include "editor/print_layout.h"
#include "frame/file_utils.h"

#include <QSize>

class QPagedPaintDevice;
class QPrinter;

// A4, portrait, the printer's own margins.
void Printer_SetUpPage(QPrinter& printer);
// The printable area in twips.
QSize Printer_PageTwips(const QPagedPaintDevice& printer);
// A printer that writes a PDF file, its printable area the whole A4 page.
void Printer_SetUpPdf(QPrinter& printer, const QString& fileName);

// Draws every page; pages already sent stay sent when a later step fails.
struct PrintResult {
    bool ok = false;
    SystemError error;
};
PrintResult Printer_Replay(QPrinter& printer, const PrintLayout& layout);
// The same on any paged device (a printer, a PDF writer) of `resolution` dots per inch.
PrintResult Printer_ReplayOn(QPagedPaintDevice& device, int resolution, const PrintLayout& layout);

// What the print dialog asks for.
struct PrintRequest {
    PrintDirection direction = PrintDirection::ForeignNative;
    int linesPerPage = 50;
    bool userFonts = true;
};
// The header, foot and fonts of the logged-in user's print of a unit, for a printable
// area in twips. unitPath: relative to UsersDir, empty for a unit without a name.
PrintSetup Printer_Setup(const PrintRequest& request, const QString& unitPath, QSize page);
// The unit's lines laid out for the printer and drawn on it.
PrintResult Printer_PrintEntries(QPrinter& printer, const EntryList& entries,
                                 const QString& unitPath, const PrintRequest& request);
