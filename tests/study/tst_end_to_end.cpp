// A whole test over two units, from the test page to the records on disk.
#include "frame/clock.h"
#include "frame/interaction.h"
#include "frame/text_file.h"
#include "main/main_state.h"
#include "mainwin/frm_main.h"
#include "study/frm_result.h"
#include "study/frm_study_main.h"
#include "study/frm_study_pages.h"
#include "study/study_state.h"
#include "study/tendency_log.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>

namespace {
QByteArray unitFile(const QList<QPair<QString, QString>>& entries)
{
    QStringList records;
    for (const auto& [foreign, native] : entries)
        records << QStringLiteral("\"%1<;>M<;>%2<;>%3<;><;>\"")
                       .arg(records.size() + 1)
                       .arg(foreign, native);
    return UnitFile_Make("01.12.2026", "00.00.0000", {}, {}, records);
}

void answer(frmStudyMain& w, const QString& typed)
{
    QTest::keyClicks(w.TXTTrans, typed);
    QTest::keyClick(w.TXTTrans, Qt::Key_Return);
}
} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void testOverTwoUnits();
};

void TestEndToEnd::testOverTwoUnits()
{
    TestProgram t;
    t.p().clock().setFixed(QDateTime(QDate(2026, 12, 24), QTime(10, 30)));
    t.logIn();
    const QString one =
        t.writeFile("Users/Anna/English/One.lxu", unitFile({{"tree", "Baum"}, {"cat", "Katze"}}));
    const QString two =
        t.writeFile("Users/Anna/English/Two.lxu", unitFile({{"sun", "Sonne"}, {"moon", "Mond"}}));

    FRMMain m;
    MainWindow_BuildPages(m);
    MainWindow_LogIn(m, true);
    m.Mode_Switch(FRMMain::ModeTest);
    StudyPages* pages = StudyPages::of(&m);
    studyState().TestUnitList.append({one, false});
    studyState().TestUnitList.append({two, false});
    pages->Settings_ShowSelectedUnit();

    // The learner knows everything but "Katze" at first.
    const QMap<QString, QString> typed{
        {"Baum", "tree"}, {"Katze", "dog"}, {"Sonne", "sun"}, {"Mond", "moon"}};
    QStringList results;
    t.ui().onModal(
        "frmResult",
        [&](QDialog* d) {
            auto* r = static_cast<frmResult*>(d);
            results.append(studyState().studySettings.UnitPath);
            r->cmdClose->click();
            return 0;
        },
        true);
    int questions = 0;
    t.ui().onModal("frmStudyMain", [&](QDialog* d) {
        auto& w = *static_cast<frmStudyMain*>(d);
        w.show();
        w.Form_Activate();
        // Answer until the window has closed itself after the last result view.
        while (w.isVisible() && questions < 50) {
            if (w.TXTTrans->isEnabled()) {
                // Asked again at the end, the unknown word is known at last.
                const QString question = w.LBLCard[0]->text();
                answer(w, w.imgRepeat->isVisible() && question == "Katze" ? "cat"
                                                                          : typed.value(question));
                ++questions;
            } else {
                QTest::keyClick(&w, Qt::Key_Return);
            }
        }
        return w.result();
    });
    pages->cmdStart[0]->click();

    QCOMPARE(results, (QStringList{"Anna/English/One.lxu", "Anna/English/Two.lxu"}));
    QCOMPARE(questions, 2 + 1 + 2); // the unknown word is asked again in the first unit
    QVERIFY(m.isEnabled());

    // Both tests are recorded under their keys, with today's date in each unit.
    const QStringList log =
        TextFile::readLines(t.p().UsersDir() + "/Anna/options/DataTends.dat").lines;
    QVERIFY2(log.join('|').contains("Anna\\English\\One.lxu"), qPrintable(log.join('|')));
    QVERIFY(log.join('|').contains("Anna\\English\\Two.lxu"));
    Tends_Load();
    const int first = Tends_FindUnit("Anna/English/One.lxu");
    const int second = Tends_FindUnit("Anna/English/Two.lxu");
    QVERIFY(first >= 0 && second >= 0);
    QCOMPARE(studyState().tends.entries[first].Records.first().Percent, qint16(50));
    QCOMPARE(studyState().tends.entries[second].Records.first().Percent, qint16(100));
    for (const QString& unit : {one, two})
        QCOMPARE(TextFile::readLines(unit).lines.value(1).right(12), QString(";24.12.2026\""));

    // The list of unknown words holds exactly the entry answered wrong.
    const QStringList unknown =
        TextFile::readLines(t.p().UsersDir() + "/Anna/English/One.lx1").lines;
    QCOMPARE(unknown.mid(4), QStringList{"\"1<;>M<;>cat<;>Katze<;><;>\""});
    QVERIFY(!QFile::exists(t.p().UsersDir() + "/Anna/English/Two.lx1"));
}

QTEST_MAIN(TestEndToEnd)
#include "tst_end_to_end.moc"
