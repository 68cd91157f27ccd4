// Loading the built-in English pack against reading and splitting the same bytes raw.
#include "frame/program.h"
#include "frame/text_file.h"
#include "lang/pack_loader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("english.lng"));
    QFile res(QStringLiteral(":/res/LP_ENGLISH"));
    QFile out(path);
    if (!res.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return 1;
    out.write(res.readAll());
    out.close();

    constexpr int rounds = 50;
    QElapsedTimer t;
    t.start();
    qsizetype lines = 0;
    for (int i = 0; i < rounds; ++i) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        lines += QString::fromLatin1(f.readAll()).split(QLatin1Char('\n')).size();
    }
    const double raw = double(t.nsecsElapsed()) / rounds;

    t.restart();
    LangTable table;
    for (int i = 0; i < rounds; ++i)
        LanguagePack_Read(path, table, nullptr);
    const double load = double(t.nsecsElapsed()) / rounds;

    std::printf("pack_load_ms: %.3f\n", load / 1e6);
    std::printf("pack_load_ratio: %.2f\n", load / raw);
    return lines > 0 && table.size() > 0 ? 0 : 1;
}
