#pragma once
// The test double of the interaction seam: answers from a script and records what was
// shown.

#include "frame/interaction.h"

#include <QList>
#include <functional>

// Answers from a script and records what was shown. A message, input box or error
// dialog that no script entry expects fails the test (through the failure handler).
class ScriptedInteraction : public Interaction {
public:
    struct Shown {
        QString kind; // "message", "input", "password", "error", "modal", "shell", "start",
                      // "sound", "beep", "end"
        QString text;
        MsgIcon icon = MsgIcon::None;
        MsgButtons buttons = MsgButtons::Ok;
        bool fatal = false;
    };

    // Queue the answer for the next message box; `contains` (when not empty) must occur
    // in its text.
    void expectMessage(MsgAnswer answer, const QString& contains = {});
    void expectInput(std::optional<QString> answer, const QString& contains = {});
    void expectError(ErrorAnswer answer, const QString& contains = {});
    // Handler for a modal window by its object name; it may work the window and returns
    // its result code.
    // With `always`, the handler stays for every later show of that window.
    void onModal(const QString& objectName, std::function<int(QDialog*)> handler,
                 bool always = false);
    void setProgramStartResult(bool ok) { startResult_ = ok; }

    // Called with a description whenever something unexpected is shown.
    std::function<void(const QString&)> onUnexpected;

    const QList<Shown>& shown() const { return shown_; }
    QList<Shown> shownOfKind(const QString& kind) const;
    bool allAnswersUsed() const;
    // The expected messages, input boxes and error dialogs that never came.
    QStringList unusedAnswers() const;
    void clearShown() { shown_.clear(); }

    MsgAnswer message(const QString& text, MsgIcon icon, MsgButtons buttons,
                      const QString& title = {}) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText = {}) override;
    // Answered from the input box script; shown as kind "password".
    std::optional<QString> passwordBox(const QString& prompt, const QString& title) override;
    void beep() override;
    ErrorAnswer errorDialog(const QString& entry, bool fatal) override;
    int showModal(QDialog* dialog) override;
    void shellOpen(const QString& target) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void playSound(const QString& waveFile) override;
    [[noreturn]] void endProgram(int exitCode) override;

private:
    struct Expected {
        QString contains;
        MsgAnswer msg = MsgAnswer::Ok;
        std::optional<QString> input;
        ErrorAnswer err = ErrorAnswer::Continue;
    };
    void unexpected(const QString& what);
    std::optional<QString> answerInput(const QString& kind, const QString& prompt);

    QList<Expected> messages_;
    QList<Expected> inputs_;
    QList<Expected> errors_;
    struct ModalHandler {
        QString name;
        std::function<int(QDialog*)> handler;
        bool always = false;
    };
    QList<ModalHandler> modals_;
    QList<Shown> shown_;
    bool startResult_ = true;
};
