// Pictures of the main window in each view with devices listed, and of the
// login dialog for each model, as a user sees them. They are written where
// VELMORA_RENDER_DIR points ("browser-*.png"), to be looked at.
#include <QDir>
#include <QImage>
#include <QWidget>
#include <cstdlib>

#include "browser/browse.h"
#include "shell/password_dialog.h"
#include "tests/e2e/program_lab.h"
#include "tools/form_renderer/window_frame.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/forms/application.h"
#include "vcl/menus/menu.h"

namespace e2e {
namespace {

using browser::fmBrowse;

// The picture is returned whether or not it is saved, so the test can check it without the
// environment variable being set.
QImage Picture(vcl::TForm& form, const QString& name) {
  // Pending layout and paint work is handled first, or the grab could show the window's previous
  // state.
  for (int i = 0; i < 3; ++i) vcl::Application->ProcessMessages();
  const QImage picture =
      FrameWindow(form.Widget()->grab().toImage(), form.Caption(), form.BorderStyle());
  if (const char* folder = std::getenv("VELMORA_RENDER_DIR")) {
    QDir().mkpath(QString::fromLocal8Bit(folder));
    picture.save(QDir(QString::fromLocal8Bit(folder)).filePath("browser-" + name + ".png"));
  }
  return picture;
}

class WindowPicturesE2E : public ProgramLabTest {};

TEST_F(WindowPicturesE2E, MainWindowInEachViewAndTheLoginDialogOfEachModel) {
  StartLab(1, DeviceLine("02:4b:51:00:00:01", "model=KQ640 name=Warehouse iface=@0") +
                  DeviceLine("02:4b:51:00:00:02", "model=KQ640+ name=Office-AP iface=@0") +
                  DeviceLine("02:4b:51:00:00:07", "model=KQ640S name=Yard iface=@0") +
                  DeviceLine("02:4b:51:00:00:08", "model=KQ640S+ name=Lobby-AP iface=@0") +
                  DeviceLine("02:4b:51:00:00:03", "model=KQ642 role=1 name=Roof-642 iface=@0") +
                  DeviceLine("02:4b:51:00:00:04", "model=KQ642 role=2 name=Gate-642 iface=@0"));
  StartProgram();
  ASSERT_TRUE(WaitForSearch());
  // Six device lines were given, so six names must be listed before the pictures are worth taking.
  ASSERT_EQ(ListedNames().size(), 6);

  const std::pair<vcl::TMenuItem*, const char*> views[] = {{fmBrowse->lar, "large-icons"},
                                                           {fmBrowse->sm, "small-icons"},
                                                           {fmBrowse->list, "list"},
                                                           {fmBrowse->detail, "report"}};
  for (const auto& [item, name] : views) {
    item->Click();
    const QImage picture = Picture(*fmBrowse, name);
    EXPECT_FALSE(picture.isNull()) << name;
  }
  // The report view widens its columns with the window.
  fmBrowse->SetWidth(600);
  Picture(*fmBrowse, "report-wide");
  // The expected width is a whole-number quarter of the list's client width, not of the 600 set on
  // the window, whose frame takes some of it.
  EXPECT_EQ(fmBrowse->ServerList->Columns()->Items(0)->Width(),
            fmBrowse->ServerList->ClientWidth() / 4);
  fmBrowse->lar->Click();

  for (const char* name : {"Warehouse", "Office-AP", "Roof-642", "Gate-642"}) {
    Select(name);
    // Queued before the click, because the click does not return until the dialog is closed. The
    // loop variable name is captured by value.
    script_.Then([&, name](vcl::TForm& dialog) {
      EXPECT_FALSE(Picture(dialog, QStringLiteral("login-") + name).isNull());
      // Cancel ends the dialog without a password, so no configuration window follows and the next
      // name can be selected.
      dialog.SetModalResult(vcl::mrCancel);
    });
    fmBrowse->open->Click();
  }
  // Nothing left in the queue means that each of the four login dialogs really appeared.
  EXPECT_EQ(script_.Pending(), 0);
}

}  // namespace
}  // namespace e2e
