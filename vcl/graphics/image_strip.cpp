/*
 * Cuts a strip of equal images into separate ones, checking the sizes first and reporting a
 * mismatch as error text with no images.
 */
#include "vcl/graphics/image_strip.h"

namespace vcl {
namespace {

std::string SizeText(int width, int height) {
  return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

ImageStripResult SplitImageStrip(const QImage& strip, QSize cell) {
  ImageStripResult result;
  // Checked first, since a cell width of 0 would make the remainder below divide by zero.
  if (cell.width() <= 0 || cell.height() <= 0) {
    result.error = "image strip: invalid cell size " + SizeText(cell.width(), cell.height());
    return result;
  }
  if (strip.isNull() || strip.height() != cell.height() || strip.width() % cell.width() != 0) {
    result.error = "image strip: a strip of " + SizeText(strip.width(), strip.height()) +
                   " is not a row of " + SizeText(cell.width(), cell.height()) + " cells";
    return result;
  }
  // A 96 x 16 strip with 16 x 16 cells gives 6 images, the third copied from x = 32.
  const int count = strip.width() / cell.width();
  result.images.reserve(count);
  for (int i = 0; i < count; ++i) {
    result.images.push_back(strip.copy(i * cell.width(), 0, cell.width(), cell.height()));
  }
  return result;
}

}  // namespace vcl
