// TPicture: the image of a TImage, from a stored picture file (JPEG decoded
// with libjpeg, PNG, ICO) or from an icon.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

namespace vcl {

class TIcon;

class TPicture {
 public:
  TPicture() = default;
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;

  // EFOpenError when the file is missing or cannot be decoded.
  void LoadFromFile(const QString& path);
  void LoadFromResource(const QString& name);
  void LoadFromData(const QByteArray& bytes, const QString& what);
  void Assign(const QImage& image);
  void Assign(const TIcon& icon);
  void Clear() { Assign(QImage()); }

  const QImage& Image() const { return image_; }
  bool Empty() const { return image_.isNull(); }
  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

 private:
  QImage image_;
  std::function<void()> onChange_;
};

}  // namespace vcl
