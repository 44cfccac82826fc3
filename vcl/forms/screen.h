// TScreen (Screen): the screen cursor, kept as a value, and the sizes of the
// screen and the desktop. Tests can set the screen height.
#pragma once

#include <QRect>
#include <optional>

#include "vcl/core/types.h"

namespace vcl {

class TScreen {
 public:
  TCursor Cursor() const { return cursor_; }
  // crDefault takes every override off; any other value replaces the one in
  // force, so saving and restoring the value works as it reads.
  void SetCursor(TCursor cursor);

  int Width() const;
  int Height() const;
  // The union of all monitors.
  QRect DesktopRect() const;
  int DesktopWidth() const { return DesktopRect().width(); }
  int DesktopHeight() const { return DesktopRect().height(); }

  // Makes Height report this value (small-screen layouts); nothing resets it.
  void SetHeightOverride(std::optional<int> height) { heightOverride_ = height; }

 private:
  TCursor cursor_ = crDefault;
  std::optional<int> heightOverride_;
};

extern TScreen* Screen;

}  // namespace vcl
