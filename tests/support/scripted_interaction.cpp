#include "support/scripted_interaction.h"

#include <QDialog>

void ScriptedInteraction::expectMessage(MsgAnswer answer, const QString& contains)
{
    Expected e;
    e.contains = contains;
    e.msg = answer;
    messages_.append(e);
}

void ScriptedInteraction::expectInput(std::optional<QString> answer, const QString& contains)
{
    Expected e;
    e.contains = contains;
    e.input = std::move(answer);
    inputs_.append(e);
}

void ScriptedInteraction::expectError(ErrorAnswer answer, const QString& contains)
{
    Expected e;
    e.contains = contains;
    e.err = answer;
    errors_.append(e);
}

void ScriptedInteraction::onModal(const QString& objectName, std::function<int(QDialog*)> handler,
                                  bool always)
{
    modals_.append({objectName, std::move(handler), always});
}

QList<ScriptedInteraction::Shown> ScriptedInteraction::shownOfKind(const QString& kind) const
{
    QList<Shown> out;
    for (const Shown& s : shown_)
        if (s.kind == kind)
            out.append(s);
    return out;
}

bool ScriptedInteraction::allAnswersUsed() const
{
    return messages_.isEmpty() && inputs_.isEmpty() && errors_.isEmpty();
}

QStringList ScriptedInteraction::unusedAnswers() const
{
    QStringList out;
    for (const Expected& e : messages_)
        out << QStringLiteral("message containing \"%1\"").arg(e.contains);
    for (const Expected& e : inputs_)
        out << QStringLiteral("input box containing \"%1\"").arg(e.contains);
    for (const Expected& e : errors_)
        out << QStringLiteral("error dialog containing \"%1\"").arg(e.contains);
    return out;
}

void ScriptedInteraction::unexpected(const QString& what)
{
    if (onUnexpected)
        onUnexpected(what);
}

MsgAnswer ScriptedInteraction::message(const QString& text, MsgIcon icon, MsgButtons buttons,
                                       const QString& title)
{
    Q_UNUSED(title);
    shown_.append({QStringLiteral("message"), text, icon, buttons, false});
    if (messages_.isEmpty()) {
        unexpected(QStringLiteral("unexpected message: ") + text);
        return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::No
                                                                                  : MsgAnswer::Ok;
    }
    const Expected e = messages_.takeFirst();
    if (!e.contains.isEmpty() && !text.contains(e.contains))
        unexpected(QStringLiteral("message \"%1\" does not contain \"%2\"").arg(text, e.contains));
    return e.msg;
}

std::optional<QString> ScriptedInteraction::inputBox(const QString& prompt, const QString& title,
                                                     const QString& defaultText)
{
    Q_UNUSED(title);
    Q_UNUSED(defaultText);
    return answerInput(QStringLiteral("input"), prompt);
}

std::optional<QString> ScriptedInteraction::passwordBox(const QString& prompt, const QString& title)
{
    Q_UNUSED(title);
    return answerInput(QStringLiteral("password"), prompt);
}

std::optional<QString> ScriptedInteraction::answerInput(const QString& kind, const QString& prompt)
{
    shown_.append({kind, prompt});
    if (inputs_.isEmpty()) {
        unexpected(QStringLiteral("unexpected input box: ") + prompt);
        return std::nullopt;
    }
    const Expected e = inputs_.takeFirst();
    if (!e.contains.isEmpty() && !prompt.contains(e.contains))
        unexpected(
            QStringLiteral("input box \"%1\" does not contain \"%2\"").arg(prompt, e.contains));
    return e.input;
}

void ScriptedInteraction::beep() { shown_.append({QStringLiteral("beep"), QString()}); }

ErrorAnswer ScriptedInteraction::errorDialog(const QString& entry, bool fatal)
{
    Shown s{QStringLiteral("error"), entry};
    s.fatal = fatal;
    shown_.append(s);
    if (errors_.isEmpty()) {
        unexpected(QStringLiteral("unexpected error report: ") + entry);
        return fatal ? ErrorAnswer::Quit : ErrorAnswer::Continue;
    }
    const Expected e = errors_.takeFirst();
    if (!e.contains.isEmpty() && !entry.contains(e.contains))
        unexpected(QStringLiteral("error \"%1\" does not contain \"%2\"").arg(entry, e.contains));
    return fatal ? ErrorAnswer::Quit : e.err;
}

int ScriptedInteraction::showModal(QDialog* dialog)
{
    const QString name = dialog ? dialog->objectName() : QString();
    shown_.append({QStringLiteral("modal"), name});
    for (qsizetype i = 0; i < modals_.size(); ++i) {
        if (modals_[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            auto handler = modals_[i].always ? modals_[i].handler : modals_.takeAt(i).handler;
            return handler(dialog);
        }
    }
    unexpected(QStringLiteral("unexpected modal window: ") + name);
    return QDialog::Rejected;
}

void ScriptedInteraction::shellOpen(const QString& target)
{
    shown_.append({QStringLiteral("shell"), target});
}

bool ScriptedInteraction::startProgram(const QString& program, const QStringList& arguments)
{
    shown_.append(
        {QStringLiteral("start"), program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '))});
    return startResult_;
}

void ScriptedInteraction::playSound(const QString& waveFile)
{
    shown_.append({QStringLiteral("sound"), waveFile});
}

void ScriptedInteraction::endProgram(int exitCode)
{
    shown_.append({QStringLiteral("end"), QString::number(exitCode)});
    throw ProgramEnded{exitCode};
}
