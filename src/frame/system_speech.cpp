#include "frame/system_speech.h"

#include <QTextToSpeech>
#include <QThread>
#include <atomic>
#include <chrono>
#include <future>

namespace {
// How long a caller waits for the engine before going on without it.
constexpr std::chrono::seconds StartWait{15};
// How long the program waits at its end for the engine's thread.
constexpr unsigned long StopWaitMs = 5000;
} // namespace

struct SystemSpeech::Shared {
    std::promise<void> startedPromise;
    std::shared_future<void> started = startedPromise.get_future().share();
    // Set by the engine's thread before the promise is kept, read only after.
    QTextToSpeech* engine = nullptr;
    QString engineName;
    QList<QLocale> locales;
    std::atomic<int> finished{0};
    std::atomic<int> errors{0};
    // The engine did not come up in time once; nobody waits for it again.
    std::atomic<bool> late{false};

    bool ready()
    {
        if (started.wait_for(late ? std::chrono::seconds(0) : StartWait) ==
            std::future_status::ready)
            return true;
        late = true;
        return false;
    }
};

namespace {
class EngineThread final : public QThread {
public:
    EngineThread(std::shared_ptr<SystemSpeech::Shared> shared, QStringList engines)
        : shared_(std::move(shared)), engines_(std::move(engines))
    {
    }

protected:
    void run() override
    {
        const std::unique_ptr<QTextToSpeech> engine = start();
        if (engine) {
            shared_->engineName = engine->engine();
            shared_->locales = engine->availableLocales();
            shared_->engine = engine.get();
            watch(engine.get());
        }
        shared_->startedPromise.set_value();
        // A quit that came while the engine started makes this return at once.
        exec();
    }

private:
    std::unique_ptr<QTextToSpeech> start() const
    {
        const QStringList installed = QTextToSpeech::availableEngines();
        for (const QString& name : engines_) {
            if (!installed.contains(name))
                continue;
            auto engine = std::make_unique<QTextToSpeech>(name);
            if (engine->state() != QTextToSpeech::Error && !engine->availableLocales().isEmpty())
                return engine;
        }
        return nullptr;
    }

    void watch(QTextToSpeech* engine) const
    {
        auto speaking = std::make_shared<bool>(false);
        QObject::connect(engine, &QTextToSpeech::stateChanged, engine,
                         [shared = shared_, speaking](QTextToSpeech::State state) {
                             if (state == QTextToSpeech::Speaking) {
                                 *speaking = true;
                             } else if (state == QTextToSpeech::Error) {
                                 *speaking = false;
                                 ++shared->errors;
                             } else if (state == QTextToSpeech::Ready && *speaking) {
                                 *speaking = false;
                                 ++shared->finished;
                             }
                         });
    }

    std::shared_ptr<SystemSpeech::Shared> shared_;
    QStringList engines_;
};
} // namespace

SystemSpeech::SystemSpeech(const QStringList& engines)
    : shared_(std::make_shared<Shared>()), thread_(std::make_unique<EngineThread>(shared_, engines))
{
    thread_->setObjectName(QStringLiteral("speech"));
    thread_->start();
}

SystemSpeech::~SystemSpeech()
{
    thread_->quit();
    // A speech server that never answers must not keep the program from ending; the
    // thread then keeps what it shares and ends with the process.
    if (!thread_->wait(StopWaitMs))
        (void)thread_.release(); // NOLINT(bugprone-unused-return-value)
}

bool SystemSpeech::available() { return shared_->ready() && shared_->engine; }

QList<QLocale> SystemSpeech::locales() { return available() ? shared_->locales : QList<QLocale>(); }

QString SystemSpeech::engineName() { return available() ? shared_->engineName : QString(); }

int SystemSpeech::finishedCount() const { return shared_->finished.load(); }

int SystemSpeech::errorCount() const { return shared_->errors.load(); }

void SystemSpeech::speak(const QString& text, const QLocale& locale)
{
    if (!available() || text.trimmed().isEmpty())
        return;
    // Queued calls run in the engine's thread, in this order.
    QTextToSpeech* engine = shared_->engine;
    QMetaObject::invokeMethod(engine, "stop", Qt::QueuedConnection);
    if (locale.language() != QLocale::C)
        QMetaObject::invokeMethod(engine, "setLocale", Qt::QueuedConnection,
                                  Q_ARG(QLocale, locale));
    QMetaObject::invokeMethod(engine, "say", Qt::QueuedConnection, Q_ARG(QString, text));
}
