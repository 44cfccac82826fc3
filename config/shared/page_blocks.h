// The blocks of the configuration windows' pages: a borderless panel over
// its shadow label. The hover effect raises a block (raised inner bevel, the
// shadow slid out to the lower right) and lowers it again; resizing puts
// each block at the page's block column.
#pragma once

namespace vcl {
class TLabel;
class TPanel;
}  // namespace vcl

namespace config {

// Raises the block unless it is raised already: the shadow moves out by
// (dx, dy), then the bevel is raised.
void RaiseBlock(vcl::TPanel* panel, vcl::TLabel* shadow, int dx, int dy);
// Lowers the block unless it is lowered already: the shadow back under the
// panel, then no bevel.
void LowerBlock(vcl::TPanel* panel, vcl::TLabel* shadow);

// The Logout block keeps its raised bevel; only its shadow moves, between
// its rest place (2 pixels right of and below the panel) and (dx, dy). Only
// the left positions tell the two places apart.
inline constexpr int kLogoutShadowRest = 2;
void RaiseLogoutBlock(vcl::TPanel* panel, vcl::TLabel* shadow, int dx, int dy);
void LowerLogoutBlock(vcl::TPanel* panel, vcl::TLabel* shadow, int dx);

// Headline, panel and shadow at `left`; the shadow at rest under the panel
// (the panel's bevel stays as it is).
void PlaceBlock(vcl::TLabel* headline, vcl::TPanel* panel, vcl::TLabel* shadow, int left);

}  // namespace config
