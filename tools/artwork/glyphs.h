// The button glyphs, each drawn on a grid of 13 x 13 units (26 x 26 pixels).
#pragma once

#include <QPainter>

namespace artwork {

constexpr double kGlyphGrid = 13;
constexpr int kGlyphSize = 26;

void DrawApplyGlyph(QPainter& p);
void DrawUndoGlyph(QPainter& p);
void DrawDefaultGlyph(QPainter& p);
void DrawAddGlyph(QPainter& p);
void DrawDeleteGlyph(QPainter& p);
void DrawGoGlyph(QPainter& p);
void DrawRefreshGlyph(QPainter& p);
void DrawConnectGlyph(QPainter& p);
void DrawSaveGlyph(QPainter& p);
void DrawLoadGlyph(QPainter& p);

}  // namespace artwork
