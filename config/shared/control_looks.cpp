/*
 * Switches controls between usable and greyed by setting the enabled state and then a matching
 * colour or glyph. The run-time type decides whether the colour changes; buttons swap their image
 * instead.
 */
#include "config/shared/control_looks.h"

#include "vcl/comctrls/list_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/misc/image_list.h"

namespace config {
namespace {

// A control of another type changes only its enabled state and keeps its colour.
bool IsPainted(const vcl::TControl* control) {
  return dynamic_cast<const vcl::TCustomEdit*>(control) != nullptr ||
         dynamic_cast<const vcl::TComboBox*>(control) != nullptr ||
         dynamic_cast<const vcl::TListView*>(control) != nullptr;
}

}  // namespace

void OpenControl(vcl::TControl* control) {
  control->SetEnabled(true);
  if (IsPainted(control)) control->SetColor(vcl::clWindow);
}

void GreyControl(vcl::TControl* control) {
  control->SetEnabled(false);
  if (IsPainted(control)) control->SetColor(vcl::clMenu);
}

void OpenButton(vcl::TBitBtn* button, const vcl::TImageList* glyphs, int glyph) {
  button->SetEnabled(true);
  button->SetGlyph(glyphs->GetBitmap(glyph));
}

void GreyButton(vcl::TBitBtn* button) {
  button->SetEnabled(false);
  // A null pixmap clears the image.
  button->SetGlyph(QPixmap());
}

}  // namespace config
