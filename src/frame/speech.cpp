#include "frame/speech.h"

#include <algorithm>

namespace {
class NoSpeech final : public Speech {
public:
    bool available() override { return false; }
    QList<QLocale> locales() override { return {}; }
    void speak(const QString&, const QLocale&) override {}
};
} // namespace

std::unique_ptr<Speech> Speech_None() { return std::make_unique<NoSpeech>(); }

QString Speech_LocaleCaption(const QLocale& locale)
{
    QString language = locale.nativeLanguageName();
    if (language.isEmpty())
        language = QLocale::languageToString(locale.language());
    QString country = locale.nativeTerritoryName();
    if (country.isEmpty() && locale.territory() != QLocale::AnyTerritory)
        country = QLocale::territoryToString(locale.territory());
    QString caption = language;
    if (!country.isEmpty())
        caption += QStringLiteral(" (") + country + QLatin1Char(')');
    return caption + QStringLiteral(" - ") + locale.name();
}

QList<QLocale> Speech_SortedLocales(Speech& speech)
{
    QList<QLocale> sorted = speech.locales();
    // The engine's fallback voice stands for no language.
    sorted.removeIf([](const QLocale& l) { return l.language() == QLocale::C; });
    // Languages that write their own name in small letters stand among the others.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QLocale& a, const QLocale& b) {
        return Speech_LocaleCaption(a).toCaseFolded().localeAwareCompare(
                   Speech_LocaleCaption(b).toCaseFolded()) < 0;
    });
    return sorted;
}
