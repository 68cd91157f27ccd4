#include "mainwin/main_window_parts.h"

#include "frame/twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

ModeButton::ModeButton(int index, const QString& iconResource, QWidget* parent)
    : QAbstractButton(parent), index_(index)
{
    static const char* const frameFiles[3] = {":/images/mode_frame_normal.svg",
                                              ":/images/mode_frame_pressed.svg",
                                              ":/images/mode_frame_selected.svg"};
    for (int i = 0; i < 3; ++i)
        frames_[i] = std::make_unique<QSvgRenderer>(QString::fromLatin1(frameFiles[i]));
    icon_ = std::make_unique<QSvgRenderer>(iconResource);
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab, not taken by a click: the mouse works the buttons as before.
    setFocusPolicy(Qt::TabFocus);
}

ModeButton::~ModeButton() = default;

void ModeButton::showPicture(Picture picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    update();
}

bool ModeButton::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && isEnabled()) {
            held_ = true;
            emit mouseDown(index_);
        }
        return true;
    case QEvent::MouseButtonRelease:
        // Like a captured mouse: the release counts wherever the pointer is.
        if (held_ && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            held_ = false;
            emit mouseUp(index_);
        }
        return true;
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return true;
    case QEvent::KeyPress: {
        // Space is the button's own key; Enter presses it as well.
        const auto* key = static_cast<QKeyEvent*>(e);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier) {
            if (!key->isAutoRepeat())
                click();
            return true;
        }
        return QAbstractButton::event(e);
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        return QAbstractButton::event(e);
    default:
        return QAbstractButton::event(e);
    }
}

void ModeButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(rect());
    frames_[int(picture_)]->render(&p, all);
    if (picture_ == Picture::Pressed) {
        // The symbol sinks a little into the pressed frame.
        const qreal inset = all.width() * 0.03;
        icon_->render(&p, all.adjusted(inset, inset, -inset, -inset).translated(1, 1));
    } else {
        icon_->render(&p, all);
    }
    QStyleOption state;
    state.initFrom(this);
    // Only once the keyboard moved the focus, as the style does for its own buttons: a
    // mouse user sees no frame.
    if ((state.state & QStyle::State_HasFocus) &&
        (state.state & QStyle::State_KeyboardFocusChange)) {
        // A dashed yellow frame inside the picture's edge, seen on the dark background.
        QPen pen(QColor(255, 255, 0), 2, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(all.adjusted(3, 3, -3, -3), 5, 5);
    }
}

PageFrame::PageFrame(QWidget* parent) : QFrame(parent)
{
    // Only the caption is bold; the page's controls keep the window's font.
    captionFont_ = QFont(QStringLiteral("Arial"));
    captionFont_.setPointSizeF(13.5);
    captionFont_.setBold(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
}

void PageFrame::setCaption(const QString& caption)
{
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void PageFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setFont(captionFont_);
    const QFontMetrics fm(captionFont_);
    const int captionLeft = tw(180);
    const int lineY = fm.height() / 2;
    // Only the part inside the border is filled, so the caption stands on its top edge.
    const QRect border = rect().adjusted(0, lineY, -1, -1);
    p.fillRect(border, palette().color(QPalette::Window));
    p.setPen(QColor(140, 170, 235));
    p.drawRect(border);
    const QString text = fm.elidedText(caption_, Qt::ElideRight, width() - 2 * captionLeft);
    const QRect captionRect(captionLeft - tw(60), 0, fm.horizontalAdvance(text) + tw(120),
                            fm.height());
    p.fillRect(captionRect, palette().color(QPalette::Window));
    p.setPen(Qt::white);
    p.drawText(captionRect, Qt::AlignCenter, text);
}

BackgroundPicture::BackgroundPicture(QWidget* parent)
    : QWidget(parent),
      picture_(std::make_unique<QSvgRenderer>(QStringLiteral(":/images/main_background.svg")))
{
}

BackgroundPicture::~BackgroundPicture() = default;

void BackgroundPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    picture_->render(&p, QRectF(rect()));
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(tw(1080), tw(360), tw(1080), tw(8760));
}

QFont MainWindow_Arial(qreal points, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QLabel* MainWindow_Label(QWidget* parent, const QFont& font, const QColor& colour,
                         Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    l->setFont(font);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}
