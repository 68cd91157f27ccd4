#pragma once
// Exporting the editor's unit for other programs: as a KVTML file for KDE's trainers, as
// tab-separated text for Anki and spreadsheets, and as the printed word list in a PDF
// file. Each asks before it replaces a file; failures are reported.

#include <QString>

struct FormatExportRequest {
    QString folder;
    QString fileName; // a trailing ending of the format is dropped
    // KVTML: the file's title and comment (the dialog's property boxes).
    QString description;
    QString hints;
};

// True when the file was written.
bool Export_BeginProcessKVTML(const FormatExportRequest& request);
bool Export_BeginProcessTSV(const FormatExportRequest& request);
// The pages the print dialog prints by default (foreign - native, 50 lines a page, the
// user's fonts) on A4 without a printer. A unit with no line to print is told so
// (LangText 53) and nothing is written.
bool Export_BeginProcessPDF(const FormatExportRequest& request);

// The PDF file's bytes of those pages; empty when there is no page.
QByteArray PdfExport_Bytes(const QString& title);
