/*
 * Keeps equally sized pictures cut from one strip. The cell size is read when a strip is loaded,
 * so Width and Height must be set first; changing them later does not recut the images.
 */
#include "vcl/misc/image_list.h"

#include "vcl/controls/picture.h"
#include "vcl/core/exception.h"
#include "vcl/graphics/image_strip.h"

namespace vcl {

TImageList::TImageList(TComponent* owner) : TComponent(owner) {}

QPixmap TImageList::GetBitmap(int index) const {
  if (index < 0 || index >= Count()) return {};
  return images_[index];
}

void TImageList::LoadStrip(const QImage& strip) {
  const ImageStripResult result = SplitImageStrip(strip, QSize(width_, height_));
  if (!result.ok()) {
    throw EReadError(
        QStringLiteral("Image list %1: %2").arg(Name(), QString::fromStdString(result.error)));
  }
  // The old images go only after the split succeeded, so a bad strip leaves the list as it was.
  images_.clear();
  for (const QImage& image : result.images) images_.push_back(QPixmap::fromImage(image));
}

void TImageList::LoadStripFromResource(const QString& name) {
  TPicture picture;
  picture.LoadFromResource(name);
  LoadStrip(picture.Image());
}

}  // namespace vcl
