/*
 * Sets up one offscreen application for a test run and resets its shared state between tests.
 * StartApplication must come first; without it a reset does nothing.
 */
#include "vcl/testing/application.h"

#include <QtGlobal>
#include <cstdlib>

#include "vcl/forms/application.h"
#include "vcl/forms/screen.h"

namespace vcl::testing {
namespace {

QtMessageHandler previous = nullptr;

void FilterPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (context.category != nullptr && QByteArray(context.category).startsWith("qt.qpa")) return;
  if (text.contains(QLatin1String("does not support"))) return;
  if (previous != nullptr) previous(type, context, text);
}

}  // namespace

void StartApplication() {
  if (Application != nullptr) return;
  // The last argument 0 keeps a platform already chosen in the environment. Qt reads the variable
  // while the application is constructed, so it is set before that.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  previous = qInstallMessageHandler(&FilterPlatformNoise);
  // QApplication keeps references to argc and argv, so they must live as long as it does.
  static int argc = 1;
  static char name[] = "vcl_tests";
  static char* argv[] = {name, nullptr};
  new TApplication(argc, argv);  // kept until the process ends
}

void ResetApplicationState() {
  if (Application == nullptr) return;
  Application->terminated_ = false;
  Application->minimized_ = false;
  Application->minimizedForms_.clear();
  Screen->SetCursor(crDefault);
}

}  // namespace vcl::testing
