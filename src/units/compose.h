#pragma once
// Our own accent composition, shared by the editor, the search, the test answer box and
// the assistant's word capture: a key combination arms a diacritic and the next letter
// typed becomes the accented letter. The state lives in prog().ComposeState.

#include <QChar>
#include <QString>
#include <Qt>

// The key codes that arm a diacritic: the Windows virtual key codes, named after the keys
// of the German layout that the tooltips are written for.
namespace ComposeKey {
constexpr int Other = 0;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Alt = 18;
constexpr int Digit1 = 49; // 1, shifted "!"
constexpr int Digit6 = 54; // 6, shifted "&"
constexpr int Digit7 = 55; // 7, shifted "/"
constexpr int LetterO = 79;
constexpr int LetterS = 83;
constexpr int Comma = 188;
constexpr int Period = 190; // ".", shifted ":"
constexpr int SharpS = 219; // "ß", shifted "?"
constexpr int Acute = 221;  // "´", shifted "`"
} // namespace ComposeKey

// Modifier mask of a key-down: Shift 1, Ctrl 2, Alt 4, added.
constexpr int ComposeShiftMask = 1;
constexpr int ComposeCtrlMask = 2;
constexpr int ComposeAltMask = 4;

struct ComposeKeyDownInput {
    int KeyCode = ComposeKey::Other; // a ComposeKey code; letters and digits as their ASCII code
    int Shift = 0;                   // modifier mask
};

// A Qt key press as key code and modifier mask. AltGr counts as Ctrl+Alt, as Windows
// reports it; a modifier key pressed on its own counts itself as held.
ComposeKeyDownInput Keys_FromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// The key-down step: records the modifiers (unless a diacritic is armed) and arms by the
// key. Returns "¡" or "¿" when the combination types that mark, else a null character.
QChar Keys_ComposeKeyDown(int keyCode, int shift);

// The key-down step alone for a Qt key press whose character the field handles by its
// own rules (Backspace, Enter, Tab and the like): the modifiers are recorded, nothing is
// composed.
void Keys_TrackKeyDown(int qtKey, Qt::KeyboardModifiers modifiers);

// The key-press step, not called while Ctrl alone is held (ComposeState 2): the typed
// character or the composed one; a null character swallows the key.
QChar Keys_ComposeChar(QChar c);

struct ComposeInput {
    bool Replace = false; // false: the field handles the key as usual
    QString Text;         // when Replace: inserted instead of the key's own text (may be empty)
};

// Both steps for one Qt key press of a participating field. The key that arms a diacritic
// or types a mark gives no character of its own. While Ctrl alone is held nothing is
// composed (Replace false; ComposeState is then 2 for fields that ignore such keys).
// Field rules (Enter, the double quote) apply to keys that come back with Replace false.
ComposeInput Keys_ComposeKeyPress(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// The on-screen keyboard: 69 characters in index order, each with its tooltip
// LangText(370 + index), the key combination that types it.
constexpr int SpecialCharCount = 69;
QChar Keys_SpecialChar(int index);
QString Keys_SpecialCharToolTip(int index);
// Where the on-screen keyboard shows button `index`: its top left corner in twips, in
// four rows of accented capitals, small letters and the rest. Every program places the
// characters alike, so a user finds them where he knows them.
struct SpecialCharPlace {
    int Left = 0;
    int Top = 0;
};
SpecialCharPlace Keys_SpecialCharPlace(int index);
// The side of a button, in twips, and the room the four rows take.
constexpr int SpecialCharButtonTwips = 375;
constexpr int SpecialCharRowsWidthTwips = 6915;
constexpr int SpecialCharRowsHeightTwips = 1620;
