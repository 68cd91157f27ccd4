// The font dialog: which entries it opens with, its preview, Apply and Cancel.
#include "frame/font_choice.h"
#include "frame/frm_font_settings.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
const QStringList Fonts{"Arial", "DejaVu Sans", "DejaVu Serif"};
}

class TestFontDialog : public QObject {
    Q_OBJECT
private slots:
    void sizesSixToThirtySix();
    void opensWith_data();
    void opensWith();
    void previewFollows();
    void applyAndCancel();
};

void TestFontDialog::sizesSixToThirtySix()
{
    const QStringList sizes = FontSizes_List();
    QCOMPARE(sizes.size(), 16);
    QCOMPARE(sizes.first(), QString("06"));
    QCOMPARE(sizes[2], QString("10"));
    QCOMPARE(sizes.last(), QString("36"));
    QCOMPARE(CMBList_GetListIndex(sizes, "14"), 4);
    QCOMPARE(CMBList_GetListIndex(sizes, "15"), 0);
}

void TestFontDialog::opensWith_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("shownName");
    QTest::addColumn<QString>("shownSize");
    QTest::addRow("listed") << "DejaVu Serif" << 12 << "DejaVu Serif"
                            << "12";
    QTest::addRow("small_size_two_digits") << "Arial" << 8 << "Arial"
                                           << "08";
    QTest::addRow("odd_size_opens_with_06") << "Arial" << 11 << "Arial"
                                            << "06";
    QTest::addRow("unknown_font_the_first") << "Gone Font" << 36 << "Arial"
                                            << "36";
}

void TestFontDialog::opensWith()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(QString, shownName);
    QFETCH(QString, shownSize);
    TestProgram t;
    FontDescription slot{name, true, false, size};
    frmFontSettings dlg(slot, nullptr, Fonts);
    QCOMPARE(dlg.CmbList[0]->currentText(), shownName);
    QCOMPARE(dlg.CmbList[1]->currentText(), shownSize);
    QVERIFY(dlg.CheckFont[0]->isChecked());
    QVERIFY(!dlg.CheckFont[1]->isChecked());
    QCOMPARE(dlg.TXTPreview->toPlainText(), LangText(597));
}

void TestFontDialog::previewFollows()
{
    TestProgram t;
    FontDescription slot;
    frmFontSettings dlg(slot, nullptr, Fonts);
    dlg.CmbList[0]->setCurrentText("DejaVu Serif");
    dlg.CmbList[1]->setCurrentText("16");
    dlg.CheckFont[1]->setChecked(true);
    const QFont f = dlg.TXTPreview->font();
    QCOMPARE(f.family(), QString("DejaVu Serif"));
    QCOMPARE(f.pointSize(), 16);
    QVERIFY(f.italic());
    QVERIFY(!f.bold());
}

void TestFontDialog::applyAndCancel()
{
    TestProgram t;
    FontDescription slot;
    {
        frmFontSettings dlg(slot, nullptr, Fonts);
        dlg.CmbList[1]->setCurrentText("20");
        dlg.cmdAction[1]->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
    }
    QCOMPARE(slot.Size, 10);
    frmFontSettings dlg(slot, nullptr, Fonts);
    dlg.CmbList[0]->setCurrentText("DejaVu Sans");
    dlg.CmbList[1]->setCurrentText("20");
    dlg.CheckFont[0]->setChecked(true);
    dlg.cmdAction[0]->click();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(slot.Name, QString("DejaVu Sans"));
    QCOMPARE(slot.Size, 20);
    QVERIFY(slot.Bold);
    QVERIFY(!slot.Italic);
}

QTEST_MAIN(TestFontDialog)
#include "tst_font_dialog.moc"
