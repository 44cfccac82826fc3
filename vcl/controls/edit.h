// Edit fields: TEdit and TMaskEdit. Setting Text from the program raises
// OnChange when the text changes, as typing does. MaxLength limits typing
// and pasting only: a longer text set by the program is kept whole, and 0
// means no limit.
#pragma once

#include "vcl/controls/edit_mask.h"
#include "vcl/core/win_control.h"

class QLineEdit;

namespace vcl {

class TCustomEdit : public TWinControl {
 public:
  explicit TCustomEdit(TComponent* owner);

  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int maxLength);
  Char PasswordChar() const { return passwordChar_; }
  void SetPasswordChar(Char passwordChar);
  TEditCharCase CharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase charCase);
  bool ReadOnly() const;
  void SetReadOnly(bool readOnly);
  void SelectAll();

  TNotifyEvent OnChange;

 protected:
  QString GetText() const override;
  void SetTextValue(const QString& text) override;
  void ApplyColor() override;
  void Changed();
  // Qt's own limit: the stored one, but never below the text held now.
  void UpdateQtLimit();
  QString Cased(const QString& text) const;

  QLineEdit* line_;
  bool settingText_ = false;

 private:
  int maxLength_ = 0;
  Char passwordChar_ = 0;
  TEditCharCase charCase_ = ecNormal;
};

class TEdit : public TCustomEdit {
 public:
  explicit TEdit(TComponent* owner) : TCustomEdit(owner) {}
};

// The text of a masked edit keeps the literal characters and shows a blank in
// every empty position: "192.168.1  .1  ".
class TMaskEdit : public TCustomEdit {
 public:
  explicit TMaskEdit(TComponent* owner);

  const QString& EditMask() const { return editMask_; }
  void SetEditMask(const QString& mask);

 protected:
  QString GetText() const override;

 private:
  QString editMask_;
  vcl::EditMask parsed_;
};

}  // namespace vcl
