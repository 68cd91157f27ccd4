#include "assistant/autostart.h"

#include "frame/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace assistant {

QString Autostart_EntryPath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(config) + QStringLiteral("/autostart/lexmera-assistant.desktop");
}

QString DesktopEntry_QuoteArgument(const QString& argument)
{
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    QString value;
    for (const QChar c : QLatin1Char('"') + quoted + QLatin1Char('"')) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('%'))
            value += QStringLiteral("%%");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else
            value += c;
    }
    return value;
}

QByteArray Autostart_EntryText(const QString& program)
{
    // The menu entry, with its names and comments in both languages, starting this file.
    QFile menuEntry(QStringLiteral(":/res/ASSISTANT_DESKTOP"));
    if (!menuEntry.open(QIODevice::ReadOnly))
        return {};
    QByteArray text;
    for (const QByteArray& line : menuEntry.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        text += line.startsWith("Exec=") ? "Exec=" + DesktopEntry_QuoteArgument(program).toUtf8()
                                         : line;
        text += '\n';
    }
    return text;
}

bool Autostart_IsOn(const QString& entryPath)
{
    QFile file(entryPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inEntry || eq < 0)
            continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if ((key == QLatin1String("Hidden") && value == QLatin1String("true")) ||
            (key == QLatin1String("X-GNOME-Autostart-enabled") && value == QLatin1String("false")))
            return false;
    }
    return true;
}

bool Autostart_Set(const QString& entryPath, bool on, const QString& program, QString* error)
{
    if (!on) {
        QFile file(entryPath);
        if (!file.exists() || file.remove())
            return true;
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!QDir().mkpath(QFileInfo(entryPath).absolutePath())) {
        if (error)
            *error =
                QStringLiteral("Cannot create the folder ") + QFileInfo(entryPath).absolutePath();
        return false;
    }
    const QByteArray text = Autostart_EntryText(program);
    if (text.isEmpty()) {
        if (error)
            *error = QStringLiteral("The program carries no menu entry to start from.");
        return false;
    }
    const TextFile::WriteResult written = TextFile::writeBytes(entryPath, text);
    if (!written.ok && error)
        *error = written.error;
    return written.ok;
}

} // namespace assistant
