// The Qt window behind a TForm: it reports the window system's close box,
// resizes, moves, state changes and context-menu requests to the form.
#pragma once

#include <QWidget>

namespace vcl {

class TForm;

class FormWindow : public QWidget {
 public:
  explicit FormWindow(TForm* form);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  TForm* form_;
};

}  // namespace vcl
