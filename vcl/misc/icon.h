// TIcon: a picture for windows, the application and the notification area,
// loaded from an .ico or .png file or from the embedded resources.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <functional>

namespace vcl {

class TIcon {
 public:
  TIcon() = default;
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon&) = delete;

  // Raises EFOpenError when the file is missing or holds no picture.
  void LoadFromFile(const QString& path);
  // From the embedded forms/ files ("icons/app.ico"); EFOpenError when absent.
  void LoadFromResource(const QString& name);
  void LoadFromData(const QByteArray& bytes, const QString& what);
  void Assign(const TIcon& other);
  void Clear();

  bool Empty() const { return icon_.isNull(); }
  const QIcon& ToQIcon() const { return icon_; }
  // The largest picture of the icon.
  QImage ToImage() const;
  int Width() const;
  int Height() const;

  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

 private:
  void Changed();
  QIcon icon_;
  std::function<void()> onChange_;
};

}  // namespace vcl
