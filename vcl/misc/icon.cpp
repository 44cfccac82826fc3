/*
 * Decodes pictures into a QIcon and tells the owner through a callback whenever the icon is
 * replaced. Files and embedded resources both end in LoadFromData, which stores the result only
 * after decoding succeeded. Sizes are read from the icon on demand, not stored.
 */
#include "vcl/misc/icon.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "vcl/core/exception.h"
#include "vcl/resources/embedded_resources.h"

namespace vcl {

void TIcon::Changed() {
  if (onChange_) onChange_();
}

void TIcon::LoadFromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\"").arg(path));
  }
  LoadFromData(file.readAll(), path);
}

void TIcon::LoadFromResource(const QString& name) {
  const auto bytes = FindEmbeddedResource(name.toStdString());
  if (!bytes) throw EFOpenError(QStringLiteral("No embedded picture \"%1\"").arg(name));
  LoadFromData(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())), name);
}

void TIcon::LoadFromData(const QByteArray& bytes, const QString& what) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  QIcon icon;
  // An .ico file can hold several sizes, and each one is added to the same icon. The first read
  // comes before any jump, so single-picture formats work too.
  do {
    const QImage image = reader.read();
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  } while (reader.jumpToNextImage());
  // Throwing before the assignment keeps the previous icon and skips the change callback.
  if (icon.isNull()) throw EFOpenError(QStringLiteral("\"%1\" holds no picture").arg(what));
  icon_ = icon;
  Changed();
}

void TIcon::Assign(const TIcon& other) {
  icon_ = other.icon_;
  Changed();
}

void TIcon::Clear() {
  icon_ = QIcon();
  Changed();
}

QImage TIcon::ToImage() const {
  const QList<QSize> sizes = icon_.availableSizes();
  if (sizes.isEmpty()) return {};
  QSize largest = sizes.first();
  for (const QSize& size : sizes) {
    // Only widths are compared, and the first of equal widths wins: 16, 48 and 32 give 48. An
    // empty icon has returned a null image above, so Width and Height are then 0.
    if (size.width() > largest.width()) largest = size;
  }
  return icon_.pixmap(largest).toImage();
}

int TIcon::Width() const {
  return ToImage().width();
}

int TIcon::Height() const {
  return ToImage().height();
}

}  // namespace vcl
