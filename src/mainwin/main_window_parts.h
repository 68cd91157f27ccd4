#pragma once
// The painted pieces of the main window: the mode buttons, the mode pages and the
// background picture.

#include <QAbstractButton>
#include <QFont>
#include <QFrame>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

class QColor;
class QLabel;
class QSvgRenderer;

// Arial at a point size, as the main window's texts are set.
QFont MainWindow_Arial(qreal points, bool bold = false);
// A plain-text label of the main window in a font and colour.
QLabel* MainWindow_Label(QWidget* parent, const QFont& font, const QColor& colour,
                         Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// A picture button of the mode column. It reports the mouse press and release itself,
// because the press disables the button and a disabled widget gets no release.
class ModeButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Picture { Normal = 0, Pressed = 1, Selected = 2 };

    // iconResource: the symbol drawn on each of the three frames.
    ModeButton(int index, const QString& iconResource, QWidget* parent = nullptr);
    ~ModeButton() override;

    int index() const { return index_; }
    Picture picture() const { return picture_; }
    void showPicture(Picture picture);

signals:
    void mouseDown(int index);
    void mouseUp(int index);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int index_;
    Picture picture_ = Picture::Normal;
    bool held_ = false;
    std::array<std::unique_ptr<QSvgRenderer>, 3> frames_;
    std::unique_ptr<QSvgRenderer> icon_;
};

// One mode page: dark blue, white texts, its caption on the top edge of a thin border.
// Its contents are placed in twips from its top left corner.
class PageFrame : public QFrame {
    Q_OBJECT
public:
    explicit PageFrame(QWidget* parent = nullptr);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }
    const QFont& captionFont() const { return captionFont_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
    QFont captionFont_;
};

// The centred background picture with the white rule between the buttons and the pages.
class BackgroundPicture : public QWidget {
    Q_OBJECT
public:
    explicit BackgroundPicture(QWidget* parent = nullptr);
    ~BackgroundPicture() override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::unique_ptr<QSvgRenderer> picture_;
};
