// Colours: RGB values stored as 0x00BBGGRR, and the system colours the forms
// name (clBtnFace, clWindow, clMenu ...), resolved to fixed classic values.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

namespace vcl {

using TColor = int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoBk = clSystemColor | 24;

// The colour as Qt draws it.
QColor ToQColor(TColor color);

// A colour from its stored name ("clBtnFace", "clWhite") or number
// ("$00FF8000", "16711680"); nothing for an unknown name.
std::optional<TColor> ColorFromName(const QString& text);

}  // namespace vcl
