#pragma once
// Keeps the property boxes of a unit (description, hints) to what the unit file can hold:
// a typed "#" is refused, a double quote becomes an apostrophe, and nothing can be pasted
// or dropped into them, since the clipboard is emptied whenever a box is entered or typed
// into.

#include <QObject>

class QLineEdit;
class QPlainTextEdit;

class UnitFieldGuard : public QObject {
    Q_OBJECT
public:
    // The guard lives as long as the box. A plain text box is cut to maxLength characters
    // (none when 0); a line box keeps its own maximum.
    static void install(QLineEdit* box);
    static void install(QPlainTextEdit* box, int maxLength = 0);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit UnitFieldGuard(QWidget* box);
    QWidget* box_;
};
