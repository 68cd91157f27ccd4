#pragma once
// One account of the user table, as stored under Users/User#n.* in the settings store.

#include <QString>
#include <array>

struct FontDescription {
    QString Name = QStringLiteral("Arial");
    bool Bold = false;
    bool Italic = false;
    int Size = 10;
};

// The sizes the font dialog offers, and the most points the settings page adds in study
// runs; stored values outside are brought inside when the store is read.
constexpr int FontSizeMin = 6;
constexpr int FontSizeMax = 36;
constexpr int BiggerFontMax = 14;

// Font slots: 0 foreign language, 1 native language, 2 pronunciation, 3 comments.
constexpr int FontSlotCount = 4;

struct UserRecord {
    QString Name;
    QString Password; // digest, or a plain password from an older installation
    int SavePassword = 0;
    int HelpTextsActive = 1;
    int ButtonHelpActive = 1;
    int WindowSizeControl = 0;
    int ShowTime = 1;
    int ShowStartDialogue = 1;
    int ShowVocHints = 0;
    int BiggerFont = 4;
    // The locale of the voice that speaks the foreign words ("fr_FR"); empty: none chosen.
    QString SpeechLocale;
    std::array<FontDescription, FontSlotCount> Fonts;

    // The values a freshly created account gets (they differ from the read defaults).
    static UserRecord newUser(const QString& name)
    {
        UserRecord r;
        r.Name = name;
        r.WindowSizeControl = 1;
        r.ShowVocHints = 1;
        return r;
    }
};
