// Pictures of the window descriptions: JPEG through libjpeg, PNG and ICO
// through Qt's readers. Qt Gui only.
#pragma once

#include <QImage>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

enum class PictureFormat { kUnknown, kJpeg, kPng, kIco };

// The format by the file's first bytes, whatever its name says.
PictureFormat DetectPictureFormat(std::string_view bytes);

struct PictureDecodeResult {
  QImage image;       // null on failure
  std::string error;  // why decoding failed; empty on success

  bool ok() const { return !image.isNull(); }
};

// A JPEG, PNG or ICO file as one image. Of an icon file the 32 x 32 image is
// taken (the size at which a picture shows an icon), else the largest one.
PictureDecodeResult DecodePicture(std::string_view bytes);

struct IconDecodeResult {
  std::vector<QImage> images;  // every size the icon file holds, in file order
  std::string error;           // empty on success

  bool ok() const { return error.empty(); }
};

// Every image of an ICO file; fails on anything else and on a damaged file.
IconDecodeResult DecodeIcon(std::string_view bytes);

}  // namespace vcl
