// TStatusBar: a sunken bar along the bottom of a form showing one text
// (SimplePanel with SimpleText, the only kind the windows use).
#pragma once

#include "vcl/core/win_control.h"

namespace vcl {

class TStatusBar : public TWinControl {
 public:
  explicit TStatusBar(TComponent* owner);

  bool SimplePanel() const { return simplePanel_; }
  void SetSimplePanel(bool simple);
  const QString& SimpleText() const { return simpleText_; }
  void SetSimpleText(const QString& text);

  void Paint(class QPainter& painter);

 private:
  bool simplePanel_ = false;
  QString simpleText_;
};

}  // namespace vcl
