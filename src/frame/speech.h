#pragma once
// Spoken words: a small seam over the system's text-to-speech engine, so that the windows
// never depend on one being installed and tests can listen without a sound device.

#include <QList>
#include <QLocale>
#include <QString>
#include <memory>

class Speech {
public:
    virtual ~Speech() = default;
    // An engine is there to speak.
    virtual bool available() = 0;
    // The languages the engine has voices for; none without an engine.
    virtual QList<QLocale> locales() = 0;
    // Speaks the text in a voice of the locale (the engine's own voice for QLocale::c()),
    // cutting off what is still being spoken; nothing without an engine.
    virtual void speak(const QString& text, const QLocale& locale) = 0;
};

// What a system without a text-to-speech engine has: nothing to choose, nothing spoken.
std::unique_ptr<Speech> Speech_None();

// The list entry of a locale: its language and country in their own words, and the name
// ("Deutsch (Deutschland) - de_DE"), so that two voices of one language stay apart.
QString Speech_LocaleCaption(const QLocale& locale);
// The engine's languages in the order of their captions.
QList<QLocale> Speech_SortedLocales(Speech& speech);
