#include "main/frm_convert.h"

#include "frame/forms.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "units/unit_convert.h"

#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>

namespace {
// Past this many characters the status box is emptied, so long runs stay responsive.
constexpr int kStatusLimit = 24000;

// The hourglass for the length of the batch, also when a report ends it early.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
} // namespace

FRMConvert::FRMConvert(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRMConvert"));
    // A title bar without a system menu or close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twSize(7200, 5400));
    setWindowTitle(LangText(450));

    auto* heading = new QWidget(this);
    heading->setGeometry(twRect(0, 0, 7200, 1500));
    heading->setAutoFillBackground(true);
    QPalette white = heading->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    heading->setPalette(white);

    imgHeading = new QLabel(heading);
    imgHeading->setGeometry(twRect(180, 240, 840, 840));
    imgHeading->setPixmap(QIcon(QStringLiteral(":/images/convert.svg")).pixmap(tw(840), tw(840)));
    imgHeading->setAccessibleName(LangText(451));

    Label[0] = new QLabel(LangText(451), heading);
    QFont bold = Label[0]->font();
    bold.setBold(true);
    Label[0]->setFont(bold);
    Label[0]->setGeometry(twRect(1200, 150, 5820, 300));

    Label[2] = new QLabel(LangText(452), heading);
    Label[2]->setWordWrap(true);
    Label[2]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label[2]->setGeometry(twRect(1200, 480, 5820, 960));

    fraStatus = new QGroupBox(LangText(453), this);
    fraStatus->setGeometry(twRect(120, 1620, 6960, 3000));

    txtStatus = new QPlainTextEdit(fraStatus);
    txtStatus->setReadOnly(true);
    txtStatus->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtStatus->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtStatus->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtStatus->setGeometry(twRect(120, 300, 6720, 2040));
    txtStatus->setAccessibleName(Caption_Plain(LangText(453)));

    prgStatus = new QProgressBar(fraStatus);
    prgStatus->setTextVisible(false);
    prgStatus->setRange(0, 1);
    prgStatus->setValue(0);
    prgStatus->setGeometry(twRect(120, 2490, 5400, 330));
    prgStatus->setAccessibleName(LangText(454));

    Label[1] = new QLabel(fraStatus);
    Label[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label[1]->setGeometry(twRect(5640, 2490, 1200, 330));

    for (int i = 0; i < 2; ++i) {
        cmdAction[i] = new QPushButton(LangText(455 + i), this);
        cmdAction[i]->setAccessibleName(Caption_Plain(cmdAction[i]->text()));
        connect(cmdAction[i], &QPushButton::clicked, this, [this, i] { cmdAction_Click(i); });
    }
    cmdAction[0]->setGeometry(twRect(4080, 4800, 1440, 420));
    cmdAction[1]->setGeometry(twRect(5640, 4800, 1440, 420));
    cmdAction[0]->setDefault(true);
    cmdAction[0]->setFocus();

    Form_Centre(this);
    Status_Print(LangText(463) + QLatin1Char('\n'));
}

void FRMConvert::Status_Print(const QString& text)
{
    if (txtStatus->document()->characterCount() > kStatusLimit)
        txtStatus->clear();
    QTextCursor end = txtStatus->textCursor();
    end.movePosition(QTextCursor::End);
    end.insertText(QLatin1Char('\n') + text);
    txtStatus->setTextCursor(end);
    txtStatus->ensureCursorVisible();
    // The newest line is in view from its start: a log is read from the left.
    txtStatus->horizontalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
}

void FRMConvert::cmdAction_Click(int index)
{
    if (index == 1) {
        reject();
        return;
    }
    if (state_ == State::Done) {
        accept();
        return;
    }
    if (state_ == State::Running)
        return;
    setState(State::Running);
    {
        WaitCursor hourglass;
        txtStatus->setPlainText(LangText(457) + QLatin1Char('\n'));
        UnitConversionBatch batch([this](const QString& line) { Status_Print(line); },
                                  [this](int value, int maximum, const QString& label) {
                                      showProgress(value, maximum, label);
                                  });
        batch.run();
    }
    cmdAction[0]->setText(LangText(460));
    cmdAction[0]->setAccessibleName(Caption_Plain(cmdAction[0]->text()));
    setState(State::Done);
}

void FRMConvert::reject()
{
    if (state_ != State::Running)
        QDialog::reject();
}

void FRMConvert::setState(State state)
{
    state_ = state;
    cmdAction[0]->setEnabled(state != State::Running);
    cmdAction[1]->setEnabled(state == State::Ready);
}

void FRMConvert::showProgress(int value, int maximum, const QString& label)
{
    // A bar without a range would show a busy animation; with no files it shows full.
    prgStatus->setRange(0, std::max(maximum, 1));
    prgStatus->setValue(maximum > 0 ? value : 1);
    Label[1]->setText(label);
    // Files that need no conversion print nothing; the window still keeps up.
    QCoreApplication::processEvents();
}
