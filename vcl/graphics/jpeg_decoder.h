// JPEG pictures decoded with libjpeg (never through Qt's image plugins).
#pragma once

#include <QImage>
#include <string>
#include <string_view>

namespace vcl {

struct JpegDecodeResult {
  QImage image;       // RGB888 or Grayscale8; null on failure
  std::string error;  // why decoding failed; empty on success

  bool ok() const { return !image.isNull(); }
};

// Decodes a whole JPEG file. Any fault that libjpeg reports, a warning about
// corrupt or truncated data included, makes the decoding fail: a damaged
// picture is refused rather than shown half grey.
JpegDecodeResult DecodeJpeg(std::string_view bytes);

}  // namespace vcl
