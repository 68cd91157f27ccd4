#include "assistant/assistant_state.h"

#include "assistant/window_placement.h"

AssistantState::AssistantState() : ListName(ListName_NoName()) {}

AssistUserSettings* AssistantState::currentSettings()
{
    const int n = prog().CurrentUser;
    if (n < 1 || n > int(users.size()))
        return nullptr;
    return &users[n - 1];
}

void AssistantState::errorDialogOpening()
{
    if (mainWindow)
        Window_ShowOnTop(mainWindow, false);
}

AssistantState& assistState()
{
    auto* state = dynamic_cast<AssistantState*>(prog().records());
    Q_ASSERT(state);
    return *state;
}

void AssistantState_Install(Program& p)
{
    p.setRecords(std::make_unique<AssistantState>());
    ErrorLogStyle style;
    style.logName = QStringLiteral("errors_assist.txt");
    style.moduleSeparator = QStringLiteral(" LXA:");
    style.extraVersionLines = {{481, AssistantState::FormatVersion()},
                               {482, AssistantState::FormatVersion()},
                               {483, AssistantState::FormatVersion()}};
    p.errorLogStyle = style;
}

QString ListName_NoName() { return Program::current() ? LangText(934) : QString(); }

QString ListName_Display(const QString& name)
{
    if (name.size() >= 48)
        return QStringLiteral("...") + name.right(47);
    return name;
}

CommandLineLogin CommandLine_Parse(const QString& commandLine)
{
    const QString marker = QStringLiteral("-user:");
    const qsizetype at = commandLine.indexOf(marker);
    const qsizetype end = commandLine.lastIndexOf(QLatin1Char('|'));
    if (at < 0 || end < at + marker.size())
        return {};
    // Between the marker and the last "|", split at the first "?".
    const QString inner = commandLine.mid(at + marker.size(), end - at - marker.size());
    const qsizetype q = inner.indexOf(QLatin1Char('?'));
    if (q < 0)
        return {};
    return {inner.left(q), inner.mid(q + 1)};
}
