/*
 * Holds a font's stored values and builds the QFont that draws them. A setter calls the change
 * notice only when its value really differs, which spares the owner needless updates. The stored
 * face name is kept as it is and mapped only in ToQFont.
 */
#include "vcl/core/font.h"

#include <QFontMetrics>

namespace vcl {

QString MapFontFamily(const QString& name) {
  const QString lower = name.toLower();
  if (lower.contains("courier") || lower.contains("mono") || lower == "fixedsys") {
    return QStringLiteral("DejaVu Sans Mono");
  }
  // "MS Sans Serif" contains "serif" too, so the check for "sans" keeps it out of the serif
  // family.
  if (lower.contains("times") || (lower.contains("serif") && !lower.contains("sans"))) {
    return QStringLiteral("DejaVu Serif");
  }
  return QStringLiteral("DejaVu Sans");
}

void TFont::Changed() {
  if (onChange_) onChange_();
}

void TFont::SetName(const QString& name) {
  if (name_ == name) return;
  name_ = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (height_ == height) return;
  height_ = height;
  Changed();
}

int TFont::Size() const {
  return (-height_ * 72 + (height_ < 0 ? -48 : 48)) / 96;
}

void TFont::SetSize(int points) {
  // Adding 36, half of 72, rounds to the nearest pixel: 8 points give 804 / 72 = 11, stored as
  // -11.
  SetHeight(-(points * 96 + 36) / 72);
}

void TFont::SetStyle(TFontStyles style) {
  if (style_ == style) return;
  style_ = style;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (color_ == color) return;
  color_ = color;
  Changed();
}

void TFont::Assign(const TFont& other) {
  if (*this == other) return;
  AssignQuietly(other);
  Changed();
}

// The change callback stays behind, since it belongs to the control that owns each font.
void TFont::AssignQuietly(const TFont& other) {
  name_ = other.name_;
  height_ = other.height_;
  style_ = other.style_;
  color_ = other.color_;
}

bool TFont::operator==(const TFont& other) const {
  return name_ == other.name_ && height_ == other.height_ && style_ == other.style_ &&
         color_ == other.color_;
}

QFont TFont::ToQFont() const {
  QFont font(MapFontFamily(name_));
  font.setBold((style_ & fsBold) != 0);
  font.setItalic((style_ & fsItalic) != 0);
  font.setUnderline((style_ & fsUnderline) != 0);
  font.setStrikeOut((style_ & fsStrikeOut) != 0);
  font.setStyleStrategy(QFont::PreferAntialias);
  if (height_ < 0) {
    font.setPixelSize(-height_);
  } else if (height_ > 0) {
    // A positive height is the cell height: the largest size whose line fits.
    int pixels = height_;
    font.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(font).height() > height_) font.setPixelSize(--pixels);
  } else {
    // Qt needs a pixel size above 0, so height 0 takes the size of the default height, -11.
    font.setPixelSize(11);
  }
  return font;
}

}  // namespace vcl
