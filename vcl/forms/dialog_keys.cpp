/*
 * Catches plain Enter and Esc key presses on their way to a widget and offers them to the form
 * that holds its control; returning true stops the key there.
 */
#include "vcl/forms/dialog_keys.h"

#include <QKeyEvent>
#include <QWidget>

#include "vcl/core/dispatch.h"
#include "vcl/forms/form.h"

namespace vcl {

bool DialogKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const int code = key->key();
  if (code != Qt::Key_Return && code != Qt::Key_Enter && code != Qt::Key_Escape) return false;
  // The Enter key of the numeric pad carries KeypadModifier; combinations such as Shift+Enter go
  // on to the control.
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  TControl* control = TControl::FromWidget(static_cast<QWidget*>(watched));
  TForm* form = control != nullptr ? control->ParentForm() : nullptr;
  if (form == nullptr) return false;
  bool taken = false;
  RunHandler(form, [&] { taken = form->DialogKey(code); });
  return taken;
}

}  // namespace vcl
