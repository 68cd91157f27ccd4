#pragma once
// The special-character buttons that the editor's key window and the assistant's capture
// panel both show.

#include "units/compose.h"

#include <QFont>

#include <array>

class QToolButton;
class QWidget;

using SpecialCharButtons = std::array<QToolButton*, SpecialCharCount>;

// The button for the character of index, named cmdKeys<index>. It never takes the focus,
// so that the field being typed into keeps it and its selection.
QToolButton* SpecialChar_Button(QWidget* parent, int index, const QFont& font);

// Each button's tool tip and accessible name and description, from the loaded pack.
void SpecialChar_Texts(const SpecialCharButtons& buttons);
