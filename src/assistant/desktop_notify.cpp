#include "assistant/desktop_notify.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>
#include <QVariantMap>

namespace {
const QString Service = QStringLiteral("org.freedesktop.Notifications");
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
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, QStringLiteral("/org/freedesktop/Notifications"),
                                       Service, QStringLiteral("Notify"));
    // Application, no notification to replace, its icon, texts, no actions, no hints,
    // and the server's own time to show it.
    call << QStringLiteral("Lexmera Assistant") << uint(0) << QStringLiteral("lexmera-assistant")
         << summary << body << QStringList() << QVariantMap() << int(-1);
    return bus.send(call);
}
