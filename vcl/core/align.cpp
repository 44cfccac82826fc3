/*
 * Works out where aligned controls go inside an area, without touching the controls themselves.
 * Each entry takes a strip from one side of the space still free, and the client entries get what
 * remains. Results come back in the order of the entries.
 */
#include "vcl/core/align.h"

#include <algorithm>
#include <numeric>

namespace vcl {
namespace {

// Whether a comes before b among the entries of one alignment.
bool Precedes(TAlign align, const AlignSlot& a, const AlignSlot& b) {
  // Entries nearer their own edge come first and so keep that place. Client entries have no order.
  switch (align) {
    case alTop:
      return a.bounds.top() < b.bounds.top();
    case alBottom:
      return a.bounds.y() + a.bounds.height() > b.bounds.y() + b.bounds.height();
    case alLeft:
      return a.bounds.left() < b.bounds.left();
    case alRight:
      return a.bounds.x() + a.bounds.width() > b.bounds.x() + b.bounds.width();
    default:
      return false;
  }
}

}  // namespace

std::vector<QRect> ArrangeAligned(const QRect& area, const std::vector<AlignSlot>& entries) {
  std::vector<QRect> result;
  result.reserve(entries.size());
  // Starting from the present bounds leaves hidden entries and those with other alignments
  // unchanged.
  for (const AlignSlot& entry : entries) result.push_back(entry.bounds);

  int left = area.x();
  int top = area.y();
  // One past the last pixel, unlike QRect::right(), so that right - left is the width.
  int right = area.x() + area.width();
  int bottom = area.y() + area.height();

  // The order matters: top and bottom strips take the full width before left and right share the
  // height between them. In a 200 by 100 area, a top strip of 20 leaves a left one 80 high.
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<size_t> order;
    for (size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].visible && entries[i].align == align) order.push_back(i);
    }
    // Stable, so entries at the same position keep their given order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return Precedes(align, entries[a], entries[b]); });
    for (size_t i : order) {
      const QRect& old = entries[i].bounds;
      // Once the strips have used up the space, later entries get size 0 rather than a negative
      // one.
      const int width = std::max(0, right - left);
      const int height = std::max(0, bottom - top);
      switch (align) {
        case alTop:
          result[i] = QRect(left, top, width, old.height());
          top += old.height();
          break;
        case alBottom:
          result[i] = QRect(left, bottom - old.height(), width, old.height());
          bottom -= old.height();
          break;
        case alLeft:
          result[i] = QRect(left, top, old.width(), height);
          left += old.width();
          break;
        case alRight:
          result[i] = QRect(right - old.width(), top, old.width(), height);
          right -= old.width();
          break;
        case alClient:
          // Takes nothing from the free space, so several client entries lie over each other in
          // the same rect.
          result[i] = QRect(left, top, width, height);
          break;
        default:
          break;
      }
    }
  }
  return result;
}

}  // namespace vcl
