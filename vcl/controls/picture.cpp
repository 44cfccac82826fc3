/*
 * Fills a picture from a file, an embedded resource, an image or an icon. The two loaders gather
 * bytes and hand them to LoadFromData for decoding, and each route ends in Assign, which stores
 * the image and tells the owner.
 */
#include "vcl/controls/picture.h"

#include <QFile>

#include "vcl/core/exception.h"
#include "vcl/graphics/picture_decoder.h"
#include "vcl/misc/icon.h"
#include "vcl/resources/embedded_resources.h"

namespace vcl {

void TPicture::LoadFromFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw EFOpenError(QStringLiteral("Cannot open file \"%1\"").arg(path));
  }
  LoadFromData(file.readAll(), path);
}

void TPicture::LoadFromResource(const QString& name) {
  const auto bytes = FindEmbeddedResource(name.toStdString());
  if (!bytes) throw EFOpenError(QStringLiteral("No embedded picture \"%1\"").arg(name));
  LoadFromData(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())), name);
}

void TPicture::LoadFromData(const QByteArray& bytes, const QString& what) {
  const PictureDecodeResult result =
      DecodePicture(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  // Throws before Assign, so after a failed load the old image stays and no change is reported.
  if (!result.ok()) {
    throw EFOpenError(QStringLiteral("\"%1\": %2").arg(what, QString::fromStdString(result.error)));
  }
  Assign(result.image);
}

void TPicture::Assign(const QImage& image) {
  // The image must be stored before the callback runs, because TImage's callback reads the new
  // size from here.
  image_ = image;
  if (onChange_) onChange_();
}

void TPicture::Assign(const TIcon& icon) {
  Assign(icon.ToImage());
}

}  // namespace vcl
