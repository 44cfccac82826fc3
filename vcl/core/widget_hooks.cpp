#include "vcl/core/widget_hooks.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "vcl/core/control.h"
#include "vcl/core/win_control.h"

namespace vcl {

ControlHooks* ControlHooks::Instance() {
  static ControlHooks* hooks = new ControlHooks;
  return hooks;
}

bool ControlHooks::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  switch (event->type()) {
    case QEvent::MouseMove: {
      TControl* control = TControl::FromWidget(widget);
      if (control == nullptr) return false;
      control->HandleMouseMove(widget, static_cast<QMouseEvent*>(event));
      // The control under the pointer keeps the move: deliver it to the
      // widget, then stop it from reaching the parent.
      static_cast<QObject*>(widget)->event(event);
      event->accept();
      return true;
    }
    case QEvent::KeyPress: {
      auto* control = dynamic_cast<TWinControl*>(TControl::FromWidget(widget));
      if (control == nullptr) return false;
      return control->HandleKeyPress(widget, static_cast<QKeyEvent*>(event));
    }
    default:
      return false;
  }
}

}  // namespace vcl
