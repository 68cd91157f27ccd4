#include "assistant/desktop_notify.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QVariantMap>

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");

void notify(const QString& summary, const QString& body, const QDBusConnection& bus)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    // Application, no notification to replace, its icon, texts, no actions, no hints,
    // and the server's own time to show it.
    call << QStringLiteral("Lexmera Assistant") << uint(0) << QStringLiteral("lexmera-assistant")
         << summary << body << QStringList() << QVariantMap() << int(-1);
    bus.send(call);
}
} // namespace

QDBusConnection DesktopNotify_Bus()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") &&
        (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/bus"))))
        return QDBusConnection(QStringLiteral("lexmera-no-session-bus"));
    return QDBusConnection::sessionBus();
}

bool DesktopNotify_Send(const QString& summary, const QString& body, const QDBusConnection& bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusConnectionInterface* names = bus.interface();
    if (!names->isServiceRegistered(Service).value() &&
        !names->activatableServiceNames().value().contains(Service))
        return false;
    // A server that reads markup in the body would take a "<" in a description for the
    // start of a tag, so the text is escaped for such a server only. Asked without
    // waiting: the notification goes out when the answer is there.
    QDBusPendingCallWatcher* watcher = new QDBusPendingCallWatcher(bus.asyncCall(
        QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("GetCapabilities"))));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [summary, body, bus](QDBusPendingCallWatcher* answered) {
                         const QDBusPendingReply<QStringList> caps = *answered;
                         const bool markup =
                             caps.isValid() && caps.value().contains(QStringLiteral("body-markup"));
                         notify(summary, markup ? body.toHtmlEscaped() : body, bus);
                         answered->deleteLater();
                     });
    return true;
}
