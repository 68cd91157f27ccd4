#pragma once
// A program with the user Anna logged in, her options folder in place, the clock on a
// fixed day and the German date form, and small helpers to lay out her units.

#include "frame/clock.h"
#include "frame/text_file.h"
#include "library/library_ops.h"
#include "study/study_state.h"
#include "study/tendency_log.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <algorithm>

struct LibraryFixture {
    TestProgram t;
    LibraryFixture()
    {
        t.logIn();
        t.p().TimeFormatID = 0;
        t.p().clock().setFixed(QDateTime(QDate(2026, 3, 14), QTime(10, 0)));
    }
    QString users() const { return t.program->UsersDir(); }
    QString abs(const QString& key) const { return users() + QLatin1Char('/') + key; }
    void folder(const QString& key) { QDir().mkpath(abs(key)); }

    static QByteArray unitBytes(const QString& created, const QString& lastTest,
                                const QString& description = {}, const QString& hints = {},
                                const QString& word = QStringLiteral("one"))
    {
        return UnitFile_Make(created, lastTest, description, hints,
                             {"\"1<;>M<;>" + word + "<;>eins<;><;>\""});
    }
    // A unit of the current format; `word` tells copies apart.
    void unit(const QString& key, const QString& word = QStringLiteral("one"),
              const QString& created = QStringLiteral("01.02.2020"),
              const QString& lastTest = QStringLiteral("00.00.0000"))
    {
        write(key, unitBytes(created, lastTest, QStringLiteral("Desc"), QString(), word));
    }
    void write(const QString& key, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(abs(key)).absolutePath());
        QFile f(abs(key));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& key) const
    {
        QFile f(abs(key));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    bool exists(const QString& key) const { return QFileInfo::exists(abs(key)); }

    // Records per key; the percentages tell whose they are.
    void setLog(const QList<QPair<QString, int>>& records)
    {
        TendencyLog& log = studyState().tends;
        log.clear();
        for (const auto& [key, percent] : records)
            Tends_AddRecord(key, percent, QStringLiteral("01.03.26 10:00"));
        QVERIFY(Tends_Save());
    }
    // "key:percent" of every entry, sorted.
    QStringList log() const
    {
        QStringList out;
        for (const TendencyEntry& e : studyState().tends.entries)
            if (!e.isFree())
                out.append(e.UnitKey + QLatin1Char(':') +
                           QString::number(e.Records.value(0).Percent));
        std::sort(out.begin(), out.end());
        return out;
    }

    // The state with the whole tree read and the folder of that key selected.
    LibraryState stateAt(const QString& folderKey)
    {
        LibraryState s;
        FileStructure_Load(s);
        s.selectedNode = s.tree.findKey(folderKey);
        return s;
    }
};
