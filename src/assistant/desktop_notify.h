#pragma once
// A reminder also as a desktop notification, where the desktop offers the freedesktop
// notification service on the session bus.

#include <QDBusConnection>
#include <QString>

// The desktop session's bus, when the session names one; not connected otherwise, so
// that no bus is started on the way.
QDBusConnection DesktopNotify_Bus();

// Sends the heading and the description to the notification service when the bus has
// it (running or startable); false when there is none. The description is escaped for a
// server that reads markup in it. Nothing waits for an answer.
bool DesktopNotify_Send(const QString& summary, const QString& body,
                        const QDBusConnection& bus = DesktopNotify_Bus());
