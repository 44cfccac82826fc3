// TImageList: images of one size, by index; stored as one strip picture.
#pragma once

#include <QPixmap>
#include <vector>

#include "vcl/core/component.h"

namespace vcl {

class TImageList : public TComponent {
 public:
  explicit TImageList(TComponent* owner);

  int Width() const { return width_; }
  void SetWidth(int width) { width_ = width; }
  int Height() const { return height_; }
  void SetHeight(int height) { height_ = height; }
  int Count() const { return static_cast<int>(images_.size()); }

  // The image at index; an empty pixmap for an index out of range.
  QPixmap GetBitmap(int index) const;
  void Add(const QPixmap& image) { images_.push_back(image); }
  void Clear() { images_.clear(); }
  // Cuts a strip of Width x Height cells into the list (EReadError on a bad strip).
  void LoadStrip(const QImage& strip);
  void LoadStripFromResource(const QString& name);

 private:
  int width_ = 16;
  int height_ = 16;
  std::vector<QPixmap> images_;
};

}  // namespace vcl
