/*
 * Resolves stored colours for drawing and parses their text form. ColorFromName tries the name
 * table first and then a number, and hands back system colours as they are stored. ToQColor turns
 * such a value into a QColor later, through the fixed scheme or by splitting its bytes.
 */
#include "vcl/core/color.h"

#include <array>
#include <utility>

namespace vcl {
namespace {

// The classic desktop scheme, so that greyed fields (clMenu) and open fields
// (clWindow) look as the windows were drawn.
QColor SystemColor(int index) {
  switch (index) {
    case 2:
      return QColor(0x0A, 0x24, 0x6A);
    case 4:
      return QColor(0xD4, 0xD0, 0xC8);
    case 5:
      return QColor(0xFF, 0xFF, 0xFF);
    case 6:
      return QColor(0x00, 0x00, 0x00);
    case 7:
      return QColor(0x00, 0x00, 0x00);
    case 8:
      return QColor(0x00, 0x00, 0x00);
    case 9:
      return QColor(0xFF, 0xFF, 0xFF);
    case 12:
      return QColor(0x80, 0x80, 0x80);
    case 13:
      return QColor(0x0A, 0x24, 0x6A);
    case 14:
      return QColor(0xFF, 0xFF, 0xFF);
    case 15:
      return QColor(0xD4, 0xD0, 0xC8);
    case 16:
      return QColor(0x80, 0x80, 0x80);
    case 17:
      return QColor(0x80, 0x80, 0x80);
    case 18:
      return QColor(0x00, 0x00, 0x00);
    case 20:
      return QColor(0xFF, 0xFF, 0xFF);
    case 21:
      return QColor(0x40, 0x40, 0x40);
    case 22:
      return QColor(0xD4, 0xD0, 0xC8);
    case 24:
      return QColor(0xFF, 0xFF, 0xE1);
    default:
      // An index without a row of its own gets the same grey as clBtnFace, so the result is a
      // valid colour for every index.
      return QColor(0xD4, 0xD0, 0xC8);
  }
}

// The array size must follow the rows. The last two values are written out because the header has
// no constants for them; red is the low byte, so 0x808000 is blue and green without red.
const std::array<std::pair<const char*, TColor>, 33> kNames = {{
    {"clBlack", clBlack},
    {"clMaroon", clMaroon},
    {"clGreen", clGreen},
    {"clNavy", clNavy},
    {"clGray", clGray},
    {"clSilver", clSilver},
    {"clRed", clRed},
    {"clLime", clLime},
    {"clYellow", clYellow},
    {"clBlue", clBlue},
    {"clFuchsia", clFuchsia},
    {"clAqua", clAqua},
    {"clWhite", clWhite},
    {"clAppWorkSpace", clAppWorkSpace},
    {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow},
    {"clGrayText", clGrayText},
    {"clBtnText", clBtnText},
    {"clBtnHighlight", clBtnHighlight},
    {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame},
    {"clMenu", clMenu},
    {"clWindowText", clWindowText},
    {"clMenuText", clMenuText},
    {"clActiveCaption", clActiveCaption},
    {"clCaptionText", clCaptionText},
    {"cl3DDkShadow", cl3DDkShadow},
    {"cl3DLight", cl3DLight},
    {"clInfoBk", clInfoBk},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
}};

}  // namespace

QColor ToQColor(TColor color) {
  // All eight top bits must be set. clBtnFace is 0xFF00000F, so its low byte picks row 15.
  if ((color & clSystemColor) == clSystemColor) return SystemColor(color & 0xFF);
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

std::optional<TColor> ColorFromName(const QString& text) {
  for (const auto& [name, value] : kNames) {
    if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return value;
  }
  bool ok = false;
  qint64 value = text.startsWith('$') ? text.mid(1).toLongLong(&ok, 16) : text.toLongLong(&ok);
  if (!ok) return std::nullopt;
  // Going through 32 unsigned bits lets "$FF00000F" (4278190095, too big for int32_t) become
  // clBtnFace, just as "-16777201" does.
  return static_cast<TColor>(static_cast<uint32_t>(value));
}

}  // namespace vcl
