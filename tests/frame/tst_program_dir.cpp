// Where a program keeps its data: the variable, its own folder, or the per-user folder.
#include "frame/program.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestProgramDir : public QObject {
    Q_OBJECT
private slots:
    void resolve_data();
    void resolve();
};

void TestProgramDir::resolve_data()
{
    // "@" stands for a writable temporary folder; "-" for the per-user data folder.
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("executableDir");
    QTest::addColumn<QString>("expected");
    QTest::addRow("variable_wins") << "@/chosen/"
                                   << "@"
                                   << "@/chosen";
    QTest::addRow("variable_over_system_prefix") << "@/chosen"
                                                 << "/usr/bin"
                                                 << "@/chosen";
    QTest::addRow("writable_own_folder") << ""
                                         << "@"
                                         << "@";
    QTest::addRow("system_prefix") << ""
                                   << "/usr/bin"
                                   << "-";
    QTest::addRow("system_prefix_local") << ""
                                         << "/usr/local/bin"
                                         << "-";
    QTest::addRow("opt_folder") << ""
                                << "/opt/lexmera"
                                << "-";
    QTest::addRow("prefix_look_alike") << ""
                                       << "@/usr"
                                       << "@/usr";
    // An unpacked package or a prefix in the home: the tree is not the data folder, even
    // for a user who could write into it.
    QTest::addRow("installed_tree") << ""
                                    << "@/root/usr/bin"
                                    << "-";
    QTest::addRow("bin_without_shared_folder") << ""
                                               << "@/portable/bin"
                                               << "@/portable/bin";
    QTest::addRow("own_folder_gone") << ""
                                     << "@/gone"
                                     << "-";
    QTest::addRow("own_folder_a_file") << ""
                                       << "@/file"
                                       << "-";
}

void TestProgramDir::resolve()
{
    QFETCH(QString, variable);
    QFETCH(QString, executableDir);
    QFETCH(QString, expected);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QVERIFY(QDir(tmp.path()).mkdir("usr"));
    QVERIFY(QDir(tmp.path()).mkpath("root/usr/bin"));
    QVERIFY(QDir(tmp.path()).mkpath("root/usr/share/lexmera"));
    QVERIFY(QDir(tmp.path()).mkpath("portable/bin"));
    QFile file(tmp.path() + "/file");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString dataDir = tmp.path() + "/data/Lexmera";
    auto fill = [&](QString text) { return text == "-" ? dataDir : text.replace("@", tmp.path()); };
    QCOMPARE(ProgramDir_Resolve(fill(variable), fill(executableDir), dataDir), fill(expected));
}

QTEST_GUILESS_MAIN(TestProgramDir)
#include "tst_program_dir.moc"
