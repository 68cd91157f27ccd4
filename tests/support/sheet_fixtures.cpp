#include "support/sheet_fixtures.h"

#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <zip.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <unistd.h>
#endif

bool Zip_Write(const QString& path, const ZipMembers& members)
{
    QFile::remove(path);
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return false;
    // libzip reads the buffers when the archive is closed, which happens here.
    for (const auto& [name, bytes] : members) {
        zip_source_t* source =
            zip_source_buffer(z, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index =
            source ? zip_file_add(z, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            zip_source_free(source);
            zip_discard(z);
            return false;
        }
        zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    }
    return zip_close(z) == 0;
}

namespace {
QByteArray esc(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

QByteArray columnName(int column)
{
    QByteArray name;
    for (int c = column; c > 0; c = (c - 1) / 26)
        name.prepend(char('A' + (c - 1) % 26));
    return name;
}
} // namespace

ZipMembers Xlsx_Members(const QString& sheetName, const QList<QStringList>& rows)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    QByteArray shared;
    int sharedCount = 0;
    QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
                       "main\"><sheetData>";
    for (int r = 0; r < rows.size(); ++r) {
        const QByteArray rowNumber = QByteArray::number(r + 1);
        sheet += "<row r=\"" + rowNumber + "\">";
        for (int c = 0; c < rows[r].size(); ++c) {
            const QString& text = rows[r][c];
            if (text.isEmpty())
                continue;
            const QByteArray ref = columnName(c + 1) + rowNumber;
            if (number.match(text).hasMatch()) {
                sheet += "<c r=\"" + ref + "\"><v>" + text.toLatin1() + "</v></c>";
            } else {
                sheet += "<c r=\"" + ref + "\" t=\"s\"><v>" + QByteArray::number(sharedCount++) +
                         "</v></c>";
                shared += "<si><t xml:space=\"preserve\">" + esc(text) + "</t></si>";
            }
        }
        sheet += "</row>";
    }
    sheet += "</sheetData></worksheet>";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QByteArray pkg = "http://schemas.openxmlformats.org/package/2006/relationships";
    const QByteArray ct = "application/vnd.openxmlformats-officedocument.spreadsheetml.";
    return {
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
         "<Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
             ct +
             "sheet.main+xml\"/><Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"" +
             ct +
             "worksheet+xml\"/><Override PartName=\"/xl/worksheets/sheet2.xml\" ContentType=\"" +
             ct + "worksheet+xml\"/><Override PartName=\"/xl/sharedStrings.xml\" ContentType=\"" +
             ct + "sharedStrings+xml\"/></Types>"},
        {QStringLiteral("_rels/.rels"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"" + pkg +
             "\"><Relationship Id=\"rId1\" Type=\"" + rel +
             "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<workbook "
         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"" +
             rel + "\"><sheets><sheet name=\"Other\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"" +
             esc(sheetName) + "\" sheetId=\"2\" r:id=\"rId2\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Relationships xmlns=\"" + pkg +
             "\"><Relationship Id=\"rId1\" Type=\"" + rel +
             "/worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId2\" Type=\"" +
             rel +
             "/worksheet\" Target=\"worksheets/sheet2.xml\"/><Relationship Id=\"rId3\" Type=\"" +
             rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>"},
        {QStringLiteral("xl/sharedStrings.xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<sst "
         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"" +
             QByteArray::number(sharedCount) + "\" uniqueCount=\"" +
             QByteArray::number(sharedCount) + "\">" + shared + "</sst>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet "
         "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData><row "
         "r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>not this one</t></is></c></row></sheetData></"
         "worksheet>"},
        {QStringLiteral("xl/worksheets/sheet2.xml"), sheet},
    };
}

ZipMembers Ods_Members(const QString& sheetName, const QList<QStringList>& rows)
{
    QByteArray table;
    for (const QStringList& row : rows) {
        table += "<table:table-row>";
        for (const QString& text : row) {
            if (text.isEmpty()) {
                table += "<table:table-cell/>";
                continue;
            }
            table += "<table:table-cell office:value-type=\"string\">";
            for (const QString& line : text.split(QLatin1Char('\n')))
                table += "<text:p>" + esc(line) + "</text:p>";
            table += "</table:table-cell>";
        }
        table += "</table:table-row>";
    }
    return {
        {QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
        {QStringLiteral("content.xml"),
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content "
         "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
         "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
         "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
         "office:version=\"1.2\"><office:body><office:spreadsheet>"
         "<table:table table:name=\"Other\"><table:table-row><table:table-cell "
         "office:value-type=\"string\"><text:p>not this one</text:p></table:table-cell></"
         "table:table-row></table:table><table:table table:name=\"" +
             esc(sheetName) + "\">" + table +
             "</table:table></office:spreadsheet></office:body></office:document-content>"},
    };
}

QStringList Editor_MainRow(int row)
{
    QStringList texts;
    for (int c = 0; c < EditorListModel::ColumnCount; ++c)
        texts.append(editorList().text(row, c));
    return texts;
}

namespace {
const QString Python = QStringLiteral("/usr/bin/python3");

// Connects to the listener, retrying while it starts.
const char* const Connect = R"(
import json, sys, time
import uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException
def connect(pipe, seconds):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    end = time.time() + seconds
    while True:
        try:
            return resolver.resolve("uno:pipe,name=" + pipe + ";urp;StarOffice.ComponentContext")
        except NoConnectException:
            if time.time() > end:
                raise
            time.sleep(0.1)
def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p
)";

const char* const OpenSheet = R"(
ctx = connect(sys.argv[1], 5)
desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
doc = desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, (prop("Hidden", True),))
sheet = doc.getSheets().getByIndex(0)
sheet.setName(sys.argv[2])
for r, row in enumerate(json.loads(sys.argv[3])):
    for c, value in enumerate(row):
        cell = sheet.getCellByPosition(c, r)
        if isinstance(value, (int, float)):
            cell.setValue(value)
        elif value:
            cell.setString(value)
for path in sys.argv[4:]:
    kind = "calc8" if path.endswith(".ods") else "Calc MS Excel 2007 XML"
    doc.storeToURL(uno.systemPathToFileUrl(path), (prop("FilterName", kind),))
print("ok")
)";

const char* const Stop = R"(
ctx = connect(sys.argv[1], 2)
desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
components = desktop.getComponents().createEnumeration()
while components.hasMoreElements():
    try:
        components.nextElement().close(True)
    except Exception:
        pass
try:
    desktop.terminate()
except Exception:
    pass
print("ok")
)";
} // namespace

HeadlessOffice::HeadlessOffice()
    : pipe_(QStringLiteral("lexmera-test-%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')))
{
}

HeadlessOffice::~HeadlessOffice() { stop(); }

bool HeadlessOffice::available()
{
    return QFile::exists(QStringLiteral("/usr/bin/soffice")) && QFile::exists(Python) &&
           QProcess::execute(Python, {QStringLiteral("-c"), QStringLiteral("import uno")}) == 0;
}

bool HeadlessOffice::start()
{
    if (!profile_.isValid()) {
        why_ = profile_.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    // Its own process group, so that stop() can end what it started and nothing else.
    office_.setChildProcessModifier([] { setsid(); });
#endif
    office_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    office_.setStandardOutputFile(QProcess::nullDevice());
    office_.start(QStringLiteral("/usr/bin/soffice"),
                  {QStringLiteral("-env:UserInstallation=file://") + profile_.path(),
                   QStringLiteral("--headless"), QStringLiteral("--invisible"),
                   QStringLiteral("--norestore"), QStringLiteral("--nologo"),
                   QStringLiteral("--nodefault"),
                   QStringLiteral("--accept=pipe,name=%1;urp;").arg(pipe_)});
    if (!office_.waitForStarted(10000)) {
        why_ = office_.errorString();
        return false;
    }
    group_ = office_.processId();
    // The first start on a new profile builds it: that takes a few seconds.
    return python(QString::fromLatin1(Connect) +
                      QStringLiteral("connect(sys.argv[1], 60)\nprint('ok')\n"),
                  {pipe_}, 70000);
}

bool HeadlessOffice::openSheet(const QString& sheetName, const QByteArray& rowsJson,
                               const QStringList& storeAs)
{
    return python(QString::fromLatin1(Connect) + QString::fromLatin1(OpenSheet),
                  QStringList{pipe_, sheetName, QString::fromUtf8(rowsJson)} + storeAs, 30000);
}

void HeadlessOffice::stop()
{
    if (group_ == 0)
        return;
    python(QString::fromLatin1(Connect) + QString::fromLatin1(Stop), {pipe_}, 15000);
    office_.waitForFinished(15000);
#ifdef Q_OS_UNIX
    const pid_t group = pid_t(group_);
    if (group > 0 && ::kill(-group, 0) == 0) {
        ::kill(-group, SIGKILL);
        QThread::msleep(200);
    }
#endif
    if (office_.state() != QProcess::NotRunning) {
        office_.kill();
        office_.waitForFinished(5000);
    }
    group_ = 0;
}

bool HeadlessOffice::python(const QString& code, const QStringList& args, int timeoutMs)
{
    QProcess p;
    p.start(Python, QStringList{QStringLiteral("-c"), code} + args);
    if (!p.waitForStarted(10000)) {
        why_ = p.errorString();
        return false;
    }
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(5000);
        why_ = QStringLiteral("no answer within %1 ms").arg(timeoutMs);
        return false;
    }
    const QByteArray out = p.readAllStandardOutput();
    if (p.exitCode() != 0 || !out.startsWith("ok")) {
        why_ = QString::fromLocal8Bit(p.readAllStandardError()).right(2000);
        return false;
    }
    return true;
}
