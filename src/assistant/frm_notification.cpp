#include "assistant/frm_notification.h"

#include "assistant/assistant_state.h"
#include "assistant/diary_start.h"
#include "assistant/frm_main.h"
#include "assistant/window_placement.h"
#include "frame/forms.h"
#include "frame/program.h"
#include "frame/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

namespace assistant {

frmNotification::frmNotification(frmMain* main, int index, const AppointNotice& notice)
    : QDialog(main), main_(main), tag_(QString::number(index))
{
    setObjectName(QStringLiteral("frmNotification"));
    // Above every other window until the user starts the units.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(twSize(6000, 4500));
    setWindowTitle(LangText(1000));

    lblHeading = new QLabel(notice.heading, this);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    lblHeading->setGeometry(twRect(240, 180, 5520, 330));
    QFont bold = lblHeading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() + 1);
    lblHeading->setFont(bold);

    lblWhen = new QLabel(notice.when, this);
    lblWhen->setObjectName(QStringLiteral("lblWhen"));
    lblWhen->setGeometry(twRect(240, 540, 5520, 300));

    txtDescription = new QPlainTextEdit(notice.desc, this);
    txtDescription->setObjectName(QStringLiteral("txtDescription"));
    txtDescription->setGeometry(twRect(240, 870, 5520, 720));
    txtDescription->setReadOnly(true);
    txtDescription->setAccessibleName(lblWhen->text());

    lblUnits = new QLabel(LangText(1001), this);
    lblUnits->setObjectName(QStringLiteral("lblUnits"));
    lblUnits->setGeometry(twRect(240, 1680, 5520, 300));
    lstUnits = new QListWidget(this);
    lstUnits->setObjectName(QStringLiteral("lstUnits"));
    lstUnits->setGeometry(twRect(240, 1980, 5520, 1260));
    lstUnits->addItems(notice.units);
    lblUnits->setBuddy(lstUnits);
    lstUnits->setAccessibleName(Caption_Plain(LangText(1001)));

    chkRemove = new QCheckBox(LangText(1002), this);
    chkRemove->setObjectName(QStringLiteral("chkRemove"));
    chkRemove->setGeometry(twRect(240, 3330, 5520, 300));
    chkRemove->setChecked(notice.removeShown);
    chkRemove->setVisible(notice.removeShown);

    cmdButton[1] = new QPushButton(LangText(1003), this);
    cmdButton[1]->setGeometry(twRect(240, 3840, 2400, 420));
    cmdButton[1]->setEnabled(notice.canStart);
    cmdButton[0] = new QPushButton(LangText(1004), this);
    cmdButton[0]->setGeometry(twRect(4560, 3840, 1200, 420));
    cmdButton[0]->setDefault(true);
    for (int i = 0; i < 2; ++i)
        cmdButton[i]->setObjectName(QStringLiteral("cmdButton%1").arg(i));

    connect(cmdButton[0], &QPushButton::clicked, this, &frmNotification::cmdButton_OK);
    connect(cmdButton[1], &QPushButton::clicked, this, &frmNotification::Files_LoadToLexmera);
    Form_Centre(this);
}

void frmNotification::cmdButton_OK()
{
    Diary& diary = assistState().diary;
    const int index = appointIndex();
    if (chkRemove->isChecked() && index >= 1 && index <= diary.size())
        diary.removeAt(index - 1);
    accept();
}

void frmNotification::Files_LoadToLexmera()
{
    const int index = appointIndex();
    const Diary& diary = assistState().diary;
    if (index < 1 || index > diary.size())
        return;
    if (::Files_LoadToLexmera(diary[index - 1]) == UnitsStart::Started) {
        // The main program comes to the front; the reminder waits behind it for OK.
        restacking_ = true;
        Window_ShowOnTop(this, false);
        restacking_ = false;
    }
}

void frmNotification::setVisible(bool visible)
{
    // A new stacking hides the window for a moment; that must not end the modal loop,
    // which only OK ends, so the dialog's own hiding is passed by.
    if (!visible && restacking_) {
        QWidget::setVisible(false); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    QDialog::setVisible(visible);
}

} // namespace assistant
