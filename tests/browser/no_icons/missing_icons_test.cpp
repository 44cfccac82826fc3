// The main window of a program whose folder holds no icon files: the
// notification icon is left out and everything else goes on.
#include <QCoreApplication>
#include <QDir>

#include "browser/browse.h"
#include "tests/browser/main_window_fixture.h"

namespace browsertest {
namespace {

TEST_F(MainWindowTest, MissingIconFilesMeanNoIcon) {
  ASSERT_FALSE(QDir(QCoreApplication::applicationDirPath()).exists("Icons"));
  StartProgram();
  EXPECT_EQ(tray_.adds, 0);
  EXPECT_FALSE(browser::fmBrowse->TrayIconAdded());
  browser::fmBrowse->HideMainForConfig();
  browser::fmBrowse->ShowMainAfterConfig();
  EXPECT_TRUE(tray_.modified.empty());
  EXPECT_TRUE(browser::fmBrowse->Visible());
}

}  // namespace
}  // namespace browsertest
