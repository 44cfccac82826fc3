// The symbols of the icons, each drawn on a grid of 16 x 16 units.
#pragma once

#include <QPainter>

#include "palette.h"

namespace artwork {

constexpr double kIconGrid = 16;

// A wireless LAN device: a box with LEDs, one or two antennas and, when
// `waves`, radio arcs above it.
void DrawDevice(QPainter& p, const Hue& body, int antennas, bool waves);
void DrawComputer(QPainter& p);
void DrawNetwork(QPainter& p);

void DrawCurrentMarker(QPainter& p);  // an arrow in a disc: the selected node
void DrawInformation(QPainter& p);    // an "i" in a disc
void DrawHelp(QPainter& p);           // a "?" in a disc
void DrawTextPage(QPainter& p);
void DrawOptionsPage(QPainter& p);
void DrawGear(QPainter& p);
void DrawSliders(QPainter& p);
void DrawPadlock(QPainter& p);
void DrawBridge(QPainter& p);
void DrawGlobe(QPainter& p);
void DrawNetworkPlug(QPainter& p);
void DrawBarChart(QPainter& p);
void DrawStationList(QPainter& p);
void DrawSurvey(QPainter& p);  // a magnifier over radio arcs
void DrawToolbox(QPainter& p);
void DrawWrench(QPainter& p);
void DrawLogout(QPainter& p);  // a door with an arrow leading out
void DrawWindow(QPainter& p);
void DrawMessage(QPainter& p);  // a speech bubble

// The program's emblem: radio arcs on a blue tile. `line` is the outline width
// in units (thinner when the emblem is drawn large in a picture).
void DrawEmblem(QPainter& p, double line = kLine);
// A round badge at the lower right: a check mark on green.
void DrawActiveBadge(QPainter& p);

}  // namespace artwork
