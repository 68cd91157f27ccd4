#include "support/test_support.h"
#include "units/compose.h"

#include <QTest>

namespace {
struct Press {
    int key;
    Qt::KeyboardModifiers mods;
    QString text;
};

// A field as the editor list runs it: the composed text replaces the key's own, and keys
// with Ctrl alone held are ignored.
QString typeInto(const QList<Press>& presses)
{
    QString field;
    for (const Press& p : presses) {
        const ComposeInput in = Keys_ComposeKeyPress(p.key, p.mods, p.text);
        if (in.Replace)
            field += in.Text;
        else if (prog().ComposeState != ComposeCtrlMask)
            field += p.text;
    }
    return field;
}

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers CtrlAlt = Qt::ControlModifier | Qt::AltModifier;
const Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
const Qt::KeyboardModifiers CtrlAltShift =
    Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

Press letter(char c)
{
    const QChar ch = QLatin1Char(c);
    return {Qt::Key_A + (ch.toUpper().unicode() - 'A'), ch.isUpper() ? Shift : None, QString(ch)};
}
} // namespace

Q_DECLARE_METATYPE(QList<Press>)

class TestCompose : public QObject {
    Q_OBJECT
private slots:
    void composition_data();
    void composition();
    void specialCharacters();
};

void TestCompose::composition_data()
{
    QTest::addColumn<QList<Press>>("presses");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stateAfter");

    const Press diaeresis{Qt::Key_Colon, CtrlAltShift, QString()};
    const Press cedilla{Qt::Key_Comma, Ctrl, QString()};
    QTest::addRow("diaeresis_u_then_plain_u")
        << QList<Press>{diaeresis, letter('u'), letter('u')} << QString("üu") << 0;
    QTest::addRow("diaeresis_S_is_unicode_caron")
        << QList<Press>{diaeresis, letter('S')} << QString(QChar(0x0160)) << 0;
    QTest::addRow("diaeresis_x_passes_and_disarms")
        << QList<Press>{diaeresis, letter('x'), letter('u')} << QString("xu") << 0;
    QTest::addRow("tilde_by_altgr_plus")
        << QList<Press>{{Qt::Key_Plus, CtrlAlt, "~"}, letter('n')} << QString("ñ") << 0;
    QTest::addRow("tilde_by_x11_altgr")
        << QList<Press>{{Qt::Key_AsciiTilde, Qt::GroupSwitchModifier, "~"}, letter('O')}
        << QString("Õ") << 0;
    QTest::addRow("ligature_O_is_unicode_oe")
        << QList<Press>{{Qt::Key_Ampersand, CtrlAltShift, QString()}, letter('O')}
        << QString(QChar(0x0152)) << 0;
    QTest::addRow("stroke_o") << QList<Press>{{Qt::Key_Slash, CtrlShift, QString()}, letter('o')}
                              << QString("ø") << 0;
    QTest::addRow("ring_A_survives_shift_keydown")
        << QList<Press>{{Qt::Key_O, CtrlAlt, QString()},
                        {Qt::Key_Shift, Shift, QString()},
                        letter('A')}
        << QString("Å") << 0;
    QTest::addRow("sharp_s") << QList<Press>{{Qt::Key_S, CtrlAlt, QString()}, letter('s')}
                             << QString("ß") << 0;
    QTest::addRow("cedilla_C") << QList<Press>{cedilla, letter('C')} << QString("Ç") << 0;
    QTest::addRow("cedilla_own_comma_swallowed")
        << QList<Press>{{Qt::Key_Comma, Ctrl, ","}, letter('c')} << QString("ç") << 0;
    QTest::addRow("eth_d") << QList<Press>{{Qt::Key_QuoteLeft, CtrlAltShift, QString()},
                                           letter('d')}
                           << QString("ð") << 0;
    QTest::addRow("armed_then_digit_passes")
        << QList<Press>{cedilla, {Qt::Key_1, None, "1"}} << QString("1") << 0;
    QTest::addRow("inverted_exclamation")
        << QList<Press>{{Qt::Key_Exclam, CtrlAltShift, "!"}} << QString("¡") << 0;
    QTest::addRow("inverted_question_without_backslash")
        << QList<Press>{{Qt::Key_Question, CtrlAltShift, "\\"}, {Qt::Key_Backslash, None, "\\"}}
        << QString("¿\\") << 0;
    QTest::addRow("diaeresis_needs_shift_too")
        << QList<Press>{{Qt::Key_Period, CtrlAlt, QString()}, letter('u')} << QString("u") << 0;
    QTest::addRow("ctrl_alone_keys_pass_uncomposed")
        << QList<Press>{{Qt::Key_C, Ctrl, "\x03"}} << QString() << 2;
    QTest::addRow("ctrl_alt_letter_unchanged")
        << QList<Press>{{Qt::Key_Q, CtrlAlt, "@"}} << QString("@") << 6;
}

void TestCompose::composition()
{
    QFETCH(QList<Press>, presses);
    QFETCH(QString, typed);
    QFETCH(int, stateAfter);
    TestProgram t(false);
    QCOMPARE(typeInto(presses), typed);
    QCOMPARE(t.p().ComposeState, stateAfter);
}

void TestCompose::specialCharacters()
{
    TestProgram t;
    QString all;
    for (int i = 0; i < SpecialCharCount; ++i)
        all += Keys_SpecialChar(i);
    QCOMPARE(all.size(), 69);
    QCOMPARE(Keys_SpecialChar(0), QChar(u'À'));
    QCOMPARE(Keys_SpecialChar(54), QChar(0x0152));
    QCOMPARE(Keys_SpecialChar(57), QChar(0x0160));
    QCOMPARE(Keys_SpecialChar(68), QChar(u'ß'));
    QVERIFY(Keys_SpecialChar(69).isNull());
    QCOMPARE(Keys_SpecialCharToolTip(62), QString("Ctrl + Alt + :, a"));
    QCOMPARE(Keys_SpecialCharToolTip(53), QString("Ctrl + Alt + Shift + ?"));
    QVERIFY(Keys_SpecialCharToolTip(-1).isEmpty());
}

QTEST_MAIN(TestCompose)
#include "tst_compose.moc"
