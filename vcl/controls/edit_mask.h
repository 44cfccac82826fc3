// Edit masks in the window library's form ("999.999.999.999;1; ") turned
// into Qt input masks. The digit codes are swapped between the two: in the
// stored masks '0' is a required digit and '9' an optional one, in Qt the
// reverse. Pure: no widgets.
#pragma once

#include <QChar>
#include <QString>

namespace vcl {

struct EditMask {
  QString qtMask;            // for QLineEdit::setInputMask, blank included
  bool saveLiterals = true;  // the text keeps the literal characters
  QChar blank = QChar('_');  // shown in empty positions
  QString literalPositions;  // 'L' for a literal position, '.' for an input one
};

EditMask ParseEditMask(const QString& mask);

// The control's text from the shown text: as shown when the literals are
// saved, else only the characters of the input positions.
QString MaskedText(const EditMask& mask, const QString& shown);

}  // namespace vcl
