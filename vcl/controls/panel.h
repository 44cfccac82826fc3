// TPanel: a plain container with an outer and an inner bevel (1 pixel each:
// raised is light at the top left, dark at the bottom right) and an optional
// centred caption.
#pragma once

#include "vcl/core/win_control.h"

namespace vcl {

class PanelWidget;

class TPanel : public TWinControl {
 public:
  explicit TPanel(TComponent* owner);

  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut bevel);
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut bevel);
  int BevelWidth() const { return bevelWidth_; }
  void SetBevelWidth(int width);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // For the widget: paints bevels and caption.
  void Paint(class QPainter& painter);

 protected:
  QRect AlignArea() const override;
  void SetTextValue(const QString& text) override;

 private:
  int Inset() const;

  PanelWidget* panel_;
  TBevelCut bevelInner_ = bvNone;
  TBevelCut bevelOuter_ = bvRaised;
  int bevelWidth_ = 1;
  TBorderStyle borderStyle_ = bsNone;
  TAlignment alignment_ = taCenter;
};

// Draws one bevel ring of the given width inside rect; returns the rect inside it.
QRect DrawBevel(class QPainter& painter, const QRect& rect, TBevelCut cut, int width);

}  // namespace vcl
