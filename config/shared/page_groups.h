// The pages of the configuration windows: group boxes in the page area, of
// which one at a time is shown, filling the area.
#pragma once

namespace vcl {
class TGroupBox;
class TScrollBox;
}  // namespace vcl

namespace config {

// Alignment none, then hidden.
void HidePageGroup(vcl::TGroupBox* page);
// Shown, then client-aligned.
void ShowPageGroup(vcl::TGroupBox* page);
// On a screen of at most 500 pixels the page leaves the client alignment and
// takes 500 pixels at the top left of the page area, so that the area scrolls.
void FitPageToSmallScreen(vcl::TGroupBox* page, const vcl::TScrollBox* area);

}  // namespace config
