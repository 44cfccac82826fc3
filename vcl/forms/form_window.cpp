/*
 * Hands Qt's window events to the form given at construction. Size, move and change events go
 * through QWidget's own handling first, so the form sees the window after Qt has dealt with them.
 * The calls into the form are wrapped in RunHandler, except the one for moves, which is made
 * directly.
 */
#include "vcl/forms/form_window.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QWindowStateChangeEvent>

#include "vcl/core/dispatch.h"
#include "vcl/forms/form.h"

namespace vcl {

FormWindow::FormWindow(TForm* form) : QWidget(nullptr, Qt::Window), form_(form) {}

// Ignoring the event keeps Qt from hiding the window itself.
void FormWindow::closeEvent(QCloseEvent* event) {
  // The close box asks the form; the form decides (its own loop for a modal one).
  event->ignore();
  RunHandler(form_, [this] { form_->HandleSystemClose(); });
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  RunHandler(form_, [this] { form_->HandleWindowResized(); });
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  form_->HandleWindowMoved();
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) {
    const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    RunHandler(form_, [this, old] { form_->HandleWindowStateChanged(old); });
  } else if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
    // ActivationChange also arrives when the window loses activation, so isActiveWindow lets only
    // the gain through.
    RunHandler(form_, [this] { form_->HandleActivated(); });
  }
}

void FormWindow::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint at = event->globalPos();
  RunHandler(form_, [this, at] { form_->HandleContextMenu(at); });
}

}  // namespace vcl
