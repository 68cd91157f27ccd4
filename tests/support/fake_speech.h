#pragma once
// A speech engine for tests: offers the locales it is given and notes what it was asked
// to say, without a sound device.

#include "frame/program.h"
#include "frame/speech.h"

#include <QList>
#include <QLocale>
#include <QString>

class FakeSpeech : public Speech {
public:
    struct Said {
        QString text;
        QString locale; // QLocale::name(); "C" for the engine's own voice
        bool operator==(const Said&) const = default;
    };

    bool engine = true;
    QList<QLocale> offered{QLocale(QLocale::French, QLocale::France),
                           QLocale(QLocale::German, QLocale::Germany),
                           QLocale(QLocale::English, QLocale::UnitedKingdom)};
    QList<Said> said;

    bool available() override { return engine; }
    QList<QLocale> locales() override { return engine ? offered : QList<QLocale>(); }
    void speak(const QString& text, const QLocale& locale) override
    {
        if (engine)
            said.append({text, locale.name()});
    }
};

inline char* toString(const FakeSpeech::Said& s)
{
    return qstrdup(qPrintable(QStringLiteral("\"%1\" in %2").arg(s.text, s.locale)));
}

// Gives the program a fake engine (with or without an engine) and returns it.
inline FakeSpeech& Speech_InstallFake(Program& p, bool engine = true)
{
    auto fake = std::make_unique<FakeSpeech>();
    fake->engine = engine;
    FakeSpeech& ref = *fake;
    p.setSpeech(std::move(fake));
    return ref;
}
