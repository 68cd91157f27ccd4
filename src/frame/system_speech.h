#pragma once
// The system's text-to-speech engine through QTextToSpeech: speech-dispatcher where it is
// installed, else flite. The engine lives in a thread of its own, because starting it
// (connecting to the speech server, listing its voices) takes seconds; it starts when
// the object is made, so it is ready by the time a user has logged in.

#include "frame/speech.h"

#include <QString>
#include <memory>

class QThread;

class SystemSpeech final : public Speech {
public:
    // engines: the engine names to try, in this order.
    explicit SystemSpeech(const QStringList& engines = {QStringLiteral("speechd"),
                                                        QStringLiteral("flite")});
    ~SystemSpeech() override;
    SystemSpeech(const SystemSpeech&) = delete;
    SystemSpeech& operator=(const SystemSpeech&) = delete;

    bool available() override;
    QList<QLocale> locales() override;
    void speak(const QString& text, const QLocale& locale) override;

    // The engine in use, empty while none could be started.
    QString engineName();
    // How often the engine went back to Ready after speaking, and how often it failed.
    int finishedCount() const;
    int errorCount() const;

    // What the engine's thread and the caller share; the thread may outlive this object
    // when a speech server never answers.
    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    std::unique_ptr<QThread> thread_;
};
