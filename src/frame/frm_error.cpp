#include "frame/frm_error.h"

#include "frame/forms.h"
#include "frame/program.h"
#include "frame/twips.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

QString frmError::builtInCaption(int number)
{
    switch (number) {
    case 470:
        return QStringLiteral("Ein Fehler ist aufgetreten!");
    case 471:
        return QStringLiteral("Lexmera hat folgenden Fehler gemeldet:");
    case 472:
        return QStringLiteral("&Weiter");
    case 473:
        return QStringLiteral("&Ende");
    case 474:
        return QStringLiteral("In manchen Fällen können Sie mit Lexmera weiterarbeiten.");
    case 475:
        return QStringLiteral(
            "Diese Meldung wurde in einer Fehlerdatei im Ordner \"error-files\" von Lexmera "
            "gespeichert. Bitte schreiben Sie an support@lexmera.org und hängen Sie die "
            "Fehlerdatei an Ihre E-Mail an.");
    default:
        return {};
    }
}

namespace {
QString caption(int number)
{
    Program* p = Program::current();
    if (p && p->lang().has(number) && !p->lang().text(number).isEmpty())
        return p->lang().text(number);
    return frmError::builtInCaption(number);
}
} // namespace

frmError::frmError(const QString& entry, bool fatal, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmError"));
    // A report may arrive while the special-character or search window is open.
    ToolWindows_CloseAll();
    setWindowTitle(QStringLiteral("Error Message"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twSize(7200, 5400));
    Form_Centre(this);
    QApplication::restoreOverrideCursor();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    icon->setGeometry(twRect(240, 240, 600, 600));

    for (int i = 0; i < 4; ++i) {
        lblLabel[i] = new QLabel(this);
        lblLabel[i]->setWordWrap(true);
    }
    lblLabel[0]->setText(caption(470));
    icon->setAccessibleName(lblLabel[0]->text());
    QFont bold = lblLabel[0]->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 1);
    lblLabel[0]->setFont(bold);
    lblLabel[0]->setGeometry(twRect(1000, 240, 6000, 330));
    lblLabel[1]->setText(caption(471));
    lblLabel[1]->setGeometry(twRect(1000, 600, 6000, 300));

    TXTDescription = new QPlainTextEdit(this);
    TXTDescription->setReadOnly(true);
    TXTDescription->setPlainText(entry);
    TXTDescription->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TXTDescription->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette pal = TXTDescription->palette();
    pal.setColor(QPalette::Base, QColor(224, 224, 224));
    TXTDescription->setPalette(pal);
    TXTDescription->setGeometry(twRect(240, 1000, 6720, 2000));
    lblLabel[1]->setBuddy(TXTDescription);
    TXTDescription->setAccessibleName(lblLabel[1]->text());

    lblLabel[2]->setText(caption(474));
    lblLabel[2]->setGeometry(twRect(240, 3120, 6720, 300));
    lblLabel[3]->setText(caption(475));
    lblLabel[3]->setGeometry(twRect(240, 3440, 6720, 1100));
    lblLabel[3]->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    CmdAction[0] = new QPushButton(caption(472), this);
    CmdAction[1] = new QPushButton(caption(473), this);
    CmdAction[0]->setGeometry(twRect(3600, 4680, 1600, 420));
    CmdAction[1]->setGeometry(twRect(5360, 4680, 1600, 420));
    for (QPushButton* b : CmdAction)
        b->setAccessibleName(Caption_Plain(b->text()));
    CmdAction[0]->setEnabled(!fatal);
    (fatal ? CmdAction[1] : CmdAction[0])->setDefault(true);
    connect(CmdAction[0], &QPushButton::clicked, this, [this] {
        quit_ = false;
        accept();
    });
    connect(CmdAction[1], &QPushButton::clicked, this, [this] {
        quit_ = true;
        accept();
    });
    quit_ = fatal;
}

void frmError::reject()
{
    // Esc or closing the window: going on is allowed only when Continue is.
    if (CmdAction[0]->isEnabled())
        quit_ = false;
    else
        quit_ = true;
    QDialog::reject();
}
