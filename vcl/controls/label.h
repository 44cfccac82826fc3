// TLabel: a text drawn on its parent, beneath the windowed controls. With
// AutoSize (the default) it takes the size of its text; '&' marks an
// accelerator and "&&" stands for '&'.
#pragma once

#include "vcl/core/control.h"

class QLabel;

namespace vcl {

class TLabel : public TControl {
 public:
  explicit TLabel(TComponent* owner);
  bool IsGraphic() const override { return true; }

  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout layout);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 protected:
  void SetTextValue(const QString& text) override;
  void ApplyFont() override;
  void ApplyColor() override;
  void Loaded() override { AdjustBounds(); }

 private:
  void AdjustBounds();
  void ApplyAlignment();

  QLabel* label_;
  bool autoSize_ = true;
  bool wordWrap_ = false;
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool transparent_ = false;
};

// The caption as shown: accelerator marks taken out.
QString StripAccelerator(const QString& caption);

}  // namespace vcl
