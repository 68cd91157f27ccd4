#include "units/compose.h"

#include "frame/program.h"

#include <array>
#include <iterator>

namespace {

constexpr char16_t SpecialChars[] =
    u"ÀÁÂÃÅÆÈàáâãåæÉÊËÌÍèéêëÎÏìíîïÇçÑñÒÓÔÕØÙòóôõøÚÛùúûÝýÿÞ¡¿ŒœŸŠšðÐþäÄöÖüÜß";
static_assert(std::size(SpecialChars) == SpecialCharCount + 1);

int keyCodeFromQt(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    switch (qtKey) {
    case Qt::Key_Shift:
        return ComposeKey::Shift;
    case Qt::Key_Control:
        return ComposeKey::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return ComposeKey::Alt;
    case Qt::Key_Exclam:
        return ComposeKey::Digit1;
    case Qt::Key_Ampersand:
        return ComposeKey::Digit6;
    case Qt::Key_Slash:
        return ComposeKey::Digit7;
    case Qt::Key_Comma:
    case Qt::Key_Semicolon:
        return ComposeKey::Comma;
    case Qt::Key_Period:
    case Qt::Key_Colon:
        return ComposeKey::Period;
    case Qt::Key_ssharp:
    case Qt::Key_Question:
    case Qt::Key_Backslash:
        return ComposeKey::SharpS;
    case Qt::Key_acute:
    case Qt::Key_QuoteLeft:
    case Qt::Key_Dead_Acute:
    case Qt::Key_Dead_Grave:
        return ComposeKey::Acute;
    default:
        return ComposeKey::Other;
    }
}

QChar composed(int state, QChar c)
{
    switch (state) {
    case 10: // tilde
        switch (c.unicode()) {
        case u'A':
            return u'Ã';
        case u'N':
            return u'Ñ';
        case u'O':
            return u'Õ';
        case u'a':
            return u'ã';
        case u'n':
            return u'ñ';
        case u'o':
            return u'õ';
        }
        break;
    case 11: // diaeresis
        switch (c.unicode()) {
        case u'a':
            return u'ä';
        case u'e':
            return u'ë';
        case u'i':
            return u'ï';
        case u'o':
            return u'ö';
        case u's':
            return u'š';
        case u'u':
            return u'ü';
        case u'y':
            return u'ÿ';
        case u'A':
            return u'Ä';
        case u'E':
            return u'Ë';
        case u'I':
            return u'Ï';
        case u'O':
            return u'Ö';
        case u'S':
            return u'Š';
        case u'U':
            return u'Ü';
        case u'Y':
            return u'Ÿ';
        }
        break;
    case 12: // ligature
        switch (c.unicode()) {
        case u'A':
            return u'Æ';
        case u'a':
            return u'æ';
        case u'O':
            return u'Œ';
        case u'o':
            return u'œ';
        }
        break;
    case 13: // cedilla
        if (c == u'c')
            return u'ç';
        if (c == u'C')
            return u'Ç';
        break;
    case 14: // eth
        if (c == u'd')
            return u'ð';
        if (c == u'D')
            return u'Ð';
        break;
    case 15: // stroke
        if (c == u'o')
            return u'ø';
        if (c == u'O')
            return u'Ø';
        break;
    case 16: // the backslash that the "¿" combination produces itself
        if (c == u'\\')
            return QChar();
        break;
    case 17: // sharp s
        if (c == u's')
            return u'ß';
        break;
    case 18: // ring
        if (c == u'a')
            return u'å';
        if (c == u'A')
            return u'Å';
        break;
    }
    return c;
}

} // namespace

ComposeKeyDownInput Keys_FromQt(int qtKey, Qt::KeyboardModifiers modifiers)
{
    int shift = 0;
    if (modifiers & Qt::ShiftModifier)
        shift |= ComposeShiftMask;
    if (modifiers & Qt::ControlModifier)
        shift |= ComposeCtrlMask;
    if (modifiers & Qt::AltModifier)
        shift |= ComposeAltMask;
    if (modifiers & Qt::GroupSwitchModifier)
        shift |= ComposeCtrlMask | ComposeAltMask;
    switch (qtKey) {
    case Qt::Key_Shift:
        shift |= ComposeShiftMask;
        break;
    case Qt::Key_Control:
        shift |= ComposeCtrlMask;
        break;
    case Qt::Key_Alt:
        shift |= ComposeAltMask;
        break;
    case Qt::Key_AltGr:
        shift |= ComposeCtrlMask | ComposeAltMask;
        break;
    default:
        break;
    }
    return {keyCodeFromQt(qtKey), shift};
}

QChar Keys_ComposeKeyDown(int keyCode, int shift)
{
    int& state = prog().ComposeState;
    if (state < 10)
        state = shift;
    switch (keyCode) {
    case ComposeKey::Digit1:
        if (state == 7) {
            state = 0;
            return u'¡';
        }
        break;
    case ComposeKey::Digit6:
        if (state == 7)
            state = 12;
        break;
    case ComposeKey::Digit7:
        if (state == 3)
            state = 15;
        break;
    case ComposeKey::LetterO:
        if (state == 6)
            state = 18;
        break;
    case ComposeKey::LetterS:
        if (state == 6)
            state = 17;
        break;
    case ComposeKey::Comma:
        if (state == 2)
            state = 13;
        break;
    case ComposeKey::Period:
        if (state == 7)
            state = 11;
        break;
    case ComposeKey::SharpS:
        if (state == 7) {
            state = 16;
            return u'¿';
        }
        break;
    case ComposeKey::Acute:
        if (state == 7)
            state = 14;
        break;
    default:
        break;
    }
    return QChar();
}

void Keys_TrackKeyDown(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const ComposeKeyDownInput key = Keys_FromQt(qtKey, modifiers);
    Keys_ComposeKeyDown(key.KeyCode, key.Shift);
}

QChar Keys_ComposeChar(QChar c)
{
    int& state = prog().ComposeState;
    if (state == 6) {
        if (c == u'~') {
            state = 10;
            return QChar();
        }
        return c;
    }
    if (state < 10 || state > 18)
        return c;
    const QChar result = composed(state, c);
    state = 0;
    return result;
}

ComposeInput Keys_ComposeKeyPress(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    int& state = prog().ComposeState;
    const bool wasArmed = state >= 10;
    const ComposeKeyDownInput key = Keys_FromQt(qtKey, modifiers);
    const QChar mark = Keys_ComposeKeyDown(key.KeyCode, key.Shift);
    if (!mark.isNull()) {
        // The combination's own character is swallowed before the mark arrives.
        if (state == 16)
            Keys_ComposeChar(u'\\');
        return {true, QString(mark)};
    }
    if (!wasArmed && state >= 10)
        return {true, QString()};
    if (text.isEmpty() || state == ComposeCtrlMask)
        return {};
    QString out;
    bool changed = false;
    for (const QChar c : text) {
        const QChar r = Keys_ComposeChar(c);
        changed = changed || r != c;
        if (!r.isNull())
            out += r;
    }
    if (!changed)
        return {};
    return {true, out};
}

QChar Keys_SpecialChar(int index)
{
    if (index < 0 || index >= SpecialCharCount)
        return QChar();
    return QChar(SpecialChars[index]);
}

QString Keys_SpecialCharToolTip(int index)
{
    if (index < 0 || index >= SpecialCharCount)
        return {};
    return LangText(370 + index);
}

SpecialCharPlace Keys_SpecialCharPlace(int index)
{
    static constexpr std::array<int, 4> RowTop{60, 420, 840, 1200};
    static constexpr std::array<int, 18> UpperX{60,   420,  780,  1140, 1500, 1860,
                                                2220, 2640, 3060, 3480, 3840, 4200,
                                                4560, 4980, 5340, 5700, 6060, 6480};
    static constexpr std::array<int, 17> LowerX{60,   420,  780,  1140, 1500, 1860,
                                                2220, 2640, 3060, 3420, 3780, 4140,
                                                4560, 4920, 5340, 5700, 6120};
    static constexpr std::array<const char16_t*, 4> RowChars{
        u"ÀÁÂÃÅÆÄÇÐÈÉÊËÌÍÎÏÑ", u"àáâãåæäçðèéêëìíîïñ", u"ÒÓÔÕØŒÖŠÙÚÛÜÝŸ¿Þ", u"òóôõøœöšùúûüýÿ¡þß"};
    const QChar c = Keys_SpecialChar(index);
    for (int row = 0; row < 4; ++row) {
        const QString chars = QString::fromUtf16(RowChars[row]);
        const qsizetype k = chars.indexOf(c);
        if (k >= 0)
            return {row < 2 ? UpperX[k] : LowerX[k], RowTop[row]};
    }
    return {};
}
