// The one palette and line weight of all artwork.
#pragma once

#include <QColor>

namespace artwork {

// Each hue in three tones: a light tint, the fill and the darker outline.
struct Hue {
  QColor light;
  QColor fill;
  QColor line;
};

inline const Hue kBlue{QColor(0xA9, 0xCB, 0xEF), QColor(0x4A, 0x90, 0xD9),
                       QColor(0x1F, 0x4E, 0x85)};
inline const Hue kTeal{QColor(0x9E, 0xD9, 0xD3), QColor(0x2B, 0xA3, 0x9A),
                       QColor(0x15, 0x62, 0x5C)};
inline const Hue kAmber{QColor(0xFB, 0xE2, 0xA6), QColor(0xF4, 0xB7, 0x40),
                        QColor(0x9A, 0x6A, 0x0B)};
inline const Hue kRed{QColor(0xF4, 0xB4, 0xB4), QColor(0xE0, 0x5A, 0x5A), QColor(0x8E, 0x24, 0x24)};
inline const Hue kGreen{QColor(0xB5, 0xE0, 0xBF), QColor(0x4C, 0xAF, 0x63),
                        QColor(0x22, 0x68, 0x3A)};
inline const Hue kGrey{QColor(0xF3, 0xF5, 0xF8), QColor(0xC5, 0xCE, 0xD8),
                       QColor(0x5B, 0x66, 0x73)};

inline const QColor kWhite(0xFF, 0xFF, 0xFF);
inline const QColor kTextLine(0x9A, 0xA6, 0xB2);  // text rows on paper
inline const QColor kNight(0x17, 0x3A, 0x63);     // the dark end of the pictures' sky
inline const QColor kLedGreen(0x7C, 0xE0, 0x8F);

// Outlines are one unit wide; an icon's unit is 1/16 of its size (1 px at
// 16 px, 2 px at 32 px), a button glyph's 1/13 (2 px at 26 px).
constexpr double kLine = 1.0;

}  // namespace artwork
