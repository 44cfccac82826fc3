// The align engine: where each aligned child goes inside its parent's client
// area. Pure: rectangles in, rectangles out.
#pragma once

#include <QRect>
#include <vector>

#include "vcl/core/types.h"

namespace vcl {

struct AlignSlot {
  TAlign align = alNone;
  QRect bounds;
  bool visible = true;
};

// New bounds for every entry, in the order given (the order is the controls'
// creation order). Top-aligned entries stack down from the top by their Top,
// bottom-aligned ones up from the bottom, then left and right ones, and
// client-aligned entries get what remains. Hidden and unaligned entries keep
// their bounds; an aligned entry keeps its size across the aligned axis.
std::vector<QRect> ArrangeAligned(const QRect& area, const std::vector<AlignSlot>& entries);

}  // namespace vcl
