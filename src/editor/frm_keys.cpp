#include "editor/frm_keys.h"

#include "editor/editor_unit.h"
#include "editor/frm_editor_page.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "mainwin/frm_main.h"
#include "mainwin/main_window_parts.h"
#include "units/compose.h"

#include <QCloseEvent>
#include <QLabel>
#include <QToolButton>

namespace {

constexpr int ButtonSize = 375;
constexpr std::array<int, 4> RowTop{60, 420, 840, 1200};
constexpr std::array<int, 18> UpperX{60,   420,  780,  1140, 1500, 1860, 2220, 2640, 3060,
                                     3480, 3840, 4200, 4560, 4980, 5340, 5700, 6060, 6480};
constexpr std::array<int, 17> LowerX{60,   420,  780,  1140, 1500, 1860, 2220, 2640, 3060,
                                     3420, 3780, 4140, 4560, 4920, 5340, 5700, 6120};
constexpr std::array<const char16_t*, 4> RowChars{u"ÀÁÂÃÅÆÄÇÐÈÉÊËÌÍÎÏÑ", u"àáâãåæäçðèéêëìíîïñ",
                                                  u"ÒÓÔÕØŒÖŠÙÚÛÜÝŸ¿Þ", u"òóôõøœöšùúûüýÿ¡þß"};

int indexOf(QChar c)
{
    for (int i = 0; i < SpecialCharCount; ++i)
        if (Keys_SpecialChar(i) == c)
            return i;
    return -1;
}

} // namespace

FRMKeys::FRMKeys(EditorPage* page)
    : QWidget(&page->mainWindow(), Qt::Tool | Qt::WindowStaysOnTopHint |
                                       Qt::MSWindowsFixedSizeDialogHint |
                                       Qt::WindowDoesNotAcceptFocus),
      page_(page)
{
    setObjectName(QStringLiteral("FRMKeys"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(twSize(6915, 2010));
    const QFont font = MainWindow_Arial(9, true);
    for (int row = 0; row < 4; ++row) {
        const QString chars = QString::fromUtf16(RowChars[row]);
        for (int k = 0; k < chars.size(); ++k) {
            const int index = indexOf(chars[k]);
            auto* b = new QToolButton(this);
            b->setObjectName(QStringLiteral("cmdKeys%1").arg(index));
            b->setText(chars[k]);
            b->setFont(font);
            b->setFocusPolicy(Qt::NoFocus);
            const int x = row < 2 ? UpperX[k] : LowerX[k];
            b->setGeometry(twRect(x, RowTop[row], ButtonSize, ButtonSize));
            connect(b, &QToolButton::clicked, this, [this, index] { cmdKeys_Click(index); });
            cmdKeys[index] = b;
        }
    }
    lblHint = new QLabel(this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    lblHint->setGeometry(twRect(60, 1620, 6795, 390));
    lblHint->setWordWrap(true);
    lblHint->setFont(MainWindow_Arial(8.25));
    Texts_Load();
}

void FRMKeys::Texts_Load()
{
    setWindowTitle(LangText(440));
    lblHint->setText(LangText(439));
    for (int i = 0; i < SpecialCharCount; ++i) {
        cmdKeys[i]->setToolTip(Keys_SpecialCharToolTip(i));
        cmdKeys[i]->setAccessibleName(QString(Keys_SpecialChar(i)));
        cmdKeys[i]->setAccessibleDescription(Keys_SpecialCharToolTip(i));
    }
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
