// The exported page as a real browser engine reads it: headless Chromium loads the file
// and hands back the document it built, after any script would have run.
#include "editor/editor_list_model.h"
#include "editor/editor_unit.h"
#include "exchange/file_export.h"
#include "lang/lang_text.h"
#include "study/study_state.h"
#include "support/test_support.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace {

const QString kHostileTitle =
    "</title><script>document.documentElement.setAttribute('data-ran','yes')</script>";

// The document Chromium builds from the file, serialised; empty when it could not run.
QString browserDocument(const QString& chromium, const QString& file, const QString& profile)
{
    QProcess p;
    p.start(chromium, {"--headless", "--no-sandbox", "--disable-gpu", "--user-data-dir=" + profile,
                       "--dump-dom", QUrl::fromLocalFile(file).toString()});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestPageInBrowser : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hostileTextsStayText_data();
    void hostileTextsStayText();

private:
    QString chromium_;
};

void TestPageInBrowser::initTestCase()
{
    chromium_ = QStandardPaths::findExecutable("chromium");
    if (chromium_.isEmpty())
        QSKIP("chromium is not installed (scripts/install-deps.sh installs it)");
}

void TestPageInBrowser::hostileTextsStayText_data()
{
    QTest::addColumn<QString>("foreign");
    QTest::addColumn<QString>("charset");
    QTest::newRow("code page") << "Tom & Jerry"
                               << "windows-1252";
    QTest::newRow("beyond the code page") << QString::fromUtf8("Tom & Jerry Ω") << "utf-8";
}

void TestPageInBrowser::hostileTextsStayText()
{
    QFETCH(QString, foreign);
    QFETCH(QString, charset);
    TestProgram t;
    t.logIn();
    EntryList entries;
    entries.items = {MainVoc_Make(foreign, QString::fromUtf8("Tom und Jerry – Grüße"),
                                  {SubItem{"<b>bold</b>", "\"x\"", "", ""}, SubItem()})};
    studyState().entries = entries;
    editorList().fillFromEntries(entries);
    editorUnit().EditorUnitOpen = true;

    const QString folder = t.dir() + "/outside";
    QDir().mkpath(folder);
    HtmlExportRequest request;
    request.folder = folder;
    request.fileName = "page";
    request.title = kHostileTitle;
    request.comments = "<script>document.documentElement.setAttribute('data-ran','yes')</script>";
    t.ui().expectMessage(MsgAnswer::No, LangText(517));
    const HtmlExportResult result = Export_BeginProcessHTML(request);
    QVERIFY(result.written);

    const QString dom = browserDocument(chromium_, result.target, t.dir() + "/profile");
    QVERIFY2(dom.contains("</html>"), "Chromium gave no document");
    // The character set the page names is the one the browser decoded it in.
    QVERIFY(dom.contains("charset=" + charset));
    QVERIFY(dom.contains(QString::fromUtf8(">Tom und Jerry – Grüße</td>")));
    QVERIFY(dom.contains(">" + QString(foreign).replace("&", "&amp;") + "</td>"));
    QVERIFY(dom.contains(">&lt;b&gt;bold&lt;/b&gt;</td>"));
    // The title and the comments are text: no element of theirs, and no script ran.
    QVERIFY(!dom.contains("<script"));
    QVERIFY(!dom.contains("data-ran=\"yes\""));
    QVERIFY(dom.contains("<title>&lt;/title&gt;&lt;script&gt;"));
}

QTEST_MAIN(TestPageInBrowser)
#include "tst_page_in_browser.moc"
