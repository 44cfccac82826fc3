// The about box (texts, centring, icon, OK) and the splash window (never seen, closed by its
// timer).
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "shell/about_box.h"
#include "shell/splash_form.h"
#include "shell/version_block.h"
#include "tests/shell/windows/window_test_support.h"
#include "vcl/testing/modal.h"
#include "vcl/testing/user_input.h"

namespace shell {
namespace {

// The about box takes its version from the global ProductVersionText. The fixture sets a known
// value before a form is created and puts the old one back, so other tests in the same program are
// not affected.
class AboutBoxTest : public testing::ShellWindowTest {
 protected:
  void SetUp() override {
    savedVersion = ProductVersionText;
    ProductVersionText = "2.0.15";
  }
  void TearDown() override {
    ProductVersionText = savedVersion;
    // The override hides the base class's TearDown, so it has to be called here for the base's own
    // clean-up to run.
    ShellWindowTest::TearDown();
  }
  std::string savedVersion;
};

TEST_F(AboutBoxTest, ShowsNameVersionAndRightsFromTheLanguageFile) {
  TAboutBox* about = vcl::CreateForm<TAboutBox>(vcl::Application);
  EXPECT_EQ(about->lblProductName->Caption(), Text("MAIN_CAPTION"));
  // The version follows the language text directly, without a separator of its own.
  EXPECT_EQ(about->lblVersion->Caption(), Text("PRODUCT_VERSION") + "2.0.15");
  EXPECT_EQ(about->lblVersion->Caption(), "Version 2.0.15");
  EXPECT_EQ(about->lblCopyright->Caption(), Text("COPYRIGHT"));
  EXPECT_FALSE(about->lblComments->Visible());
  EXPECT_EQ(about->OKButton->Caption(), Text("BTN_OK"));
  // The icon is compared by presence and place only, not by its pixels.
  EXPECT_FALSE(about->ProgramIcon->Picture()->Empty());
  EXPECT_EQ(about->ProgramIcon->BoundsRect(), QRect(32, 24, 32, 32));
}

TEST_F(AboutBoxTest, EachLabelIsCentredInThePanelAndHoldsItsWholeText) {
  TAboutBox* about = vcl::CreateForm<TAboutBox>(vcl::Application);
  const int panel = about->Panel1->Width();
  for (vcl::TLabel* label : {about->lblProductName, about->lblVersion, about->lblCopyright}) {
    // The division drops the remainder, so with an odd difference the label sits half a pixel left
    // of the true centre. The expected value must round the same way.
    EXPECT_EQ(label->Left(), (panel - label->Width()) / 2) << label->Name().toStdString();
    const int textWidth =
        QFontMetrics(label->Font()->ToQFont()).horizontalAdvance(label->Caption());
    // Measured with the label's own font, since the width a text needs depends on the fonts
    // installed where the test runs.
    EXPECT_GE(label->Width(), textWidth) << label->Name().toStdString();
  }
  // A text that fits keeps the stored width.
  EXPECT_EQ(about->lblVersion->Width(), 141);
  EXPECT_EQ(about->lblProductName->Top(), 40);
  EXPECT_EQ(about->lblVersion->Top(), 67);
  EXPECT_EQ(about->lblCopyright->Top(), 93);
}

// ShowModal does not return until the form is closed, so each answer is queued in the script
// before the call and runs while the form is open. The same form is shown twice, which also shows
// that the first result does not close the second showing.
TEST_F(AboutBoxTest, OkAndEnterClose) {
  TAboutBox* about = vcl::CreateForm<TAboutBox>(vcl::Application);
  vcl::testing::ModalScript script;
  script.Then([&](vcl::TForm&) { vcl::testing::PressEnter(about); });
  EXPECT_EQ(about->ShowModal(), vcl::mrOk);
  script.Then([&](vcl::TForm&) { vcl::testing::UserClick(about->OKButton); });
  EXPECT_EQ(about->ShowModal(), vcl::mrOk);
  vcl::Free(about);
}

class SplashFormTest : public testing::ShellWindowTest {};

// The splash window is created but stays hidden, before and after its timer fires. The timer
// handler must switch the timer off, or it would go on firing at its interval.
TEST_F(SplashFormTest, IsMadeHiddenAndItsTimerClosesItOnce) {
  vcl::Application->CreateForm(SplashForm);
  EXPECT_FALSE(SplashForm->Visible());
  EXPECT_EQ(SplashForm->BorderStyle(), vcl::bsNone);
  EXPECT_EQ(SplashForm->FormStyle(), vcl::fsStayOnTop);
  EXPECT_FALSE(SplashForm->SplashImage->Picture()->Empty());
  EXPECT_TRUE(SplashForm->SplashTimer->Enabled());
  EXPECT_EQ(SplashForm->SplashTimer->Interval(), 1000);
  EXPECT_FALSE(SplashForm->UpgradeTimer->Enabled());
  EXPECT_EQ(SplashForm->UpgradeTimer->Interval(), 2000);
  // Runs the timer's handler directly, so the test does not wait for the 1000 ms interval.
  vcl::testing::FireTimer(SplashForm->SplashTimer);
  EXPECT_FALSE(SplashForm->SplashTimer->Enabled());
  EXPECT_FALSE(SplashForm->Visible());
  vcl::Free(SplashForm);
  // Free must also reset the global pointer, so that code testing it for null does not use a
  // deleted form.
  EXPECT_EQ(SplashForm, nullptr);
}

// The description clears BorderIcons before it sets BorderStyle = bsNone: the client
// area must still be the stored one.
TEST_F(SplashFormTest, ClientAreaIsThePicturesSize) {
  vcl::Application->CreateForm(SplashForm);
  // Clearing the border icons and then the border style changes the frame around the window; the
  // client area has to come out at the stored 499 by 362 regardless.
  EXPECT_EQ(SplashForm->ClientWidth(), 499);
  EXPECT_EQ(SplashForm->ClientHeight(), 362);
}

}  // namespace
}  // namespace shell
