// The event filter that every control's widget carries: mouse moves and key
// presses are turned into the control's OnMouseMove and OnKeyPress.
#pragma once

#include <QObject>

namespace vcl {

class ControlHooks : public QObject {
 public:
  static ControlHooks* Instance();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vcl
