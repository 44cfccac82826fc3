/*
 * Turns simulated user actions into calls on the Qt widgets behind the controls. Keys go through
 * QTest, picks through the widget's own selection calls, and pointer moves as a hand-built event.
 * No state is kept here between calls, but focus carries over: UserKey and UserType request it,
 * and PressEnter and PressEscape follow it.
 */
#include "vcl/testing/user_input.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/combo_box.h"
#include "vcl/controls/edit.h"
#include "vcl/core/dispatch.h"
#include "vcl/core/win_control.h"
#include "vcl/forms/form.h"
#include "vcl/misc/timer.h"

namespace vcl::testing {

void UserClick(TControl* control) {
  QWidget* widget = control->Widget();
  // A button reacts only on its face (box and text): press it there.
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->click();
    return;
  }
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
  // Qt remembers this widget even while the window is inactive, so the lookup does not need the
  // form to be in front.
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

void UserSelect(TComboBox* combo, int index) {
  auto* box = static_cast<QComboBox*>(combo->Widget());
  box->setCurrentIndex(index);
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is raised by hand,
  // even when the index did not change.
  Q_EMIT box->activated(index);
}

void UserType(TCustomEdit* edit, const QString& text) {
  edit->SetFocus();
  auto* line = static_cast<QLineEdit*>(edit->Widget());
  // A masked field is filled from its first position, else text goes at the end.
  if (line->inputMask().isEmpty()) {
    // Passing false drops any selection, so the typed text is added instead of replacing it.
    line->end(false);
  } else {
    line->home(false);
  }
  QTest::keyClicks(line, text);
}

void UserSelectNode(TTreeView* tree, TTreeNode* node) {
  tree->QtTree()->setCurrentItem(node != nullptr ? node->QtItem() : nullptr);
}

void UserSelectRow(TListView* list, int row) {
  auto* table = list->Widget()->findChild<QTableView*>();
  QItemSelectionModel* selection = table->selectionModel();
  if (row < 0) {
    // This leaves the current index where it was; only the selection goes.
    selection->clearSelection();
  } else {
    selection->setCurrentIndex(table->model()->index(row, 0),
                               QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  }
}

void FireTimer(TTimer* timer) {
  if (!timer->Enabled() || !timer->OnTimer) return;
  RunHandler(timer, [timer] { timer->OnTimer(timer); });
}

void UserMouseMove(TControl* control, int x, int y) {
  QWidget* widget = control->Widget();
  QWidget* target = widget->childAt(x, y);
  // childAt gives null where no visible child lies, so the control's own widget gets the move.
  if (target == nullptr) target = widget;
  // The receiver expects its own coordinates: for a direct child at (10, 5), the point (15, 9)
  // becomes (5, 4).
  const QPointF local = target->mapFrom(widget, QPoint(x, y));
  QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(target, &move);
}

}  // namespace vcl::testing
