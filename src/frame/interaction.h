#pragma once
// Every message box, input box, beep, error dialog answer, modal window, shell open,
// program start and sound goes through this seam, so tests can script the answers.

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;

enum class MsgIcon { None, Information, Warning, Critical, Question };

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };

enum class MsgAnswer { Ok, Cancel, Yes, No };

enum class ErrorAnswer { Continue, Quit };

// Thrown by the scripted implementation where the real program would end, so that
// tests can follow paths that never return.
struct ProgramEnded {
    int exitCode = 0;
};

class Interaction {
public:
    virtual ~Interaction() = default;

    virtual MsgAnswer message(const QString& text, MsgIcon icon, MsgButtons buttons,
                              const QString& title = {}) = 0;
    virtual std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                            const QString& defaultText = {}) = 0;
    // An input box whose text is masked as it is typed; empty at first.
    virtual std::optional<QString> passwordBox(const QString& prompt, const QString& title) = 0;
    virtual void beep() = 0;
    // Shows the error dialog with the entry and returns the user's choice.
    virtual ErrorAnswer errorDialog(const QString& entry, bool fatal) = 0;
    // Shows a window modally and returns its result code.
    virtual int showModal(QDialog* dialog) = 0;
    virtual void shellOpen(const QString& target) = 0;
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    virtual void playSound(const QString& waveFile) = 0;
    // Ends the program at once, without saving anything.
    [[noreturn]] virtual void endProgram(int exitCode) = 0;
};

// The real implementation, using Qt's message boxes and dialogs.
class QtInteraction : public Interaction {
public:
    MsgAnswer message(const QString& text, MsgIcon icon, MsgButtons buttons,
                      const QString& title = {}) override;
    std::optional<QString> inputBox(const QString& prompt, const QString& title,
                                    const QString& defaultText = {}) override;
    std::optional<QString> passwordBox(const QString& prompt, const QString& title) override;
    void beep() override;
    ErrorAnswer errorDialog(const QString& entry, bool fatal) override;
    int showModal(QDialog* dialog) override;
    void shellOpen(const QString& target) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    void playSound(const QString& waveFile) override;
    [[noreturn]] void endProgram(int exitCode) override;
};
