// What a typed key becomes in a unit text and in a name.
#include "frame/file_utils.h"
#include "frame/typed_text.h"

#include <QTest>

class TestTypedText : public QObject {
    Q_OBJECT
private slots:
    void unitField_data();
    void unitField();
    void name_data();
    void name();
};

void TestTypedText::unitField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("text");
    QTest::addRow("letter") << "a" << true << "a";
    QTest::addRow("hash_refused") << "#" << false << "";
    QTest::addRow("hash_among_others_refused") << "a#b" << false << "";
    QTest::addRow("double_quote_becomes_single") << "\"" << true << "'";
    QTest::addRow("single_quote_kept") << "'" << true << "'";
    QTest::addRow("separator_characters_kept") << "<;>" << true << "<;>";
    QTest::addRow("accented_letter") << "é" << true << "é";
}

void TestTypedText::unitField()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, text);
    const TypedText t = TypedText_UnitField(typed);
    QCOMPARE(t.accepted, accepted);
    if (accepted)
        QCOMPARE(t.text, text);
}

void TestTypedText::name_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("letters") << "Anna" << true;
    QTest::addRow("blank_and_dot") << "Anna B." << true;
    for (const char* c : {"/", "\\", "*", "\"", "?", "<", ">", ":", "|"})
        QTest::addRow("refused_%s", c) << QString::fromLatin1(c) << false;
    QTest::addRow("refused_inside") << "An:na" << false;
}

void TestTypedText::name()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QCOMPARE(TypedText_Name(typed).accepted, accepted);
    // A whole name follows the same rule as the keys that type it.
    QCOMPARE(Name_IsValid(typed), accepted);
}

QTEST_MAIN(TestTypedText)
#include "tst_typed_text.moc"
