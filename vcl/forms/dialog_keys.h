// The application-wide key filter that gives Enter and Esc to the form's
// Default and Cancel buttons before the focused control sees them.
#pragma once

#include <QObject>

namespace vcl {

class DialogKeyFilter : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vcl
