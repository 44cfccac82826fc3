/*
 * Turns a live form into an image with a window frame drawn around it, and also writes it as a PNG
 * when an output folder is set.
 */
#include "tests/shell/windows/window_test_support.h"

#include <QDir>
#include <QWidget>
#include <cstdlib>

#include "tools/form_renderer/window_frame.h"

namespace shell::testing {

QImage RenderForm(vcl::TForm& form, const QString& fileName) {
  // Handling one message can queue another, such as a layout followed by a repaint, hence several
  // passes.
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  const QImage picture =
      FrameWindow(form.Widget()->grab().toImage(), form.Caption(), form.BorderStyle());
  if (const char* folder = std::getenv("VELMORA_RENDER_DIR")) {
    QDir().mkpath(QString::fromLocal8Bit(folder));
    picture.save(QDir(QString::fromLocal8Bit(folder)).filePath(fileName), "PNG");
  }
  return picture;
}

}  // namespace shell::testing
