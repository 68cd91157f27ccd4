#include "study/frm_study_main.h"

#include "frame/forms.h"
#include "frame/gauge_strip.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/speech.h"
#include "frame/twips.h"
#include "mainwin/speech_key.h"
#include "study/frm_result.h"
#include "study/study_state.h"
#include "study/study_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTimer>

namespace {

// The panel and its parts, in twips.
constexpr int PanelWidth = 11400;
constexpr int PanelHeight = 7080;
constexpr int CardLeft = 2940;
constexpr int CardTop = 120;
constexpr int CardWidth = 8340;
constexpr int CardHeight = 5520;
constexpr int CardInner = 240;                            // margin inside the card
constexpr int BoxWidth = CardWidth - 2 * CardInner - 480; // room for the repeat marker
constexpr std::array<int, 2> BoxTop{240, 1695};
constexpr std::array<int, 2> BoxHeight{1215, 855};
constexpr int ScrollWidth = 255;
constexpr int KeySize = 375;
constexpr int KeyColumns = 7;
constexpr int KeyHelpGap = 50;
constexpr int KeyHelpHeight = 690; // three lines of 8 pt: German texts run long

const QColor LightBlue(140, 173, 227);

QFont fontOf(const FontDescription& d, int extraPoints)
{
    QFont f(d.Name);
    f.setPointSize(qMax(1, d.Size + extraPoints));
    f.setBold(d.Bold);
    f.setItalic(d.Italic);
    return f;
}

QFont gaugeCaptionFont()
{
    QFont f(QStringLiteral("Arial"), 9);
    f.setBold(true);
    return f;
}

QString colourCss(const QColor& c)
{
    return QStringLiteral("color: rgb(%1, %2, %3);").arg(c.red()).arg(c.green()).arg(c.blue());
}

QColor statusColour(int msgColor)
{
    switch (msgColor) {
    case StatusColor::Red:
        return {255, 0, 0};
    case StatusColor::Green:
        return {0, 255, 0};
    case StatusColor::LightBlue:
        return LightBlue;
    default:
        return Qt::white;
    }
}

QLabel* plainLabel(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QFrame* line(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(geometry);
    return f;
}

const char* const StyleSheet = R"(
#frmStudyMain { background-color: black; }
#picPanel { background-color: rgb(22, 27, 38); border: 1px solid rgb(58, 68, 90); border-radius: 6px; }
#picCard { background-color: rgb(236, 240, 246); border: 1px solid rgb(150, 160, 180); border-radius: 8px; }
#picCardBox0, #picCardBox1 { background: transparent; border: none; }
#lblTitle { color: rgb(200, 205, 215); }
#LBLCard0 { color: black; background: transparent; }
#LBLCard1 { color: rgb(0, 128, 0); background: transparent; }
#lblPronun { color: rgb(0, 128, 128); background: transparent; }
#linSeparator, #linAnswer { background-color: rgb(160, 170, 190); border: none; }
#TXTTrans { background-color: white; color: black; border: none; padding: 0 4px; }
#TXTTrans:disabled { color: rgb(60, 60, 60); }
#txtComments { background-color: rgb(222, 222, 222); color: black; border: none; border-radius: 4px; }
#picKeys { background: transparent; border: none; }
#picKeys QPushButton { background-color: rgb(236, 240, 246); color: black;
                       border: 1px solid rgb(110, 120, 140); border-radius: 3px; padding: 0; }
#picKeys QPushButton:hover { background-color: white; }
#picKeys QPushButton:pressed { background-color: rgb(190, 205, 230); }
#lblGauge0 { color: rgb(255, 128, 0); }
#lblGauge1 { color: rgb(128, 128, 255); }
#lblGauge2 { color: rgb(0, 192, 0); }
#lblStatus { color: white; }
#picButtonHelp { background-color: rgb(22, 27, 38); border: 1px solid rgb(58, 68, 90); border-radius: 4px; }
#picButtonHelp QLabel { color: rgb(215, 220, 230); }
#fraHints { background-color: rgb(18, 38, 96); border: 1px solid rgb(90, 120, 190); border-radius: 8px; }
#lblHintsTitle { color: white; }
#txtHints { background-color: white; color: black; border: none; border-radius: 4px; }
)";

} // namespace

StudyPicture::StudyPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

StudyPicture::~StudyPicture() = default;

void StudyPicture::setPicture(const QString& name)
{
    if (name == name_)
        return;
    name_ = name;
    renderer_.reset();
    if (!name.isEmpty())
        renderer_ = std::make_unique<QSvgRenderer>(QStringLiteral(":/images/") + name);
    update();
}

void StudyPicture::paintEvent(QPaintEvent*)
{
    if (!renderer_ || !renderer_->isValid())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QSizeF size = renderer_->defaultSize();
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                        size);
    renderer_->render(&p, target);
}

frmStudyMain::frmStudyMain(StudyMode mode, QWidget* parent)
    : QDialog(parent), mode_(mode), session_(mode, *this)
{
    setObjectName(QStringLiteral("frmStudyMain"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowState(Qt::WindowFullScreen);
    // Without a window manager the state alone leaves the window small.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    setWindowTitle(prog().ProgramTitle());
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QString::fromLatin1(StyleSheet));
    prog().ComposeState = 0;

    Controls_Build();

    TimerStudy = new QTimer(this);
    TimerStudy->setInterval(1000);
    connect(TimerStudy, &QTimer::timeout, this, [this] { session_.TimerStudy_Timer(); });
    TimerRemark = new QTimer(this);
    TimerRemark->setInterval(600);
    connect(TimerRemark, &QTimer::timeout, this, [this] { session_.TimerRemark_Timer(); });

    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

frmStudyMain::~frmStudyMain() = default;

void frmStudyMain::Controls_Build()
{
    picPanel = new QFrame(this);
    picPanel->setObjectName(QStringLiteral("picPanel"));
    picPanel->resize(twSize(PanelWidth, PanelHeight));

    lblTitle = plainLabel(this, QStringLiteral("lblTitle"));
    QFont titleFont(QStringLiteral("Arial"), 10);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);

    Card_Build();
    Keys_Build();
    Gauges_Build();

    lblStatus = plainLabel(picPanel, QStringLiteral("lblStatus"));
    lblStatus->setGeometry(twRect(CardLeft, CardTop + CardHeight + 120, CardWidth, 1080));
    lblStatus->setAlignment(Qt::AlignCenter);
    lblStatus->setWordWrap(true);
    QFont statusFont(QStringLiteral("Arial"), 12);
    statusFont.setBold(true);
    lblStatus->setFont(statusFont);

    KeyHelp_Build();
    Hints_Build();
    TXTTrans_Name();
}

void frmStudyMain::Card_Build()
{
    picCard = new QFrame(picPanel);
    picCard->setObjectName(QStringLiteral("picCard"));
    picCard->setGeometry(twRect(CardLeft, CardTop, CardWidth, CardHeight));

    QFont cardFont(QStringLiteral("Arial"));
    cardFont.setPointSizeF(14.25);
    for (int i = 0; i < 2; ++i) {
        picCardBox[i] = new QFrame(picCard);
        picCardBox[i]->setObjectName(QStringLiteral("picCardBox%1").arg(i));
        picCardBox[i]->setGeometry(twRect(CardInner, BoxTop[i], BoxWidth, BoxHeight[i]));
        LBLCard[i] = plainLabel(picCardBox[i], QStringLiteral("LBLCard%1").arg(i));
        LBLCard[i]->setWordWrap(true);
        LBLCard[i]->setAlignment(Qt::AlignCenter);
        LBLCard[i]->setFont(cardFont);
        LBLCard[i]->setGeometry(0, 0, picCardBox[i]->width() - tw(ScrollWidth),
                                picCardBox[i]->height());
        VScroll[i] = new QScrollBar(Qt::Vertical, picCardBox[i]);
        VScroll[i]->setGeometry(picCardBox[i]->width() - tw(ScrollWidth), 0, tw(ScrollWidth),
                                picCardBox[i]->height());
        VScroll[i]->setFocusPolicy(Qt::NoFocus);
        VScroll[i]->hide();
        connect(VScroll[i], &QScrollBar::valueChanged, this,
                [this, i](int value) { VScroll_Change(i, value); });
    }

    const int innerWidth = CardWidth - 2 * CardInner;
    linSeparator =
        line(picCard, QStringLiteral("linSeparator"), twRect(CardInner, 1560, innerWidth, 15));

    lblPronun = plainLabel(picCard, QStringLiteral("lblPronun"));
    // Under the answer and centred on the same width, beside the answer's scroll bar.
    lblPronun->setGeometry(twRect(CardInner, 2610, BoxWidth - ScrollWidth, 420));
    lblPronun->setAlignment(Qt::AlignCenter);

    linAnswer = line(picCard, QStringLiteral("linAnswer"), twRect(CardInner, 3150, innerWidth, 15));

    TXTTrans = new QLineEdit(picCard);
    TXTTrans->setObjectName(QStringLiteral("TXTTrans"));
    TXTTrans->setGeometry(twRect(CardInner, 3270, innerWidth - 720, 480));
    TXTTrans->setFrame(false);
    TXTTrans->setFont(cardFont);

    imgResult = new StudyPicture(picCard);
    imgResult->setObjectName(QStringLiteral("imgResult"));
    imgResult->setGeometry(twRect(CardWidth - CardInner - 540, 3240, 540, 540));
    imgResult->hide();

    imgRepeat = new StudyPicture(picCard);
    imgRepeat->setObjectName(QStringLiteral("imgRepeat"));
    imgRepeat->setGeometry(twRect(CardWidth - 600, 90, 480, 480));
    imgRepeat->setPicture(QStringLiteral("study_repeat.svg"));
    imgRepeat->setAccessibleName(Caption_Plain(LangText(117)));
    imgRepeat->setToolTip(Caption_Plain(LangText(117)));
    imgRepeat->hide();

    imgComments = new StudyPicture(picCard);
    imgComments->setObjectName(QStringLiteral("imgComments"));
    imgComments->setGeometry(twRect(CardInner, 3960, 480, 480));
    imgComments->setPicture(QStringLiteral("study_comments.svg"));
    imgComments->setAccessibleName(Caption_Plain(LangText(250)));
    imgComments->hide();

    txtComments = new QPlainTextEdit(picCard);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    txtComments->setGeometry(twRect(CardInner + 600, 3900, innerWidth - 600, 1440));
    txtComments->setReadOnly(true);
    txtComments->setFocusPolicy(Qt::NoFocus);
    txtComments->setAccessibleName(Caption_Plain(LangText(250)));
    txtComments->hide();
}

void frmStudyMain::Keys_Build()
{
    picKeys = new QFrame(picPanel);
    picKeys->setObjectName(QStringLiteral("picKeys"));
    const int rows = (SpecialCharCount + KeyColumns - 1) / KeyColumns;
    picKeys->setGeometry(twRect(120, CardTop, KeyColumns * KeySize, rows * KeySize));
    QFont keyFont(QStringLiteral("Arial"), 9);
    keyFont.setBold(true);
    for (int i = 0; i < SpecialCharCount; ++i) {
        auto* b = new QPushButton(QString(Keys_SpecialChar(i)), picKeys);
        b->setGeometry(
            twRect((i % KeyColumns) * KeySize, (i / KeyColumns) * KeySize, KeySize, KeySize));
        b->setFont(keyFont);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        b->setAccessibleName(b->text());
        connect(b, &QPushButton::clicked, this, [this, i] { cmdKeys_Click(i); });
        cmdKeys[i] = b;
    }
    picKeys->hide();
}

void frmStudyMain::Gauges_Build()
{
    const QFont captionFont = gaugeCaptionFont();
    const std::array<QColor, 3> fore{QColor(255, 128, 0), QColor(128, 128, 255), QColor(0, 192, 0)};
    const std::array<QColor, 3> back{QColor(64, 64, 64), QColor(64, 64, 64), QColor(255, 0, 0)};
    for (int i = 0; i < 3; ++i) {
        const int top = 4260 + i * 720;
        lblGauge[i] = plainLabel(picPanel, QStringLiteral("lblGauge%1").arg(i));
        lblGauge[i]->setGeometry(twRect(120, top, 2700, 255));
        lblGauge[i]->setFont(captionFont);
        Gauge[i] = new GaugeStrip(picPanel);
        Gauge[i]->setObjectName(QStringLiteral("Gauge%1").arg(i));
        Gauge[i]->setGeometry(twRect(120, top + 285, 2700, 300));
        Gauge[i]->setForeColor(fore[i]);
        Gauge[i]->setBackColor(back[i]);
        lblGauge[i]->setBuddy(Gauge[i]);
    }
}

void frmStudyMain::KeyHelp_Build()
{
    picButtonHelp = new QFrame(this);
    picButtonHelp->setObjectName(QStringLiteral("picButtonHelp"));
    picButtonHelp->resize(twSize(PanelWidth, KeyHelpHeight));
    const std::array<QString, 4> pictures{
        QStringLiteral("key_enter.svg"), QStringLiteral("key_esc.svg"),
        QStringLiteral("key_f1.svg"), QStringLiteral("key_f2.svg")};
    const std::array<QString, 4> keys{QStringLiteral("Enter"), QStringLiteral("Esc"),
                                      QStringLiteral("F1"), QStringLiteral("F2")};
    const int itemWidth = PanelWidth / 4;
    QFont helpFont(QStringLiteral("Arial"), 8);
    for (int i = 0; i < 4; ++i) {
        imgKeyHelp[i] = new StudyPicture(picButtonHelp);
        imgKeyHelp[i]->setObjectName(QStringLiteral("imgKeyHelp%1").arg(i));
        imgKeyHelp[i]->setGeometry(twRect(i * itemWidth + 90, (KeyHelpHeight - 360) / 2, 600, 360));
        imgKeyHelp[i]->setPicture(pictures[i]);
        imgKeyHelp[i]->setAccessibleName(keys[i]);
        lblKeyHelp[i] = plainLabel(picButtonHelp, QStringLiteral("lblKeyHelp%1").arg(i));
        lblKeyHelp[i]->setGeometry(
            twRect(i * itemWidth + 780, 30, itemWidth - 840, KeyHelpHeight - 60));
        lblKeyHelp[i]->setFont(helpFont);
        lblKeyHelp[i]->setWordWrap(true);
        lblKeyHelp[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void frmStudyMain::Hints_Build()
{
    // These three texts are the program's own and come from no language pack.
    fraHints = new QFrame(picPanel);
    fraHints->setObjectName(QStringLiteral("fraHints"));
    fraHints->setGeometry(picCard->geometry());
    lblHintsTitle = plainLabel(fraHints, QStringLiteral("lblHintsTitle"));
    lblHintsTitle->setText(QStringLiteral("Benutzerhinweise zur aktuellen Lektion"));
    QFont titleFont(QStringLiteral("Arial"), 12);
    titleFont.setBold(true);
    lblHintsTitle->setFont(titleFont);
    lblHintsTitle->setGeometry(twRect(240, 180, CardWidth - 480, 360));
    txtHints = new QPlainTextEdit(fraHints);
    txtHints->setObjectName(QStringLiteral("txtHints"));
    txtHints->setReadOnly(true);
    txtHints->setFont(QFont(QStringLiteral("Arial"), 11));
    txtHints->setGeometry(twRect(240, 660, CardWidth - 480, CardHeight - 1620));
    txtHints->setAccessibleName(lblHintsTitle->text());
    lblHintsTitle->setBuddy(txtHints);
    cmdHintsStart = new QPushButton(QStringLiteral("&Starten"), fraHints);
    cmdHintsStart->setObjectName(QStringLiteral("cmdHintsStart"));
    cmdHintsStart->setToolTip(QStringLiteral("Startet die Abfrage"));
    cmdHintsStart->setAccessibleName(QStringLiteral("Starten"));
    cmdHintsStart->setGeometry(twRect((CardWidth - 1800) / 2, CardHeight - 780, 1800, 450));
    cmdHintsStart->setDefault(true);
    connect(cmdHintsStart, &QPushButton::clicked, this, [this] { cmdHintsStart_Click(); });
    fraHints->hide();
}

void frmStudyMain::Layout_Reset()
{
    const StudySettings& s = studyState().studySettings;
    const UserRecord user = Study_User();
    const bool test = mode_ == StudyMode::Test;

    lblTitle->setText(Study_Title(s.UnitPath));
    lblTitle->adjustSize();
    // The title is the window's name to a screen reader: the page and the unit.
    setWindowTitle(LangText(test ? 100 : 150) + QStringLiteral(" - ") + lblTitle->text());
    picButtonHelp->setVisible(user.ButtonHelpActive == 1);

    lblGauge[0]->setText(LangText(340));
    lblGauge[1]->setText(LangText(341));
    lblGauge[2]->setText(LangText(342));
    for (QLabel* caption : lblGauge) {
        caption->setFont(gaugeCaptionFont());
        Caption_Fit(caption);
    }
    const bool timeBar = Study_TimeBarShown(s);
    lblGauge[0]->setVisible(timeBar);
    Gauge[0]->setVisible(timeBar);
    Gauge[0]->setValue(0);
    lblGauge[2]->setVisible(test);
    Gauge[2]->setVisible(test);

    // A learn run has no hint and no keyboard; the speech key takes the hint's place
    // while an engine is there to speak.
    const int speechText = prog().speech().available() ? 1083 : 0;
    const std::array<int, 4> help =
        test ? std::array<int, 4>{300, 302, 301, 303} : std::array<int, 4>{304, 305, speechText, 0};
    imgKeyHelp[2]->setPicture(test ? QStringLiteral("key_f1.svg") : QStringLiteral("key_f4.svg"));
    imgKeyHelp[2]->setAccessibleName(test ? QStringLiteral("F1") : QStringLiteral("F4"));
    for (int i = 0; i < 4; ++i) {
        lblKeyHelp[i]->setText(help[i] ? LangText(help[i]) : QString());
        lblKeyHelp[i]->setVisible(help[i] != 0);
        imgKeyHelp[i]->setVisible(help[i] != 0);
        imgKeyHelp[i]->setToolTip(lblKeyHelp[i]->text());
    }

    for (int i = 0; i < SpecialCharCount; ++i) {
        cmdKeys[i]->setToolTip(Keys_SpecialCharToolTip(i));
        cmdKeys[i]->setAccessibleDescription(cmdKeys[i]->toolTip());
    }
    KeysTableIsLoaded = false;
    picKeys->hide();

    TXTTrans->setVisible(test);
    linAnswer->setVisible(test);
    lblStatus->setVisible(test);
    lblPronun->setVisible(test);
    fraHints->hide();
    Status_Clear();
}

void frmStudyMain::Form_Activate()
{
    Form_Resize();
    if (started_)
        return;
    started_ = true;
    Layout_Reset();
    Form_Resize();
    session_.Study_Start();
}

void frmStudyMain::Form_Resize()
{
    picPanel->move((width() - picPanel->width()) / 2, (height() - picPanel->height()) / 2);
    lblTitle->move(width() - tw(60) - lblTitle->width(), tw(60));
    picButtonHelp->move(picPanel->x(), picPanel->y() + picPanel->height() + tw(KeyHelpGap));
}

bool frmStudyMain::Form_KeyDown(QKeyEvent* event, QObject* target)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!fraHints->isHidden())
            cmdHintsStart->click();
        else
            session_.Key_Enter();
        return true;
    case Qt::Key_Escape:
        session_.Key_Escape();
        return true;
    case Qt::Key_F1:
        session_.Key_Help();
        return true;
    case Qt::Key_F2:
        session_.Key_Keyboard();
        return true;
    default:
        break;
    }
    if (const QuestionEntry* card = session_.Card_Current();
        card && SpeechKey_Handle(event->key(), event->modifiers(), card->Foreign, card->Native))
        return true;
    if (target != TXTTrans || !TXTTrans->isEnabled())
        return false;
    const ComposeInput composed =
        Keys_ComposeKeyPress(event->key(), event->modifiers(), event->text());
    if (composed.Replace) {
        if (!composed.Text.isEmpty())
            TXTTrans->insert(composed.Text);
        return true;
    }
    // Entry texts never hold a double quote; it is typed as an apostrophe.
    if (event->text() == QStringLiteral("\"")) {
        TXTTrans->insert(QStringLiteral("'"));
        return true;
    }
    return false;
}

void frmStudyMain::cmdKeys_Click(int index)
{
    if (!TXTTrans->isEnabled() || TXTTrans->isHidden())
        return;
    TXTTrans->insert(QString(Keys_SpecialChar(index)));
    TXTTrans->setFocus();
}

void frmStudyMain::cmdHintsStart_Click() { session_.Hints_Done(); }

void frmStudyMain::VScroll_Change(int index, int value)
{
    LBLCard[index]->move(0, -tw(50 * value));
}

bool frmStudyMain::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return Form_KeyDown(static_cast<QKeyEvent*>(event), watched);
    return QDialog::eventFilter(watched, event);
}

void frmStudyMain::keyPressEvent(QKeyEvent* event)
{
    // Not QDialog's: Esc and Enter belong to the run, never to the dialog's own close.
    if (!Form_KeyDown(event, this))
        QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

void frmStudyMain::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Starting after the show lets a first message box stand over the visible window.
    // (The timer Qt makes for a single shot is its own to delete.)
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

void frmStudyMain::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        Form_Activate();
}

void frmStudyMain::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

void frmStudyMain::closeEvent(QCloseEvent* event)
{
    if (closing_ || !started_) {
        QDialog::closeEvent(event);
        return;
    }
    // Closing from outside is quitting: the same question as Esc.
    event->ignore();
    session_.Key_Escape();
}

void frmStudyMain::reject()
{
    if (closing_ || !started_) {
        QDialog::reject();
        return;
    }
    session_.Key_Escape();
}

void frmStudyMain::Study_ClearScreen()
{
    const StudySettings& s = studyState().studySettings;
    imgResult->hide();
    imgResult->setPicture(QString());
    LBLCard_SetText(0, QString());
    LBLCard_SetText(1, QString());
    lblPronun->clear();
    if (mode_ == StudyMode::Learn)
        lblPronun->hide();
    picKeys->setVisible(mode_ == StudyMode::Test && KeysTableIsLoaded);
    TXTTrans->clear();
    TXTTrans->setEnabled(true);
    txtComments->clear();
    txtComments->hide();
    imgComments->hide();
    if (s.TimeLimit > 0) {
        lblGauge[0]->setVisible(s.ShowTimeBar);
        Gauge[0]->setVisible(s.ShowTimeBar);
        Gauge[0]->setValue(0);
    }
    Status_Clear();
    remarkShown_ = false;
}

void frmStudyMain::LBLCard_SetText(int index, const QString& text)
{
    QLabel* label = LBLCard[index];
    QFrame* box = picCardBox[index];
    QScrollBar* bar = VScroll[index];
    label->setText(text);
    const int labelWidth = box->width() - tw(ScrollWidth);
    const int labelHeight = text.isEmpty() ? 0 : label->heightForWidth(labelWidth);
    const int scrollMax = LBLCard_ScrollMax(labelHeight * 15, BoxHeight[index]);
    {
        const QSignalBlocker blocker(bar);
        bar->setRange(0, scrollMax);
        bar->setValue(0);
    }
    bar->setVisible(scrollMax > 0);
    if (scrollMax > 0) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(0, 0, labelWidth, labelHeight);
    } else {
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(0, 0, labelWidth, box->height());
    }
}

void frmStudyMain::Pronun_Show(const QString& text)
{
    lblPronun->setText(text);
    if (mode_ == StudyMode::Learn)
        lblPronun->setVisible(!text.isEmpty());
}

void frmStudyMain::Notes_Show(const QString& text)
{
    txtComments->setPlainText(text);
    const bool shown = !text.trimmed().isEmpty();
    txtComments->setVisible(shown);
    imgComments->setVisible(shown);
}

void frmStudyMain::Outcome_Show(bool allRight, const QString& outcome, const QString& answerBoxText)
{
    TXTTrans->setText(answerBoxText);
    TXTTrans->setCursorPosition(0);
    TXTTrans->setEnabled(false);
    picKeys->hide();
    imgResult->setPicture(allRight ? QStringLiteral("study_right.svg")
                                   : QStringLiteral("study_wrong.svg"));
    imgResult->setAccessibleName(outcome);
    imgResult->show();
    setFocus();
}

QString frmStudyMain::TXTTrans_Text() const { return TXTTrans->text(); }

void frmStudyMain::TXTTrans_Focus() { TXTTrans->setFocus(); }

void frmStudyMain::Status_PrintOut(const QString& msg, int fontType, int msgColor)
{
    QFont f;
    if (fontType >= StatusFont::Foreign && fontType <= StatusFont::Comments) {
        f = fontOf(Study_User().Fonts[fontType - 1], 2);
    } else {
        f = prog().DefaultFont;
        f.setPointSizeF(f.pointSizeF() + 2);
    }
    lblStatus->setFont(f);
    lblStatus->setStyleSheet(colourCss(statusColour(msgColor)));
    lblStatus->setText(msg);
    TXTTrans_Name();
    remarkShown_ = fontType == StatusFont::Comments;
    lblStatus->repaint();
}

void frmStudyMain::Status_Clear()
{
    lblStatus->clear();
    TXTTrans_Name();
}

void frmStudyMain::TXTTrans_Name()
{
    // The answer box is named by what the status line asks for at the moment.
    const QString asked = lblStatus->text();
    TXTTrans->setAccessibleName(asked.isEmpty() ? LangText(344) : asked);
}

void frmStudyMain::Status_Blink(bool white)
{
    // A hint written over the remark keeps its own look.
    if (!remarkShown_)
        return;
    const FontDescription comments = Study_User().Fonts[3];
    QFont f = fontOf(comments, 2);
    f.setBold(white ? !comments.Bold : comments.Bold);
    lblStatus->setFont(f);
    lblStatus->setStyleSheet(colourCss(white ? QColor(Qt::white) : LightBlue));
}

void frmStudyMain::Stats_Show(const StudyStats& stats)
{
    lblGauge[1]->setText(stats.ProgressCaption);
    Gauge[1]->setValue(stats.Progress);
    lblGauge[2]->setText(stats.SuccessCaption);
    // Counts of two and more digits make the captions longer than their place.
    Caption_Fit(lblGauge[1]);
    Caption_Fit(lblGauge[2]);
    Gauge[2]->setValue(stats.Success);
}

void frmStudyMain::TimeGauge_Set(int value) { Gauge[0]->setValue(value); }

void frmStudyMain::Timer_Start(StudyTimer timer)
{
    (timer == StudyTimer::Time ? TimerStudy : TimerRemark)->start();
}

void frmStudyMain::Timer_Stop(StudyTimer timer)
{
    (timer == StudyTimer::Time ? TimerStudy : TimerRemark)->stop();
}

bool frmStudyMain::Timer_IsActive(StudyTimer timer) const
{
    return (timer == StudyTimer::Time ? TimerStudy : TimerRemark)->isActive();
}

void frmStudyMain::RepeatMarker_Show(bool visible) { imgRepeat->setVisible(visible); }

void frmStudyMain::Settings_SetFont()
{
    const UserRecord user = Study_User();
    const int bigger = user.BiggerFont;
    const bool nativeAsked = studyState().studySettings.Direction == 0;
    const QFont questionFont = fontOf(user.Fonts[nativeAsked ? 1 : 0], bigger);
    const QFont answerFont = fontOf(user.Fonts[nativeAsked ? 0 : 1], bigger);
    LBLCard[0]->setFont(questionFont);
    LBLCard[1]->setFont(answerFont);
    // The scroll bars are named after the language of the side they scroll.
    VScroll[0]->setAccessibleName(LangText(nativeAsked ? 248 : 247));
    VScroll[1]->setAccessibleName(LangText(nativeAsked ? 247 : 248));
    TXTTrans->setFont(answerFont);
    lblPronun->setFont(fontOf(user.Fonts[2], bigger));
    txtComments->setFont(fontOf(user.Fonts[3], 0));
}

void frmStudyMain::Hints_Show(const QString& hints)
{
    txtHints->setPlainText(hints);
    fraHints->show();
    fraHints->raise();
    TXTTrans->setEnabled(false);
    cmdHintsStart->setFocus();
}

void frmStudyMain::Hints_Hide()
{
    fraHints->hide();
    TXTTrans->setEnabled(true);
}

void frmStudyMain::Keys_Toggle()
{
    KeysTableIsLoaded = !KeysTableIsLoaded;
    picKeys->setVisible(KeysTableIsLoaded);
    TXTTrans->setFocus();
}

void frmStudyMain::Run_Close()
{
    closing_ = true;
    TimerStudy->stop();
    TimerRemark->stop();
    done(QDialog::Accepted);
}

void frmStudyMain::Run_Finish()
{
    // The result view stands over the card; the key help no longer applies.
    picButtonHelp->hide();
    const bool nextUnit = Result_ShowTest(session_.run(), this);
    if (!nextUnit) {
        Run_Close();
        return;
    }
    Layout_Reset();
    Form_Resize();
    session_.Study_Start();
}

void StudyWindow_Show(bool test, QWidget* parent)
{
    frmStudyMain window(test ? StudyMode::Test : StudyMode::Learn, parent);
    prog().ui().showModal(&window);
}
