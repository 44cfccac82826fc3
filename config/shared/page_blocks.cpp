/*
 * Moves a block's shadow label and bevel together. The inner bevel tells whether an ordinary block
 * is raised; the Logout block is judged by its shadow's left position.
 */
#include "config/shared/page_blocks.h"

#include "config/shared/shadow_label.h"
#include "vcl/controls/label.h"
#include "vcl/controls/panel.h"

namespace config {

void RaiseBlock(vcl::TPanel* panel, vcl::TLabel* shadow, int dx, int dy) {
  if (panel->BevelInner() == vcl::bvRaised) return;
  RaiseShadowLabel(panel->Left(), panel->Top(), shadow, dx, dy);
  panel->SetBevelInner(vcl::bvRaised);
}

void LowerBlock(vcl::TPanel* panel, vcl::TLabel* shadow) {
  if (panel->BevelInner() == vcl::bvNone) return;
  ResetShadowLabel(panel->Left(), panel->Top(), shadow);
  panel->SetBevelInner(vcl::bvNone);
}

void RaiseLogoutBlock(vcl::TPanel* panel, vcl::TLabel* shadow, int dx, int dy) {
  // With the panel at left 100, only a shadow at 102 counts as resting and may slide out.
  if (shadow->Left() != panel->Left() + kLogoutShadowRest) return;
  RaiseShadowLabel(panel->Left(), panel->Top(), shadow, dx, dy);
}

void LowerLogoutBlock(vcl::TPanel* panel, vcl::TLabel* shadow, int dx) {
  // dx must equal the offset used when raising, or the shadow stays out.
  if (shadow->Left() != panel->Left() + dx) return;
  RaiseShadowLabel(panel->Left(), panel->Top(), shadow, kLogoutShadowRest, kLogoutShadowRest);
}

void PlaceBlock(vcl::TLabel* headline, vcl::TPanel* panel, vcl::TLabel* shadow, int left) {
  headline->SetLeft(left);
  panel->SetLeft(left);
  shadow->SetLeft(left);
  shadow->SetTop(panel->Top());
}

}  // namespace config
