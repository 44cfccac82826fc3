/*
 * Encodes QImages and stores them on disk. PNG goes from Qt's writer directly to the path, while
 * JPEG and ICO are first built whole in memory and then handed to Save. The ICO path builds its
 * directory and its image data side by side, with PutU16 and PutU32 laying out the multi-byte
 * fields.
 */
#include "writers.h"

#include <QFile>
#include <QImageWriter>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

extern "C" {
#include <jpeglib.h>
}

namespace artwork {
namespace {

// A short write counts as a failure too, and Truncate drops what an existing file held.
void Save(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

// Low byte first, as ICO and BMP fields need it: 0x1234 is stored as 34 12.
void PutU16(QByteArray& out, quint16 v) {
  out.append(static_cast<char>(v & 0xFF));
  out.append(static_cast<char>(v >> 8));
}

void PutU32(QByteArray& out, quint32 v) {
  PutU16(out, static_cast<quint16>(v & 0xFFFF));
  PutU16(out, static_cast<quint16>(v >> 16));
}

// BITMAPINFOHEADER, the colour rows bottom-up as BGRA, then the AND mask
// (1 = transparent) bottom-up, its rows padded to 32 bits.
QByteArray IconImageData(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  const int w = image.width();
  const int h = image.height();
  // One bit per pixel, rounded up to whole 32-bit words: a width of 48 gives (79 / 32) * 4 = 8
  // bytes.
  const int maskRowBytes = ((w + 31) / 32) * 4;
  QByteArray out;
  PutU32(out, 40);
  PutU32(out, static_cast<quint32>(w));
  // The height counts the colour rows and the mask rows, so a 32-pixel icon states 64.
  PutU32(out, static_cast<quint32>(2 * h));
  PutU16(out, 1);
  PutU16(out, 32);
  PutU32(out, 0);
  PutU32(out, static_cast<quint32>(w * h * 4 + maskRowBytes * h));
  for (int i = 0; i < 4; ++i) PutU32(out, 0);
  for (int y = h - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    // QRgb is 0xAARRGGBB, so writing it low byte first yields B, G, R, A.
    for (int x = 0; x < w; ++x) PutU32(out, row[x]);
  }
  for (int y = h - 1; y >= 0; --y) {
    QByteArray mask(maskRowBytes, '\0');
    for (int x = 0; x < w; ++x) {
      // The leftmost pixel is the top bit: x = 10 sets 0x20 in byte 1. Partly transparent pixels
      // keep a 0 bit.
      if (qAlpha(image.pixel(x, y)) == 0)
        mask[x / 8] = static_cast<char>(mask[x / 8] | (0x80 >> (x % 8)));
    }
    out.append(mask);
  }
  return out;
}

}  // namespace

void WritePng(const QImage& image, const QString& path) {
  QImageWriter writer(path, "png");
  writer.setQuality(0);  // the strongest compression
  if (!writer.write(image)) throw std::runtime_error("cannot write " + path.toStdString());
}

void WriteJpeg(const QImage& source, const QString& path, int quality) {
  const QImage image = source.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct info;
  jpeg_error_mgr errors;
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(image.width());
  info.image_height = static_cast<JDIMENSION>(image.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs in_color_space to be set already, and must precede the quality and coding settings
  // because it resets them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    auto* row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  // Copies the bytes, so the buffer that libjpeg allocated can be freed before Save, which may
  // throw.
  const QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  Save(path, bytes);
}

void WriteIco(const std::vector<QImage>& images, const QString& path) {
  QByteArray header;
  QByteArray data;
  PutU16(header, 0);
  PutU16(header, 1);
  PutU16(header, static_cast<quint16>(images.size()));
  // Image data starts behind the 6-byte header and one 16-byte entry per image: 38 for two images.
  quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
  for (const QImage& image : images) {
    const QByteArray bytes = IconImageData(image);
    header.append(static_cast<char>(image.width()));
    header.append(static_cast<char>(image.height()));
    header.append('\0');  // no palette
    header.append('\0');
    PutU16(header, 1);   // planes
    PutU16(header, 32);  // bits per pixel
    PutU32(header, static_cast<quint32>(bytes.size()));
    PutU32(header, offset);
    offset += static_cast<quint32>(bytes.size());
    data.append(bytes);
  }
  Save(path, header + data);
}

}  // namespace artwork
