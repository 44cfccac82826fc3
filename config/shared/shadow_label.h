// The two moves of a block's shadow label in the configuration windows'
// hover effect: out from under its panel by an offset, and back.
#pragma once

namespace vcl {
class TLabel;
}

namespace config {

// Moves the label to (left + dx, top + dy), left first.
void RaiseShadowLabel(int left, int top, vcl::TLabel* label, int dx, int dy);
// Moves the label to (left, top), left first.
void ResetShadowLabel(int left, int top, vcl::TLabel* label);

}  // namespace config
