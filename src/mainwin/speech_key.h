#pragma once
// The key that speaks the word in front of the user: F4 the foreign word, in the voice the
// user chose on the Settings page, and Shift+F4 the native one, in the language of the
// loaded pack. Used by the editor and the learn run.

#include <QLocale>
#include <QString>
#include <Qt>

constexpr int SpeechKey = Qt::Key_F4;

// The voice of the foreign words: the user's choice, else the engine's own voice.
QLocale Speech_ForeignLocale();
// The voice of the native words: the loaded pack's language, else the engine's own voice.
QLocale Speech_NativeLocale();

// True when the key is the speech key (F4 or Shift+F4, not with Ctrl or Alt), which is
// then used up, spoken or not (no engine, no word). `native` is spoken when Shift is held,
// `foreign` otherwise.
bool SpeechKey_Handle(int key, Qt::KeyboardModifiers modifiers, const QString& foreign,
                      const QString& native);
