/*
 * Wraps Qt's line edit and reports text changes from two sides. Typing arrives through
 * textChanged; the program's writes set settingText_ to silence that signal, then compare the text
 * before and after and raise the change themselves. Both ways adjust Qt's length limit to the text
 * now held. GetText is virtual, so the comparison uses the text as the masked field reports it.
 */
#include "vcl/controls/edit.h"

#include <QLineEdit>
#include <QValidator>

#include "vcl/core/dispatch.h"

namespace vcl {
namespace {

constexpr int kNoLimit = 32767;

// Typed and pasted letters become capitals (or small letters).
class CaseValidator : public QValidator {
 public:
  explicit CaseValidator(TEditCharCase charCase, QObject* parent)
      : QValidator(parent), charCase_(charCase) {}
  // Input is rewritten and never refused.
  State validate(QString& input, int&) const override {
    input = charCase_ == ecUpperCase ? input.toUpper() : input.toLower();
    return Acceptable;
  }

 private:
  TEditCharCase charCase_;
};

}  // namespace

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  line_ = new QLineEdit;
  AttachWinWidget(line_);
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
  UpdateQtLimit();
  QObject::connect(line_, &QLineEdit::textChanged, line_, [this] {
    if (settingText_) return;
    UpdateQtLimit();
    RunHandler(this, [this] { Changed(); });
  });
}

void TCustomEdit::Changed() {
  if (OnChange) OnChange(this);
}

QString TCustomEdit::GetText() const {
  return line_->text();
}

QString TCustomEdit::Cased(const QString& text) const {
  switch (charCase_) {
    case ecUpperCase:
      return text.toUpper();
    case ecLowerCase:
      return text.toLower();
    default:
      return text;
  }
}

void TCustomEdit::SetTextValue(const QString& text) {
  const QString before = GetText();
  settingText_ = true;
  // setText cuts at the current limit, so the limit is lifted first and set again afterwards.
  line_->setMaxLength(kNoLimit);
  line_->setText(Cased(text));
  settingText_ = false;
  UpdateQtLimit();
  if (GetText() != before) Changed();
}

void TCustomEdit::UpdateQtLimit() {
  const int limit = maxLength_ > 0 ? maxLength_ : kNoLimit;
  const int held = static_cast<int>(line_->text().size());
  // With MaxLength 5 and a text of 8 set by the program the limit is 8; once the user deletes two
  // characters it is 6, and it falls no lower than 5.
  const int wanted = std::max(limit, held);
  if (line_->maxLength() != wanted) line_->setMaxLength(wanted);
}

void TCustomEdit::SetMaxLength(int maxLength) {
  maxLength_ = std::max(0, maxLength);
  UpdateQtLimit();
}

void TCustomEdit::SetPasswordChar(Char passwordChar) {
  passwordChar_ = passwordChar;
  if (passwordChar == 0) {
    line_->setEchoMode(QLineEdit::Normal);
    line_->setStyleSheet(QString());
    return;
  }
  line_->setEchoMode(QLineEdit::Password);
  // The style sheet takes the character as its code: '*' gives 42.
  line_->setStyleSheet(
      QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(int(passwordChar)));
}

void TCustomEdit::SetCharCase(TEditCharCase charCase) {
  charCase_ = charCase;
  // setValidator does not delete the old validator, which would otherwise live as long as the line
  // edit.
  delete line_->validator();
  line_->setValidator(charCase == ecNormal ? nullptr : new CaseValidator(charCase, line_));
  // The text already held is converted too, with OnChange if that alters it. Going back to
  // ecNormal leaves it as it is.
  if (charCase != ecNormal) SetTextValue(GetText());
}

bool TCustomEdit::ReadOnly() const {
  return line_->isReadOnly();
}

void TCustomEdit::SetReadOnly(bool readOnly) {
  line_->setReadOnly(readOnly);
}

void TCustomEdit::SelectAll() {
  line_->selectAll();
}

void TCustomEdit::ApplyColor() {
  TWinControl::ApplyColor();
  QPalette palette = line_->palette();
  palette.setColor(QPalette::Base, ToQColor(EffectiveColor()));
  line_->setPalette(palette);
}

TMaskEdit::TMaskEdit(TComponent* owner) : TCustomEdit(owner) {}

void TMaskEdit::SetEditMask(const QString& mask) {
  const QString before = GetText();
  editMask_ = mask;
  parsed_ = ParseEditMask(mask);
  settingText_ = true;
  // An empty mask still parses to a separator and a blank, so only an empty string here turns
  // masking off.
  line_->setInputMask(mask.isEmpty() ? QString() : parsed_.qtMask);
  settingText_ = false;
  if (GetText() != before) Changed();
}

QString TMaskEdit::GetText() const {
  if (editMask_.isEmpty()) return line_->text();
  // text() leaves out the blanks, which would shift the positions; displayText keeps them, and
  // MaskedText matches by index.
  return MaskedText(parsed_, line_->displayText());
}

}  // namespace vcl
