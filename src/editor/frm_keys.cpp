#include "editor/frm_keys.h"

#include "editor/editor_unit.h"
#include "editor/frm_editor_page.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "mainwin/frm_main.h"
#include "mainwin/main_window_parts.h"
#include "units/compose.h"
#include "units/frm_special_chars.h"

#include <QCloseEvent>
#include <QLabel>
#include <QToolButton>

FRMKeys::FRMKeys(EditorPage* page)
    : QWidget(&page->mainWindow(), Qt::Tool | Qt::WindowStaysOnTopHint |
                                       Qt::MSWindowsFixedSizeDialogHint |
                                       Qt::WindowDoesNotAcceptFocus),
      page_(page)
{
    setObjectName(QStringLiteral("FRMKeys"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(twSize(SpecialCharRowsWidthTwips, 2010));
    const QFont font = MainWindow_Arial(9, true);
    for (int index = 0; index < SpecialCharCount; ++index) {
        QToolButton* b = SpecialChar_Button(this, index, font);
        const SpecialCharPlace place = Keys_SpecialCharPlace(index);
        b->setGeometry(
            twRect(place.Left, place.Top, SpecialCharButtonTwips, SpecialCharButtonTwips));
        connect(b, &QToolButton::clicked, this, [this, index] { cmdKeys_Click(index); });
        cmdKeys[index] = b;
    }
    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setGeometry(twRect(60, SpecialCharRowsHeightTwips, 6795, 390));
    lblHint->setWordWrap(true);
    lblHint->setFont(MainWindow_Arial(8.25));
    Texts_Load();
}

void FRMKeys::Texts_Load()
{
    setWindowTitle(LangText(440));
    lblHint->setText(LangText(439));
    SpecialChar_Texts(cmdKeys);
}

void FRMKeys::cmdKeys_Click(int index) { page_->Keys_Insert(QString(Keys_SpecialChar(index))); }

bool FRMKeys::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // Nothing to type into without a unit.
    if (event->type() == QEvent::WindowActivate && !page_->unitOpen())
        close();
    return handled;
}

void FRMKeys::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (page_->unitOpen() && page_->mainWindow().InputMode == FRMMain::EditorInput::List)
        page_->FGList[page_->lists().ActiveList]->setFocus();
}
