/*
 * Switches pages between hidden, filling the page area, and a fixed 500-pixel height on small
 * screens.
 */
#include "config/shared/page_groups.h"

#include "vcl/controls/group_box.h"
#include "vcl/controls/scroll_box.h"
#include "vcl/forms/screen.h"

namespace config {
namespace {

constexpr int kSmallScreenHeight = 500;
constexpr int kSmallScreenPageHeight = 500;

}  // namespace

void HidePageGroup(vcl::TGroupBox* page) {
  page->SetAlign(vcl::alNone);
  page->Hide();
}

void ShowPageGroup(vcl::TGroupBox* page) {
  page->Show();
  page->SetAlign(vcl::alClient);
}

void FitPageToSmallScreen(vcl::TGroupBox* page, const vcl::TScrollBox* area) {
  if (vcl::Screen->Height() > kSmallScreenHeight) return;
  // The client alignment set by ShowPageGroup must go first, since it would override the explicit
  // bounds.
  page->SetAlign(vcl::alNone);
  page->SetBounds(0, 0, area->Width(), kSmallScreenPageHeight);
}

}  // namespace config
