/*
 * Applies a cursor value to Qt's application-wide override cursor and reads screen sizes from Qt
 * anew at each call. A height override, once set, replaces the height in both Height and
 * DesktopRect; widths stay the real ones.
 */
#include "vcl/forms/screen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace vcl {

TScreen* Screen = nullptr;

namespace {
Qt::CursorShape ShapeOf(TCursor cursor) {
  switch (cursor) {
    case crHourGlass:
      return Qt::WaitCursor;
    case crHSplit:
      return Qt::SplitHCursor;
    default:
      return Qt::ArrowCursor;
  }
}
}  // namespace

void TScreen::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  // Qt stacks override cursors. Changing the top entry instead of pushing another keeps this class
  // from adding more than one, and crDefault pops until the stack is empty.
  if (cursor == crDefault) {
    while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
  } else if (QGuiApplication::overrideCursor() != nullptr) {
    QGuiApplication::changeOverrideCursor(QCursor(ShapeOf(cursor)));
  } else {
    QGuiApplication::setOverrideCursor(QCursor(ShapeOf(cursor)));
  }
}

int TScreen::Width() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().width() : 0;
}

int TScreen::Height() const {
  if (heightOverride_) return *heightOverride_;
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->geometry().height() : 0;
}

QRect TScreen::DesktopRect() const {
  QRect rect;
  // Two 1920 x 1080 monitors side by side unite to 3840 x 1080.
  for (QScreen* screen : QGuiApplication::screens()) rect |= screen->geometry();
  if (heightOverride_) rect.setHeight(*heightOverride_);
  return rect;
}

}  // namespace vcl
