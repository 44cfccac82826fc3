// The two looks of a control in the configuration windows: open (it
// applies: enabled, and painted in the window colour when it is an edit, a
// masked edit, a combo box or a list view) and grey (it does not apply:
// disabled, and painted in the menu colour). Bit buttons carry their glyph
// only while they are enabled.
#pragma once

namespace vcl {
class TBitBtn;
class TControl;
class TImageList;
}  // namespace vcl

namespace config {

void OpenControl(vcl::TControl* control);
void GreyControl(vcl::TControl* control);

// Enables the button with glyph `glyph` of the window's button images.
void OpenButton(vcl::TBitBtn* button, const vcl::TImageList* glyphs, int glyph);
// Disables the button and takes its glyph away.
void GreyButton(vcl::TBitBtn* button);

}  // namespace config
