/*
 * Recognises picture data by its leading bytes and decodes it to QImage. DecodePicture picks the
 * decoder by the detected format and returns one image; for icon data it goes through DecodeIcon,
 * which reads every image, and then chooses among them. Failures come back as error text in the
 * result.
 */
#include "vcl/graphics/picture_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "vcl/graphics/jpeg_decoder.h"

namespace vcl {
namespace {

constexpr int kIconPictureSize = 32;

// substr clamps to the data's length, so input shorter than the magic simply compares unequal.
bool StartsWith(std::string_view bytes, std::string_view magic) {
  return bytes.substr(0, magic.size()) == magic;
}

// The array points at the caller's bytes without copying them, so it must not outlive them. The
// users here finish reading before they return.
QByteArray Wrap(std::string_view bytes) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

PictureDecodeResult DecodePng(std::string_view bytes) {
  PictureDecodeResult result;
  if (!result.image.loadFromData(Wrap(bytes), "PNG")) result.error = "PNG: damaged file";
  return result;
}

PictureDecodeResult IconAsPicture(std::string_view bytes) {
  PictureDecodeResult result;
  IconDecodeResult icon = DecodeIcon(bytes);
  if (!icon.ok()) {
    result.error = icon.error;
    return result;
  }
  // An icon result that is ok holds at least one image, so front() exists. The first 32 x 32 image
  // ends the search; otherwise the larger area wins, and on a tie the earlier image stays. From 16
  // x 16, 48 x 48 and 64 x 64 the last is taken.
  const QImage* best = &icon.images.front();
  for (const QImage& image : icon.images) {
    if (image.width() == kIconPictureSize && image.height() == kIconPictureSize) {
      best = &image;
      break;
    }
    if (image.width() * image.height() > best->width() * best->height()) best = &image;
  }
  result.image = *best;
  return result;
}

}  // namespace

// The icon magic is given with its length 4 because it starts with a zero byte, where a plain
// literal would end. Bytes 4 and 5 hold the image count, so an icon file that announces no images
// is kUnknown.
PictureFormat DetectPictureFormat(std::string_view bytes) {
  if (StartsWith(bytes, "\xFF\xD8\xFF")) return PictureFormat::kJpeg;
  if (StartsWith(bytes, "\x89PNG\r\n\x1A\n")) return PictureFormat::kPng;
  // Reserved 0, type 1 (icon), at least one image.
  if (bytes.size() >= 6 && StartsWith(bytes, std::string_view("\0\0\1\0", 4)) &&
      (bytes[4] != 0 || bytes[5] != 0)) {
    return PictureFormat::kIco;
  }
  return PictureFormat::kUnknown;
}

PictureDecodeResult DecodePicture(std::string_view bytes) {
  switch (DetectPictureFormat(bytes)) {
    case PictureFormat::kJpeg: {
      JpegDecodeResult jpeg = DecodeJpeg(bytes);
      return {std::move(jpeg.image), std::move(jpeg.error)};
    }
    case PictureFormat::kPng:
      return DecodePng(bytes);
    case PictureFormat::kIco:
      return IconAsPicture(bytes);
    case PictureFormat::kUnknown:
      break;
  }
  return {QImage(), "picture: neither JPEG, PNG nor ICO data"};
}

IconDecodeResult DecodeIcon(std::string_view bytes) {
  IconDecodeResult result;
  if (DetectPictureFormat(bytes) != PictureFormat::kIco) {
    result.error = "ICO: not an icon file";
    return result;
  }
  // The buffer reads from data and the reader from the buffer, so they are declared in that order
  // and destroyed in reverse.
  QByteArray data = Wrap(bytes);
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "ico");
  const int count = reader.imageCount();
  for (int i = 0; i < count; ++i) {
    QImage image;
    // One unreadable image fails the whole file: the images already read are dropped, and the
    // message counts from 1.
    if (!reader.jumpToImage(i) || !reader.read(&image)) {
      result.images.clear();
      result.error = "ICO: damaged image " + std::to_string(i + 1) + " of " +
                     std::to_string(count) + " (" + reader.errorString().toStdString() + ")";
      return result;
    }
    result.images.push_back(std::move(image));
  }
  // Reached with no images when the reader reports a count of 0, which skips the loop.
  if (result.images.empty()) result.error = "ICO: no readable image";
  return result;
}

}  // namespace vcl
