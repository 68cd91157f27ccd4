#include "study/frm_result.h"

#include "frame/clock.h"
#include "frame/date_format.h"
#include "frame/forms.h"
#include "frame/gauge_strip.h"
#include "frame/interaction.h"
#include "frame/program.h"
#include "frame/twips.h"
#include "study/study_state.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {

const QColor kDarkBlue(0, 0, 128);
const QColor kMarkColour(255, 255, 128);

QFont arial(double points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// White (or the given colour) on dark blue, set on the control itself: a palette handed
// down from the view is lost under the study window's style sheet.
void paintOnBlue(QWidget* w, const QColor& text = Qt::white)
{
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, kDarkBlue);
    palette.setColor(QPalette::WindowText, text);
    w->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const QRect& geometry, const QFont& font,
                  Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(alignment);
    paintOnBlue(label);
    return label;
}

// "Learning Success (unit)" on the frame's edge; a unit too long for it loses its
// beginning, as long unit texts do elsewhere, and the whole title becomes the tooltip.
void setResultTitle(QGroupBox* box, const QString& unitText)
{
    const QString caption = LangText(751) + QStringLiteral(" (");
    const QString whole = caption + unitText + QLatin1Char(')');
    const QFontMetrics metrics(box->font());
    // The title stands between the frame's rounded corners.
    const int room = box->width() - 24;
    QString title = whole;
    if (metrics.horizontalAdvance(whole) > room)
        title = caption +
                metrics.elidedText(unitText, Qt::ElideLeft,
                                   room - metrics.horizontalAdvance(caption + QLatin1Char(')'))) +
                QLatin1Char(')');
    box->setTitle(title);
    box->setToolTip(title == whole ? QString() : whole);
}

} // namespace

TrendPicture::TrendPicture(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TrendPicture::setDrawing(const TrendDrawing& drawing)
{
    drawing_ = drawing;
    update();
}

void TrendPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    p.setRenderHint(QPainter::Antialiasing);
    p.scale(width() / double(TrendAreaWidth), height() / double(TrendAreaHeight));
    // Line widths are pixels whatever the scale.
    QPen black(Qt::black, 2);
    black.setCosmetic(true);
    QPen red(QColor(255, 0, 0), 1);
    red.setCosmetic(true);

    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(140); // twips: about 7 points
    p.setFont(font);
    const auto print = [&p](const TrendLabel& label) {
        p.drawText(QRect(label.pos, QSize(1200, TrendTextHeight)), Qt::AlignLeft | Qt::AlignVCenter,
                   label.text);
    };

    p.setPen(black);
    for (const QLine& segment : drawing_.segments)
        p.drawLine(segment);
    for (const TrendLabel& label : drawing_.dates)
        print(label);
    for (const TrendLabel& label : drawing_.scale)
        print(label);
    if (drawing_.averageLine) {
        p.setPen(red);
        p.drawLine(*drawing_.averageLine);
        if (drawing_.averageLabel)
            print(*drawing_.averageLabel);
    }
}

frmResult::frmResult(Tag role, QWidget* parent) : QDialog(parent), tag(role)
{
    setObjectName(QStringLiteral("frmResult"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twSize(6030, 4845));
    paintOnBlue(this);
    setAutoFillBackground(true);

    fraResult = new QGroupBox(this);
    fraResult->setObjectName(QStringLiteral("fraResult"));
    fraResult->setGeometry(twRect(120, 60, 5790, 1710));
    paintOnBlue(fraResult);
    for (int i = 0; i < 3; ++i) {
        const int top = 330 + 285 * i;
        lblCaption[i] = makeLabel(fraResult, twRect(240, top, 1200, 255), arial(9, false),
                                  Qt::AlignLeft | Qt::AlignVCenter);
        lblValue[i] = makeLabel(fraResult, twRect(1440, top, 2160, 255), arial(9, true),
                                Qt::AlignLeft | Qt::AlignVCenter);
        lblValue[i]->setObjectName(QStringLiteral("lblValue%1").arg(i));
        // The value speaks its own text; its caption labels it.
        lblCaption[i]->setBuddy(lblValue[i]);
    }
    paintOnBlue(lblValue[2], kMarkColour);

    lblPercent =
        makeLabel(fraResult, twRect(3720, 300, 1830, 540), arial(20, true), Qt::AlignCenter);
    lblPercent->setObjectName(QStringLiteral("lblPercent"));
    lblDate = makeLabel(fraResult, twRect(3720, 870, 1830, 255), arial(9, false), Qt::AlignCenter);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    ggResult = new GaugeStrip(fraResult);
    ggResult->setObjectName(QStringLiteral("ggResult"));
    ggResult->setGeometry(twRect(240, 1260, 5310, 300));
    ggResult->setBackColor(QColor(192, 0, 0));
    ggResult->setForeColor(QColor(0, 255, 0));
    // The percentage stands beside the gauge in large type.
    ggResult->setShowText(false);

    fraTendency = new QGroupBox(this);
    fraTendency->setObjectName(QStringLiteral("fraTendency"));
    fraTendency->setGeometry(twRect(120, 1860, 5790, 2370));
    paintOnBlue(fraTendency);
    picTendency = new TrendPicture(fraTendency);
    picTendency->setObjectName(QStringLiteral("picTendency"));
    picTendency->setGeometry(twRect(120, 270, TrendAreaWidth, TrendAreaHeight));

    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setGeometry(twRect(4530, 4350, 1380, 375));
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

bool frmResult::GUI_Initialize()
{
    DateNow = DateTime_Stored(prog().clock().now());
    Form_Centre(this);
    setWindowTitle(LangText(tag == Tag::Overview ? 574 : 750));
    // The gauge is named by its frame's title, which later gets the unit's name.
    fraResult->setTitle(LangText(751));
    fraTendency->setTitle(LangText(755));
    for (int i = 0; i < 3; ++i)
        lblCaption[i]->setText(LangText(752 + i));
    picTendency->setAccessibleName(LangText(755));
    cmdClose->setText(LangText(756));
    cmdClose->setAccessibleName(Caption_Plain(LangText(756)));

    if (tag == Tag::Test) {
        GUI_PrintResults();
        return true;
    }
    if (tag == Tag::Overview)
        return GUI_PrintResultsWithoutSavingNew();
    return true;
}

void frmResult::GUI_PrintResults()
{
    if (!run_)
        return;
    const StudySettings& s = studyState().studySettings;
    setResultTitle(fraResult, Result_UnitText(s.UnitPath));
    const int percent = Result_Percent(run_->State.CorrectCount, run_->State.Total);
    lblValue[0]->setText(QString::number(run_->State.Total));
    lblValue[1]->setText(QString::number(run_->State.CorrectCount));
    lblValue[2]->setText(LangText(Result_MarkTextNumber(percent)));
    ggResult->setValue(percent);
    lblPercent->setText(QString::number(percent) + QLatin1Char('%'));
    lblDate->setText(Date_Format(DateNow, DateKind::DateTime));
    picTendency->setDrawing(GUI_Tendencies_GetAndSaveNew(s.UnitPath, percent, DateNow));
}

bool frmResult::GUI_PrintResultsWithoutSavingNew()
{
    const std::optional<ResultOverview> overview = ::GUI_PrintResultsWithoutSavingNew(unitKey_);
    if (!overview) {
        hide();
        prog().ui().message(LangText(757), MsgIcon::Warning, MsgButtons::Ok);
        closed_ = true;
        done(QDialog::Rejected);
        return false;
    }
    setResultTitle(fraResult, overview->unitText);
    for (int i = 0; i < 3; ++i) {
        lblCaption[i]->hide();
        lblValue[i]->hide();
    }
    ggResult->setValue(overview->percent);
    lblPercent->setText(QString::number(overview->percent) + QLatin1Char('%'));
    lblDate->setText(overview->dateText);
    picTendency->setDrawing(overview->trend);
    return true;
}

void frmResult::cmdClose_Click()
{
    if (closed_)
        return;
    if (tag == Tag::Test) {
        closed_ = true;
        hide();
        nextUnit_ = run_ && Result_CloseTest(*run_) == ResultCloseStep::NextUnit;
        done(nextUnit_ ? QDialog::Accepted : QDialog::Rejected);
    } else if (tag == Tag::Overview) {
        closed_ = true;
        done(QDialog::Rejected);
    }
}

void frmResult::reject() { cmdClose_Click(); }

bool Result_ShowTest(const StudyRun& run, QWidget* parent)
{
    frmResult view(frmResult::Tag::Test, parent);
    view.setRun(&run);
    view.GUI_Initialize();
    prog().ui().showModal(&view);
    return view.nextUnitLoaded();
}

void Result_ShowOverview(const QString& unitKey, QWidget* parent)
{
    frmResult view(frmResult::Tag::Overview, parent);
    view.setUnitKey(unitKey);
    if (view.GUI_Initialize())
        prog().ui().showModal(&view);
}
