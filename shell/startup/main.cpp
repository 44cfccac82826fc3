// The program velmora.
#include "shell/startup/win_main.h"
#include "vcl/forms/application.h"

int main(int argc, char** argv) {
  // Constructed first, because StaticStartup may already show a message box through
  // vcl::Application.
  vcl::TApplication application(argc, argv);
  if (!startup::StaticStartup()) return 1;
  return startup::WinMain();
}
