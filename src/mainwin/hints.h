#pragma once
// The tips of the tips window as data: which tip comes next, which a random draw may
// show, and which page a tip's link opens. Also the help pages that follow the loaded
// pack's language.

#include <QString>

class RandomSource;

constexpr int HintCount = 16;
constexpr int FirstHintText = 620; // LangText of tip 0

// A tip other than `shown`, from the tips 0 to 14; the last tip comes only by Next.
int Hint_DrawRandom(RandomSource& random, int shown);
// The tip after `shown`, after the last one the first.
int Hint_Next(int shown);

enum class HintLink { HomePage = 0, OnlineArchive = 1 };
// Tip 1 speaks of the online archive, every other tip of the homepage.
HintLink Hint_LinkKind(int tip);
// The link's caption (LangText).
int Hint_LinkText(HintLink link);

// The loaded pack is the German one (its identity, in lower case, is "deutsch").
bool Pack_IsGerman(const QString& packId);
// The online archive's page in the pack's language.
QString Help_ArchiveAddress(const QString& packId);
// The help page resources and the names they are written to in ProgramDir.
struct HelpPage {
    QString resource;
    QString fileName;
    // The manual document the page forwards to; none for the questions page.
    QString document;
};
HelpPage Help_FaqPage(const QString& packId);
HelpPage Help_ManualPage(const QString& packId);
// An installed program keeps the manual in its shared folder, not in ProgramDir: copies
// the document from there unless ProgramDir holds it already.
void Help_ProvideDocument(const QString& programDir, const QString& sharedDir,
                          const QString& document);
