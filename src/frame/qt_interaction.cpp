#include "frame/frm_error.h"
#include "frame/interaction.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdlib>

MsgAnswer QtInteraction::message(const QString& text, MsgIcon icon, MsgButtons buttons,
                                 const QString& title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Lexmera") : title);
    box.setText(text);
    switch (icon) {
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::None:
        break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    default:
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
}

std::optional<QString> QtInteraction::inputBox(const QString& prompt, const QString& title,
                                               const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), title, prompt,
                                               QLineEdit::Normal, defaultText, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}

std::optional<QString> QtInteraction::passwordBox(const QString& prompt, const QString& title)
{
    QInputDialog box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("PasswordBox"));
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextEchoMode(QLineEdit::Password);
    // The same mask character as the program's other password boxes.
    for (QLineEdit* edit : box.findChildren<QLineEdit*>()) {
        edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
        edit->setContextMenuPolicy(Qt::NoContextMenu);
    }
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

void QtInteraction::beep() { QApplication::beep(); }

ErrorAnswer QtInteraction::errorDialog(const QString& entry, bool fatal)
{
    frmError dlg(entry, fatal, QApplication::activeWindow());
    dlg.exec();
    return dlg.answer();
}

int QtInteraction::showModal(QDialog* dialog) { return dialog->exec(); }

void QtInteraction::shellOpen(const QString& target)
{
    const QUrl url = QUrl::fromUserInput(target);
    QDesktopServices::openUrl(url);
}

bool QtInteraction::startProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

namespace {
// How long a wave file plays, from its header: the data chunk's size over the byte rate;
// 0 when the header cannot be read or holds no sound. At most five minutes.
int Wave_Milliseconds(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    // The chunks before the sound (a list of tags, say) are small.
    const QByteArray head = f.read(65536);
    const auto le32 = [&head](qsizetype at) -> quint32 {
        if (at < 0 || at + 4 > head.size())
            return 0;
        quint32 v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | quint8(head[at + i]);
        return v;
    };
    if (!head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return 0;
    const qsizetype fmt = head.indexOf("fmt ", 12);
    const qsizetype data = head.indexOf("data", 12);
    const quint32 byteRate = fmt < 0 ? 0 : le32(fmt + 16);
    if (data < 0 || byteRate == 0)
        return 0;
    const quint64 ms = quint64(le32(data + 4)) * 1000 / byteRate;
    constexpr quint64 FiveMinutes = 300000;
    return int(std::min(ms, FiveMinutes));
}
} // namespace

void QtInteraction::playSound(const QString& waveFile)
{
    // Qt's loader does not come back from a file whose header it cannot read, and then
    // loads no other sound: such a file is not handed to it.
    const int length = Wave_Milliseconds(waveFile);
    if (length <= 0)
        return;
    auto* effect = new QSoundEffect(qApp);
    QObject::connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying())
            effect->deleteLater();
    });
    // A missing or broken file, or no sound device, plays nothing and says nothing.
    QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    // A sound without a device to end it ends here.
    auto* limit = new QTimer(effect);
    limit->setSingleShot(true);
    QObject::connect(limit, &QTimer::timeout, effect, &QObject::deleteLater);
    limit->start(length + 2000);
    effect->setSource(QUrl::fromLocalFile(waveFile));
    effect->play();
}

void QtInteraction::endProgram(int exitCode)
{
    // Ends at once: nothing is saved.
    std::_Exit(exitCode);
}
