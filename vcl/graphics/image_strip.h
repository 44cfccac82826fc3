// Image lists and animations are stored as one strip: the images side by side,
// left to right, each of the same size.
#pragma once

#include <QImage>
#include <QSize>
#include <string>
#include <vector>

namespace vcl {

struct ImageStripResult {
  std::vector<QImage> images;  // left to right
  std::string error;           // empty on success

  bool ok() const { return error.empty(); }
};

// Cuts the strip into cells of `cell` size: an image list by its Width and
// Height, an animation by its frame size. The strip must be exactly one cell
// high and a whole number of cells wide.
ImageStripResult SplitImageStrip(const QImage& strip, QSize cell);

}  // namespace vcl
