#include "units/frm_special_chars.h"

#include <QToolButton>

QToolButton* SpecialChar_Button(QWidget* parent, int index, const QFont& font)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("cmdKeys%1").arg(index));
    b->setText(QString(Keys_SpecialChar(index)));
    b->setFont(font);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void SpecialChar_Texts(const SpecialCharButtons& buttons)
{
    for (int i = 0; i < SpecialCharCount; ++i) {
        buttons[i]->setToolTip(Keys_SpecialCharToolTip(i));
        buttons[i]->setAccessibleName(QString(Keys_SpecialChar(i)));
        buttons[i]->setAccessibleDescription(Keys_SpecialCharToolTip(i));
    }
}
