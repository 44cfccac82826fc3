/*
 * Places a label relative to its block's base position, so repeated raises with the same arguments
 * never add up.
 */
#include "config/shared/shadow_label.h"

#include "vcl/controls/label.h"

namespace config {

void RaiseShadowLabel(int left, int top, vcl::TLabel* label, int dx, int dy) {
  label->SetLeft(left + dx);
  label->SetTop(top + dy);
}

void ResetShadowLabel(int left, int top, vcl::TLabel* label) {
  label->SetLeft(left);
  label->SetTop(top);
}

}  // namespace config
