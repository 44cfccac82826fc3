// Pictures of the windows as a user sees them, with the shipped English texts. Each window is
// grabbed while it is open; VELMORA_RENDER_DIR=<folder> keeps the pictures for a look.
#include <gtest/gtest.h>

#include "shell/about_box.h"
#include "shell/message_form.h"
#include "shell/password_dialog.h"
#include "shell/splash_form.h"
#include "shell/version_block.h"
#include "tests/shell/windows/window_test_support.h"
#include "vcl/testing/modal.h"

namespace shell {
namespace {

// Each test opens its window through GrabModal and passes the picture to ExpectWindowPicture,
// which needs the form to be alive still.
class WindowPicturesTest : public testing::ShellWindowTest {
 protected:
  // Grabs the form from inside its modal loop and closes it.
  QImage GrabModal(vcl::TForm& form, const QString& fileName, const std::function<int()>& show) {
    // Stays null if the queued step never runs, and ExpectWindowPicture then fails.
    QImage picture;
    // Queued before show(), which blocks until the window closes. The picture is taken first,
    // while the window is open; setting the modal result then ends the loop.
    script.Then([&](vcl::TForm& open) {
      picture = testing::RenderForm(open, fileName);
      open.SetModalResult(vcl::mrCancel);
    });
    show();
    EXPECT_FALSE(form.Visible());
    return picture;
  }

  static void ExpectWindowPicture(const QImage& picture, const vcl::TForm& form) {
    // A failed ASSERT leaves only this helper, so the calling test goes on to its next picture.
    ASSERT_FALSE(picture.isNull());
    // The frame adds to the client area; nothing of the client is lost.
    EXPECT_GE(picture.width(), form.ClientWidth());
    EXPECT_GE(picture.height(), form.ClientHeight());
  }

  vcl::testing::ModalScript script;
};

TEST_F(WindowPicturesTest, MessageWindowNoticeQuestionAndTimedNotice) {
  // One form serves all four pictures: it is opened and closed again for each, and TearDown frees
  // it.
  vcl::Application->CreateForm(MessageForm);
  ExpectWindowPicture(
      GrabModal(*MessageForm, "shellwin-message-ok.png", [] { return ShowResultMessage(2, 4, 0); }),
      *MessageForm);
  ExpectWindowPicture(
      GrabModal(*MessageForm, "shellwin-message-question.png",
                [] { return AskQuestion(TwoLineText("MSG_XCONNECT", "MSG_SURERESCAN")); }),
      *MessageForm);
  ExpectWindowPicture(GrabModal(*MessageForm, "shellwin-message-timed.png",
                                [] { return ShowResultMessage(0, 0, 5); }),
                      *MessageForm);
  ExpectWindowPicture(GrabModal(*MessageForm, "shellwin-message-long.png",
                                [] { return ShowResultMessage(0, 0, 42); }),
                      *MessageForm);
}

TEST_F(WindowPicturesTest, LoginDialog) {
  TPassword* dialog = vcl::CreateForm<TPassword>(vcl::Application);
  dialog->SetCaption(Text("PWD_CAPTION"));
  dialog->Label2->SetCaption(Text("PWD_PWDSTR2") + "KQ640+ Office");
  dialog->Edit1->SetText("secret");
  ExpectWindowPicture(GrabModal(*dialog, "shellwin-login.png", [&] { return dialog->ShowModal(); }),
                      *dialog);
  // Freed only after the check, which reads the form's client size.
  vcl::Free(dialog);
}

TEST_F(WindowPicturesTest, AboutBox) {
  // The version text is a global that outlives the form, so the earlier value is put back at the
  // end for later tests.
  const std::string saved = ProductVersionText;
  ProductVersionText = "2.0.15";
  TAboutBox* about = vcl::CreateForm<TAboutBox>(vcl::Application);
  about->SetCaption(Text("ABOUT_CAPTION"));
  ExpectWindowPicture(GrabModal(*about, "shellwin-about.png", [&] { return about->ShowModal(); }),
                      *about);
  vcl::Free(about);
  ProductVersionText = saved;
}

TEST_F(WindowPicturesTest, SplashWindow) {
  vcl::Application->CreateForm(SplashForm);
  // With the timer stopped, no tick can act on the window while its picture is being taken.
  SplashForm->SplashTimer->SetEnabled(false);
  ExpectWindowPicture(
      GrabModal(*SplashForm, "shellwin-splash.png", [] { return SplashForm->ShowModal(); }),
      *SplashForm);
}

}  // namespace
}  // namespace shell
