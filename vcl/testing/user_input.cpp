#include "vcl/testing/user_input.h"

#include <QMouseEvent>
#include <QTest>

#include "vcl/core/dispatch.h"
#include "vcl/core/win_control.h"
#include "vcl/forms/form.h"
#include "vcl/misc/timer.h"

namespace vcl::testing {

void UserClick(TControl* control) {
  QWidget* widget = control->Widget();
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void UserDoubleClick(TControl* control) {
  QWidget* widget = control->Widget();
  QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void UserKey(TWinControl* control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  control->SetFocus();
  QTest::keyClick(control->Widget(), key, modifiers);
}

namespace {
QWidget* KeyTarget(TForm* form) {
  QWidget* focus = form->Widget()->focusWidget();
  if (focus != nullptr) return focus;
  if (form->ActiveControl() != nullptr) return form->ActiveControl()->Widget();
  return form->Container();
}
}  // namespace

void PressEnter(TForm* form) {
  QTest::keyClick(KeyTarget(form), Qt::Key_Return);
}

void PressEscape(TForm* form) {
  QTest::keyClick(KeyTarget(form), Qt::Key_Escape);
}

void FireTimer(TTimer* timer) {
  if (!timer->Enabled() || !timer->OnTimer) return;
  RunHandler(timer, [timer] { timer->OnTimer(timer); });
}

void UserMouseMove(TControl* control, int x, int y) {
  QWidget* widget = control->Widget();
  QWidget* target = widget->childAt(x, y);
  if (target == nullptr) target = widget;
  const QPointF local = target->mapFrom(widget, QPoint(x, y));
  QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(target, &move);
}

}  // namespace vcl::testing
