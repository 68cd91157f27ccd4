#include "assistant/autostart.h"

#include "frame/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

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
    const QStringList lines{
        QStringLiteral("[Desktop Entry]"),
        QStringLiteral("Type=Application"),
        QStringLiteral("Name=Lexmera Assistant"),
        QStringLiteral("Name[de]=Lexmera-Assistent"),
        QStringLiteral("Comment=Reminds you of your learning appointments and captures words "
                       "from the clipboard"),
        QStringLiteral("Comment[de]=Erinnert an Ihre Lerntermine und übernimmt Wörter aus der "
                       "Zwischenablage"),
        QStringLiteral("Exec=") + DesktopEntry_QuoteArgument(program),
        QStringLiteral("Icon=lexmera-assistant"),
        QStringLiteral("Terminal=false"),
        QStringLiteral("X-GNOME-Autostart-enabled=true"),
    };
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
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
    const TextFile::WriteResult written =
        TextFile::writeBytes(entryPath, Autostart_EntryText(program));
    if (!written.ok && error)
        *error = written.error;
    return written.ok;
}

} // namespace assistant
