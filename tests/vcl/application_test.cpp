// The application object: the screen cursor as a value, minimise and restore
// of the whole program with their events raised inside the call, the message
// box, and the main form's close ending the program.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "tests/vcl/vcl_test_support.h"
#include "vcl/forms/application_events.h"
#include "vcl/forms/screen.h"
#include "vcl/testing/fakes.h"
#include "vcl/testing/modal.h"

namespace vcl {
namespace {

class ApplicationTest : public VclTest {};

TEST_F(ApplicationTest, ScreenCursorIsAValueNotAStack) {
  Screen->SetCursor(crHourGlass);
  const TCursor saved = Screen->Cursor();
  Screen->SetCursor(crHourGlass);  // a nested busy state sets it again
  Screen->SetCursor(saved);
  Screen->SetCursor(crDefault);
  EXPECT_EQ(Screen->Cursor(), crDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ApplicationTest, MinimizeAndRestoreRaiseTheirEventsInsideTheCall) {
  TForm* main = NewForm();
  main->Show();
  auto* events = new TApplicationEvents(main);
  bool minimizedInEvent = false;
  int restores = 0;
  events->OnMinimize = [&](TObject*) { minimizedInEvent = main->WindowState() == wsMinimized; };
  events->OnRestore = [&](TObject*) { ++restores; };
  Application->Minimize();
  EXPECT_TRUE(minimizedInEvent);
  EXPECT_TRUE(Application->Minimized());
  Application->Restore();
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(main->WindowState(), wsNormal);
  Application->Restore();  // not minimised: nothing happens
  EXPECT_EQ(restores, 1);
}

TEST_F(ApplicationTest, MessageBoxShowsTextAndCaptionModally) {
  testing::ModalScript script;
  QString text;
  script.Then([&](TForm& box) {
    text = testing::MessageBoxText(box);
    box.SetModalResult(mrOk);
  });
  EXPECT_EQ(Application->MessageBox("Application is running.", "Message"), IDOK);
  EXPECT_EQ(text, "Application is running.");
  EXPECT_EQ(script.Seen(), QStringList{"Message"});
}

TEST_F(ApplicationTest, ClosingTheMainFormTerminatesTheProgram) {
  struct Main : TForm {
    using TForm::TForm;
  };
  Main* main = nullptr;
  Application->CreateForm(main);
  ASSERT_EQ(Application->MainForm(), main);
  main->Show();
  main->Close();
  EXPECT_TRUE(Application->Terminated());
  Free(main);
  EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(ApplicationTest, ScreenHeightCanBeSetForTheSmallScreenRule) {
  {
    testing::ScreenHeight small(480);
    EXPECT_EQ(Screen->Height(), 480);
  }
  EXPECT_NE(Screen->Height(), 480);
}

}  // namespace
}  // namespace vcl
