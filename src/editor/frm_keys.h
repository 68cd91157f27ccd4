#pragma once
// The on-screen keyboard: 69 buttons that each insert one special character into the field
// being edited, placed over the editor list that is not in use.

#include "units/frm_special_chars.h"

#include <QWidget>
#include <array>

class EditorPage;
class QLabel;
class QToolButton;

class FRMKeys : public QWidget {
    Q_OBJECT
public:
    explicit FRMKeys(EditorPage* page);

    void Texts_Load();
    void cmdKeys_Click(int index);

    SpecialCharButtons cmdKeys{};
    QLabel* lblHint = nullptr;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    EditorPage* page_;
};
