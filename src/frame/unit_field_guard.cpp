#include "frame/unit_field_guard.h"

#include "frame/typed_text.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

void emptySystemClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear(QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->clear(QClipboard::Selection);
}

bool readOnly(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(box))
        return text->isReadOnly();
    return true;
}

} // namespace

UnitFieldGuard::UnitFieldGuard(QWidget* box) : QObject(box), box_(box)
{
    box->installEventFilter(this);
    box->setAcceptDrops(false);
}

void UnitFieldGuard::install(QLineEdit* box) { new UnitFieldGuard(box); }

void UnitFieldGuard::install(QPlainTextEdit* box, int maxLength)
{
    auto* guard = new UnitFieldGuard(box);
    // Mouse presses reach the viewport, not the box.
    box->viewport()->installEventFilter(guard);
    box->viewport()->setAcceptDrops(false);
    if (maxLength <= 0)
        return;
    connect(box, &QPlainTextEdit::textChanged, guard, [box, maxLength] {
        const QString text = box->toPlainText();
        if (text.size() <= maxLength)
            return;
        const QSignalBlocker block(box);
        box->setPlainText(text.left(maxLength));
        box->moveCursor(QTextCursor::End);
    });
}

bool UnitFieldGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (readOnly(box_))
        return QObject::eventFilter(watched, event);
    if (type == QEvent::FocusIn || type == QEvent::MouseButtonPress ||
        type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress)
        emptySystemClipboard();
    if (type != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    const TypedText typed = TypedText_UnitField(text);
    if (!typed.accepted)
        return true;
    if (typed.text == text)
        return false;
    if (auto* line = qobject_cast<QLineEdit*>(box_))
        line->insert(typed.text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(box_))
        plain->insertPlainText(typed.text);
    return true;
}
