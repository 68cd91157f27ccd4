#include "mainwin/speech_key.h"

#include "frame/program.h"
#include "frame/speech.h"
#include "lang/pack_loader.h"

QLocale Speech_ForeignLocale()
{
    const UserRecord* user = prog().currentUser();
    if (!user || user->SpeechLocale.isEmpty())
        return QLocale::c();
    // A name QLocale does not know comes back as the C locale: the engine's own voice.
    return QLocale(user->SpeechLocale);
}

QLocale Speech_NativeLocale()
{
    Program& p = prog();
    const auto language =
        static_cast<QLocale::Language>(LangPack_Language(p.LangPackPath, p.lang().ID));
    return language == QLocale::AnyLanguage ? QLocale::c() : QLocale(language);
}

bool SpeechKey_Handle(int key, Qt::KeyboardModifiers modifiers, const QString& foreign,
                      const QString& native)
{
    if (key != SpeechKey || (modifiers & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const bool nativeSide = modifiers & Qt::ShiftModifier;
    Speech& speech = prog().speech();
    if (speech.available())
        speech.speak(nativeSide ? native : foreign,
                     nativeSide ? Speech_NativeLocale() : Speech_ForeignLocale());
    return true;
}
