#include "editor/frm_search.h"

#include "editor/frm_editor_page.h"
#include "frame/forms.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "mainwin/frm_main.h"
#include "mainwin/main_window_parts.h"
#include "units/compose.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmSearch::frmSearch(EditorPage* page)
    : QDialog(&page->mainWindow(), Qt::Tool | Qt::WindowStaysOnTopHint |
                                       Qt::MSWindowsFixedSizeDialogHint |
                                       Qt::WindowCloseButtonHint),
      page_(page)
{
    setObjectName(QStringLiteral("frmSearch"));
    setModal(false);
    setFixedSize(twSize(5490, 2055));
    setFont(MainWindow_Arial(9));

    lblFind = new QLabel(this);
    lblFind->setObjectName(QStringLiteral("lblFind"));
    lblFind->setGeometry(twRect(120, 150, 1290, 300));
    txtSearchString = new QLineEdit(this);
    txtSearchString->setObjectName(QStringLiteral("txtSearchString"));
    txtSearchString->setGeometry(twRect(1440, 120, 2535, 330));
    txtSearchString->installEventFilter(this);
    lblFind->setBuddy(txtSearchString);

    lblRange = new QLabel(this);
    lblRange->setObjectName(QStringLiteral("lblRange"));
    lblRange->setGeometry(twRect(120, 570, 1290, 300));
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->setGeometry(twRect(1440, 540, 2535, 330));
    lblRange->setBuddy(cmbSearch);

    fraOptions = new QGroupBox(this);
    fraOptions->setObjectName(QStringLiteral("fraOptions"));
    fraOptions->setGeometry(twRect(120, 960, 5250, 1020));
    for (int k = 0; k < 3; ++k) {
        chkCheck[k] = new QCheckBox(fraOptions);
        chkCheck[k]->setObjectName(QStringLiteral("chkCheck%1").arg(k));
        chkCheck[k]->setGeometry(twRect(120, 255 + k * 240, 5010, 240));
    }
    for (int k = 0; k < 2; ++k) {
        cmdButton[k] = new QPushButton(this);
        cmdButton[k]->setObjectName(QStringLiteral("cmdButton%1").arg(k));
        cmdButton[k]->setGeometry(twRect(4080, 105 + k * 420, 1290, 360));
        connect(cmdButton[k], &QPushButton::clicked, this, [this, k] { cmdButton_Click(k); });
    }
    cmdButton[0]->setDefault(true);
    cmdButton[0]->setEnabled(false);
    connect(txtSearchString, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdButton[0]->setEnabled(!text.trimmed().isEmpty()); });
    Texts_Load();
}

void frmSearch::Texts_Load()
{
    setWindowTitle(LangText(780));
    lblFind->setText(LangText(781));
    fraOptions->setTitle(LangText(782));
    lblRange->setText(LangText(783));
    for (int k = 0; k < 3; ++k)
        chkCheck[k]->setText(LangText(784 + k));
    cmdButton[0]->setText(LangText(pos_.running ? 789 : 787));
    cmdButton[1]->setText(LangText(788));
    const int range = std::max(0, cmbSearch->currentIndex());
    cmbSearch->clear();
    for (int k = 0; k < 5; ++k)
        cmbSearch->addItem(LangText(791 + k));
    cmbSearch->setCurrentIndex(range);
}

void frmSearch::Form_Load()
{
    if (!isVisible()) {
        pos_ = {};
        Texts_Load();
        cmbSearch->setCurrentIndex(0);
        adjustSize();
        Form_Centre(this);
    }
    show();
    raise();
    activateWindow();
    txtSearchString->setFocus();
}

void frmSearch::cmdButton_Click(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    if (txtSearchString->text().trimmed().isEmpty())
        return;
    cmdButton[0]->setText(LangText(789));
    Search_Start();
}

void frmSearch::Search_Start()
{
    const QString text = txtSearchString->text().trimmed();
    if (txtSearchString->text() != text)
        txtSearchString->setText(text);
    const SearchQuery query{text, chkCheck[0]->isChecked(), chkCheck[1]->isChecked(),
                            cmbSearch->currentIndex()};
    if (page_->Search_Step(query, pos_)) {
        if (chkCheck[2]->isChecked())
            reject();
        return;
    }
    hide();
    cmdButton[0]->setText(LangText(787));
    prog().ui().message(LangText(790), MsgIcon::Information, MsgButtons::Ok);
    show();
    activateWindow();
}

void frmSearch::Keys_Insert(const QString& text)
{
    txtSearchString->insert(text);
    txtSearchString->setFocus();
}

bool frmSearch::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate) {
        if (!page_->unitOpen()) {
            reject();
        } else {
            if (page_->mainWindow().InputMode == FRMMain::EditorInput::Entry)
                page_->Editor_ChangeMode(1);
            page_->mainWindow().InputMode = FRMMain::EditorInput::Search;
        }
    }
    return handled;
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearchString && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        if (k == Qt::Key_Backspace || k == Qt::Key_Tab || k == Qt::Key_Return ||
            k == Qt::Key_Enter) {
            Keys_TrackKeyDown(k, key->modifiers());
            return false;
        }
        const ComposeInput composed = Keys_ComposeKeyPress(k, key->modifiers(), key->text());
        if (composed.Replace) {
            txtSearchString->insert(composed.Text);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSearch::done(int result)
{
    pos_ = {};
    cmdButton[0]->setText(LangText(787));
    FRMMain& main = page_->mainWindow();
    if (main.InputMode == FRMMain::EditorInput::Search)
        main.InputMode = FRMMain::EditorInput::List;
    QDialog::done(result);
    if (page_->unitOpen())
        main.activateWindow();
}
