// What the assistant costs while it waits all day: started logged in, hidden, with its
// timers running, measured from /proc for 30 seconds.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <unistd.h>

namespace {
// Processor time the process has used so far, in clock ticks (user and system).
long long cpuTicks(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // The name in parentheses may hold blanks; the fields count from after it.
    const QByteArray stat = f.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : -1;
}

double residentMb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    QTemporaryDir dir;
    const QString programDir = dir.filePath(QStringLiteral("prog"));
    QDir().mkpath(programDir);
    QFile res(QStringLiteral(":/res/LP_ENGLISH"));
    QFile pack(programDir + QStringLiteral("/english.lng"));
    QFile mainProgram(programDir + QStringLiteral("/lexmera"));
    QFile settings(dir.filePath(QStringLiteral("settings.ini")));
    if (!res.open(QIODevice::ReadOnly) || !pack.open(QIODevice::WriteOnly) ||
        !mainProgram.open(QIODevice::WriteOnly) || !settings.open(QIODevice::WriteOnly))
        return 1;
    pack.write(res.readAll());
    pack.close();
    mainProgram.close();
    // Anna with a password of the older plain form, so no digest is computed.
    settings.write("[Settings]\nLangPack=" + pack.fileName().toUtf8() +
                   "\n[Users]\nCount=1\nUser%231.Name=Anna\nUser%231.Password=pw\n");
    settings.close();

    QProcess assistant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LEXMERA_PROGRAM_DIR"), programDir);
    env.insert(QStringLiteral("LEXMERA_SETTINGS"), settings.fileName());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    assistant.setProcessEnvironment(env);
    assistant.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    assistant.start(QStringLiteral(LEXMERA_ASSISTANT_BIN), {QStringLiteral("-user:Anna?pw|")});
    if (!assistant.waitForStarted())
        return 1;
    // Start-up and login first; then only the idle time counts.
    QThread::sleep(3);
    const qint64 pid = assistant.processId();
    const long long before = cpuTicks(pid);
    constexpr int seconds = 30;
    QThread::sleep(seconds);
    const long long after = cpuTicks(pid);
    const double rss = residentMb(pid);
    if (before < 0 || after < 0 || assistant.state() != QProcess::Running) {
        std::printf("assistant_idle: the assistant did not keep running\n");
        return 1;
    }
    const double ticksPerSecond = double(sysconf(_SC_CLK_TCK));
    const double cpuPct = 100.0 * double(after - before) / ticksPerSecond / seconds;
    std::printf("assistant_idle_cpu_pct: %.3f\n", cpuPct);
    std::printf("assistant_rss_mb: %.1f\n", rss);
    std::fflush(stdout);
    assistant.kill();
    assistant.waitForFinished();
    return 0;
}
