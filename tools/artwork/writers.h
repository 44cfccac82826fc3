// Writes the artwork files: PNG through Qt, JPEG through libjpeg (the
// program reads its JPEG pictures with libjpeg too), ICO by hand.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace artwork {

// Each throws std::runtime_error when the file cannot be written.
void WritePng(const QImage& image, const QString& path);
void WriteJpeg(const QImage& image, const QString& path, int quality);
// An icon file with one 32-bit image per entry of `images` (square, < 256 px).
void WriteIco(const std::vector<QImage>& images, const QString& path);

}  // namespace artwork
