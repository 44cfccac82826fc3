// TFont: name, height, style and colour of a control's text. A negative
// Height is the character height in pixels, a positive one the cell height.
// The old Windows faces map to the installed DejaVu fonts.
#pragma once

#include <QFont>
#include <QString>
#include <functional>

#include "vcl/core/color.h"
#include "vcl/core/types.h"

namespace vcl {

class TFont {
 public:
  TFont() = default;
  TFont(const TFont& other)
      : name_(other.name_), height_(other.height_), style_(other.style_), color_(other.color_) {}
  TFont& operator=(const TFont&) = delete;

  const QString& Name() const { return name_; }
  void SetName(const QString& name);
  int Height() const { return height_; }
  void SetHeight(int height);
  // Points at 96 pixels per inch.
  int Size() const;
  void SetSize(int points);
  TFontStyles Style() const { return style_; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return color_; }
  void SetColor(TColor color);

  // Copies every value; raises the change notice once.
  void Assign(const TFont& other);
  // Copies every value without a change notice (parent-font propagation).
  void AssignQuietly(const TFont& other);

  QFont ToQFont() const;
  bool operator==(const TFont& other) const;

  // Called after every change made through the setters.
  void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

 private:
  void Changed();

  QString name_ = QStringLiteral("MS Sans Serif");
  int height_ = -11;
  TFontStyles style_ = 0;
  TColor color_ = clWindowText;
  std::function<void()> onChange_;
};

// The installed family that stands in for a stored face name.
QString MapFontFamily(const QString& name);

}  // namespace vcl
