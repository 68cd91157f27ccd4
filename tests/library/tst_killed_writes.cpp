// A child process runs one of the program's writes and is killed at a random moment.
// Afterwards, once the folders have been listed, every file holds exactly its old bytes
// or exactly its new ones, files that move together are all old or all new, and nothing
// else (no temporary file, no second copy) is left.

#include "frame/text_file.h"
#include "library/library_ops.h"
#include "library_fixture.h"
#include "units/option_sheet_file.h"
#include "units/unit_file.h"
#include "units/unit_last_test.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#endif

namespace {

// The sanitizer build forks several times slower; the plain build makes the full count.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Trials = 100;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int Trials = 100;
#else
constexpr int Trials = 200;
#endif
#else
constexpr int Trials = 200;
#endif
constexpr int Entries = 3000;

// Every file below the user's folder and its bytes.
using FolderState = std::map<QString, QByteArray>;

Unit bigUnit(const QString& word)
{
    Unit u;
    u.props = {"Description", "Hints", "01.02.2020", "00.00.0000"};
    u.entries.items.clear();
    for (int i = 0; i < Entries; ++i) {
        MainVoc m;
        m.Foreign = QStringLiteral("%1 %2").arg(word).arg(i);
        m.Native = QStringLiteral("meaning %1").arg(i);
        m.Comments = QStringLiteral("a comment of some length, as units of real lessons have");
        m.SubItems = {SubItem(), SubItem()};
        u.entries.items.append(m);
    }
    return u;
}

struct Scenario {
    std::function<void()> prepare; // lays out the old files (and what the write needs)
    std::function<void()> write;   // run in the child
    QList<QStringList> together;   // files that are either all old or all new
    QString watched = QStringLiteral("Anna/E/Big.lxu"); // the file the write is about
    // A state a file may show between the old and the new one, made from the old state.
    std::function<void()> between;
    QString betweenFile;
    // Where the write's temporary file appears.
    QString temporaryFolder = QStringLiteral("Anna/E");
};

class Kills {
public:
    explicit Kills(LibraryFixture& f) : f_(f) {}

    static bool canWatch()
    {
#ifdef Q_OS_LINUX
        return true;
#else
        return false;
#endif
    }

    // Puts the files of a state back as they were, and removes all others.
    void restore(const FolderState& s) const
    {
        const FolderState now = files();
        for (const auto& [key, bytes] : now)
            if (!s.count(key))
                QFile::remove(f_.abs(key));
        for (const auto& [key, bytes] : s) {
            const auto i = now.find(key);
            if (i != now.end() && i->second == bytes)
                continue;
            QFile file(f_.abs(key));
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(bytes);
        }
    }

    // The temporary files a killed write left, before any listing removes them.
    int leftovers() const
    {
        int n = 0;
        QDirIterator it(f_.abs("Anna"), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            n += TextFile::isTemporaryName(QFileInfo(it.next()).fileName()) ? 1 : 0;
        return n;
    }

    // The files as they are after the folders have been listed, which is what removes
    // the leftovers of a killed write.
    FolderState state() const
    {
        for (const QString& folder : {QString("Anna"), QString("Anna/E"), QString("Anna/F")})
            if (QFileInfo(f_.abs(folder)).isDir())
                Files_UnitsGetAll(f_.abs(folder));
        OptionSheets_Names(SheetKind::Test);
        return files();
    }

    FolderState files() const
    {
        FolderState out;
        QDirIterator it(f_.abs("Anna"), QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            out[path.mid(f_.users().size() + 1)] = f_.read(path.mid(f_.users().size() + 1));
        }
        return out;
    }

    // Forks a child that writes, and kills it `delayNs` after it started writing; a
    // negative delay lets it finish. Returns how long the child's write took, in
    // microseconds, when it finished. With a folder to watch, the delay counts from the
    // moment a file appears in it.
    static qint64 runChild(const Scenario& s, qint64 delayNs, const QString& watch = {})
    {
        int ready[2];
        if (::pipe(ready) != 0)
            return -1;
        int created = -1;
#ifdef Q_OS_LINUX
        if (!watch.isEmpty()) {
            created = ::inotify_init1(IN_NONBLOCK);
            if (created >= 0 &&
                ::inotify_add_watch(created, QFile::encodeName(watch).constData(), IN_CREATE) < 0) {
                ::close(created);
                created = -1;
            }
        }
#endif
        const pid_t child = ::fork();
        if (child < 0) {
            for (int fd : {ready[0], ready[1], created})
                if (fd >= 0)
                    ::close(fd);
            return -1;
        }
        if (child == 0) {
            ::close(ready[0]);
            const char go = 1;
            if (::write(ready[1], &go, 1) == 1) {
                QElapsedTimer clock;
                clock.start();
                s.write();
                const qint64 took = clock.nsecsElapsed() / 1000;
                if (::write(ready[1], &took, sizeof took) != sizeof took)
                    ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char go = 0;
        qint64 took = -1;
        if (::read(ready[0], &go, 1) == 1) {
            if (created >= 0) {
                // Closer than a sleep can come: the new content takes microseconds.
                pollfd wait{created, POLLIN, 0};
                ::poll(&wait, 1, 2000);
                QElapsedTimer spin;
                spin.start();
                while (spin.nsecsElapsed() < delayNs) {
                }
                ::kill(child, SIGKILL);
            } else if (delayNs >= 0) {
                std::this_thread::sleep_for(std::chrono::nanoseconds(delayNs));
                ::kill(child, SIGKILL);
            } else if (::read(ready[0], &took, sizeof took) != sizeof took) {
                took = -1;
            }
        }
        ::close(ready[0]);
        if (created >= 0)
            ::close(created);
        int status = 0;
        ::waitpid(child, &status, 0);
        return took;
    }

    // A file's bytes, or nullopt where it is missing.
    static std::optional<QByteArray> at(const FolderState& s, const QString& key)
    {
        const auto i = s.find(key);
        return i == s.end() ? std::nullopt : std::optional<QByteArray>(i->second);
    }

    // Empty when the state is a sound one; else what is wrong.
    static QString judge(const FolderState& now, const FolderState& before,
                         const FolderState& after, const QList<QStringList>& together,
                         const FolderState& between = {})
    {
        QStringList keys;
        for (const FolderState* s : {&now, &before, &after})
            for (const auto& [key, bytes] : *s)
                if (!keys.contains(key))
                    keys.append(key);
        for (const QString& key : keys) {
            const auto n = at(now, key);
            if (n != at(before, key) && n != at(after, key) &&
                (!between.count(key) || n != at(between, key)))
                return key + " is neither old nor new";
        }
        for (const QStringList& group : together) {
            bool allOld = true;
            bool allNew = true;
            for (const QString& key : group) {
                allOld = allOld && at(now, key) == at(before, key);
                allNew = allNew && at(now, key) == at(after, key);
            }
            if (!allOld && !allNew)
                return group.join(" and ") + " are torn apart";
        }
        return {};
    }

private:
    LibraryFixture& f_;
};

} // namespace

class TestKilledWrites : public QObject {
    Q_OBJECT
private slots:
    void killedAtRandom_data();
    void killedAtRandom();
};

void TestKilledWrites::killedAtRandom_data()
{
    QTest::addColumn<QString>("writer");
    for (const char* w :
         {"unit_save", "tendency_log", "last_test_date", "paste_over_unit", "move_over_unit"})
        QTest::addRow("%s", w) << QString(w);
}

void TestKilledWrites::killedAtRandom()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, writer);
    LibraryFixture f;
    Kills kills(f);
    const Unit oldUnit = bigUnit("old");
    const Unit newUnit = bigUnit("new");
    const QString target = f.abs("Anna/E/Big.lxu");
    Scenario s;
    const auto writeUnit = [&](const QString& key, const Unit& u) {
        QDir().mkpath(QFileInfo(f.abs(key)).absolutePath());
        QVERIFY(Unit_Write(f.abs(key), u).ok);
    };
    if (writer == "unit_save") {
        s.prepare = [&] { writeUnit("Anna/E/Big.lxu", oldUnit); };
        s.write = [&] { Unit_Write(target, newUnit); };
    } else if (writer == "tendency_log") {
        s.prepare = [&] {
            writeUnit("Anna/E/Big.lxu", oldUnit);
            studyState().tends.clear();
            for (int i = 0; i < Entries; ++i)
                Tends_AddRecord(QStringLiteral("Anna/E/Unit %1.lxu").arg(i), i % 100,
                                "01.03.26 10:00");
            QVERIFY(Tends_Save());
            // The new records are in memory when the child starts, as after a test.
            for (TendencyEntry& e : studyState().tends.entries)
                e.Records.prepend({50, "14.03.26 10:00"});
        };
        s.write = [] { Tends_Save(); };
        s.watched = "Anna/options/DataTends.dat";
        s.temporaryFolder = "Anna/options";
    } else if (writer == "last_test_date") {
        s.prepare = [&] { writeUnit("Anna/E/Big.lxu", oldUnit); };
        s.write = [&] { FileLXU_ChangePropLastTest(target, "14.03.2026"); };
    } else {
        const bool move = writer == "move_over_unit";
        s.prepare = [&] {
            writeUnit("Anna/E/Big.lxu", oldUnit);
            writeUnit("Anna/F/Big.lxu", newUnit);
            f.setLog({{"Anna/F/Big.lxu", 70}, {"Anna/E/Big.lxu", 30}});
        };
        s.write = [&, move] {
            LibraryState state = f.stateAt("Anna/E/");
            state.clipboard = {"Anna/F/Big.lxu", move ? ClipMode::Cut : ClipMode::Copy};
            f.t.ui().expectMessage(MsgAnswer::Yes);
            Files_PasteSourceFile(state, {"Big"});
        };
        if (move)
            s.together = {{"Anna/E/Big.lxu", "Anna/F/Big.lxu"}};
        // The log is saved once the old target's records are gone, and again at the end.
        s.between = [] { Tends_DeleteUnit("Anna/E/Big.lxu"); };
        if (move)
            s.temporaryFolder = "Anna/options"; // the unit moves by a rename alone
        s.betweenFile = "Anna/options/DataTends.dat";
    }

    // The old state, laid out once; each trial puts its files back without rewriting
    // them through the program, and the write finds what it needs in memory.
    s.prepare();
    const FolderState before = kills.state();
    const auto restore = [&] { kills.restore(before); };
    // How long a whole write takes in a child, and the state it leaves.
    qint64 lifetime = 0;
    for (int i = 0; i < 3; ++i) {
        restore();
        lifetime = std::max(lifetime, Kills::runChild(s, -1));
    }
    QVERIFY(lifetime > 0);
    const FolderState after = kills.state();
    QVERIFY(before != after);
    FolderState between;
    if (s.between) {
        restore();
        const TendencyLog kept = studyState().tends;
        s.between();
        between[s.betweenFile] = f.read(s.betweenFile);
        studyState().tends = kept;
    }

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    int old = 0;
    int done = 0;
    int interrupted = 0; // killed while a temporary file was being written
    for (int trial = 0; trial < Trials; ++trial) {
        restore();
        // Every other kill at any moment of the write or a little after it; the others
        // within microseconds of a temporary file appearing, while the new content is
        // on its way into it.
        if (trial % 2 == 1 && Kills::canWatch())
            Kills::runChild(s, qint64(random.bounded(30000)), f.abs(s.temporaryFolder));
        else
            Kills::runChild(s, qint64(random.bounded(double(lifetime) * 1.2)) * 1000);
        interrupted += kills.leftovers() > 0 ? 1 : 0;
        const FolderState now = kills.state();
        const QString wrong = Kills::judge(now, before, after, s.together, between);
        QVERIFY2(
            wrong.isEmpty(),
            qPrintable(QStringLiteral("trial %1 (seed %2): %3").arg(trial).arg(seed).arg(wrong)));
        if (Kills::at(now, s.watched) == Kills::at(after, s.watched))
            ++done;
        else
            ++old;
    }
    qInfo().noquote() << QStringLiteral("%1: %2 kills, %3 left the old file, %4 the new one, "
                                        "%5 struck mid-write (a whole write took %6 us)")
                             .arg(writer)
                             .arg(Trials)
                             .arg(old)
                             .arg(done)
                             .arg(interrupted)
                             .arg(lifetime);
#else
    QSKIP("Needs fork and kill.");
#endif
}

QTEST_MAIN(TestKilledWrites)
#include "tst_killed_writes.moc"
