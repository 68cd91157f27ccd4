#include "mainwin/hints.h"

#include "frame/addresses.h"
#include "frame/clock.h"

#include <QFile>
#include <QFileInfo>

namespace {
// Tip 15 is left out of random draws.
constexpr int RandomHints = HintCount - 1;
constexpr int ArchiveTip = 1;
} // namespace

int Hint_DrawRandom(RandomSource& random, int shown)
{
    int tip = shown;
    while (tip == shown)
        tip = random.bounded(RandomHints);
    return tip;
}

int Hint_Next(int shown) { return shown + 1 >= HintCount ? 0 : shown + 1; }

HintLink Hint_LinkKind(int tip)
{
    return tip == ArchiveTip ? HintLink::OnlineArchive : HintLink::HomePage;
}

int Hint_LinkText(HintLink link) { return link == HintLink::OnlineArchive ? 615 : 614; }

bool Pack_IsGerman(const QString& packId) { return packId.toLower() == QLatin1String("deutsch"); }

QString Help_ArchiveAddress(const QString& packId)
{
    return Pack_IsGerman(packId) ? Address_VocArchiveGerman() : Address_VocArchive();
}

HelpPage Help_FaqPage(const QString& packId)
{
    if (Pack_IsGerman(packId))
        return {QStringLiteral("LX_FAQ_GERMAN"), QStringLiteral("lx_faq_german.htm"), {}};
    return {QStringLiteral("LX_FAQ_ENGLISH"), QStringLiteral("lx_faq_english.htm"), {}};
}

HelpPage Help_ManualPage(const QString& packId)
{
    if (Pack_IsGerman(packId))
        return {QStringLiteral("LX_HANDBUCH"), QStringLiteral("lx_handbuch.htm"),
                QStringLiteral("lexmera_handbuch_deutsch.html")};
    return {QStringLiteral("LX_MANUAL"), QStringLiteral("lx_manual.htm"),
            QStringLiteral("lexmera_manual_english.html")};
}

void Help_ProvideDocument(const QString& programDir, const QString& sharedDir,
                          const QString& document)
{
    const QString target = programDir + QLatin1Char('/') + document;
    const QString source = sharedDir + QLatin1Char('/') + document;
    if (document.isEmpty() || QFileInfo::exists(target) || !QFileInfo(source).isFile())
        return;
    QFile::copy(source, target);
}
