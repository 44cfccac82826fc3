// The main window: construction with the version check, captions, layout of
// the search animation, the About command and closing.
#include "browser/browse.h"

#include "browser/browse_state.h"
#include "browser/version_check.h"
#include "link/adapter/c_adapter.h"
#include "shell/display_text.h"
#include "shell/language.h"
#include "shell/version_block.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/controls/animate.h"
#include "vcl/controls/panel.h"
#include "vcl/controls/status_bar.h"
#include "vcl/forms/application.h"
#include "vcl/forms/application_events.h"
#include "vcl/loader/form_loader.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/image_list.h"
#include "vcl/misc/timer.h"

namespace browser {

// Builds the main window from its stored description, runs the version check, and later lays out
// the search animation and releases what the window holds. The constructor binds the components
// first, because the later steps dereference them. FormCreate starts the timer that leads to the
// first search and adds the notification icon; FormDestroy removes the icon and closes the
// adapter. The Help and About entries of the popup menu forward to the main menu's handlers.
TfmBrowse* fmBrowse = nullptr;

// The strings are the names by which the stored description refers to components and events, so
// they must match fmBrowse.dfm and not just the C++ members.
const vcl::FormBinding& TfmBrowse::Binding() {
  using B = TfmBrowse;
  // Built on the first call and kept for later ones, since the table does not depend on the
  // instance.
  static const auto binding =
      vcl::Bindings<B>()
          .Field("Panel2", &B::Panel2)
          .Field("ServerList", &B::ServerList)
          .Field("Animate1", &B::Animate1)
          .Field("StatusBar1", &B::StatusBar1)
          .Field("LIAPP_Timer", &B::LIAPP_Timer)
          .Field("DeviceStatusTimer", &B::DeviceStatusTimer)
          .Field("ImageList1", &B::ImageList1)
          .Field("ImageList2", &B::ImageList2)
          .Field("iltMenu", &B::iltMenu)
          .Field("MainMenu1", &B::MainMenu1)
          .Field("file", &B::file)
          .Field("bbrow", &B::bbrow)
          .Field("open", &B::open)
          .Field("sep", &B::sep)
          .Field("quit", &B::quit)
          .Field("sepAni", &B::sepAni)
          .Field("view", &B::view)
          .Field("lar", &B::lar)
          .Field("sm", &B::sm)
          .Field("list", &B::list)
          .Field("detail", &B::detail)
          .Field("sep2", &B::sep2)
          .Field("Help", &B::Help)
          .Field("hhelp", &B::hhelp)
          .Field("about", &B::about)
          .Field("PopupMenu1", &B::PopupMenu1)
          .Field("ppmOpen", &B::ppmOpen)
          .Field("ppmSep1", &B::ppmSep1)
          .Field("ppmHelp", &B::ppmHelp)
          .Field("ppmAbout", &B::ppmAbout)
          .Field("ppmSep2", &B::ppmSep2)
          .Field("ppmExit", &B::ppmExit)
          .Field("ApplicationEvents", &B::ApplicationEvents)
          .Handler("FormCreate", &B::FormCreate)
          .Handler("FormShow", &B::FormShow)
          .Handler("FormResize", &B::FormResize)
          .Handler("FormClose", &B::FormClose)
          .Handler("FormDestroy", &B::FormDestroy)
          .Handler("bbrowClick", &B::bbrowClick)
          .Handler("openClick", &B::openClick)
          .Handler("sepClick", &B::sepClick)
          .Handler("quitClick", &B::quitClick)
          .Handler("sepAniClick", &B::sepAniClick)
          .Handler("larClick", &B::larClick)
          .Handler("smClick", &B::smClick)
          .Handler("listClick", &B::listClick)
          .Handler("detailClick", &B::detailClick)
          .Handler("sep2Click", &B::sep2Click)
          .Handler("hhelpClick", &B::hhelpClick)
          .Handler("aboutClick", &B::aboutClick)
          .Handler("ppmHelpClick", &B::ppmHelpClick)
          .Handler("ppmAboutClick", &B::ppmAboutClick)
          .Handler("ppmExitClick", &B::ppmExitClick)
          .Handler("ppmExit1Click", &B::ppmExit1Click)
          .Handler("ppmAbout1Click", &B::ppmAbout1Click)
          .Handler("LIAPP_TimerTimer", &B::LIAPP_TimerTimer)
          .Handler("DeviceStatusTimerTimer", &B::DeviceStatusTimerTimer)
          .Handler("ServerListDblClick", &B::ServerListDblClick)
          .Handler("ServerListKeyPress", &B::ServerListKeyPress)
          .Handler("ListView1DblClick", &B::ListView1DblClick)
          .Handler("ApplicationEventsMinimize", &B::ApplicationEventsMinimize)
          .Handler("ApplicationEventsRestore", &B::ApplicationEventsRestore)
          .Handler("ApplicationEventsDeactivate", &B::ApplicationEventsDeactivate);
  return binding;
}

// found_ is made before the description is loaded, because bbrowClick dereferences it without a
// check. When the version check fails, both icon pointers stay null and the captions keep their
// stored text; AddTrayIcon then sees the null icons and adds nothing.
TfmBrowse::TfmBrowse(vcl::TComponent* Owner)
    : vcl::TForm(Owner), found_(std::make_unique<FoundDevices>()) {
  vcl::LoadForm(this, QStringLiteral("fmBrowse.dfm"), Binding());
  switches_ = BrowseSwitches{};
  AnimationEnabled = 1;
  if (!CheckVersion()) return;
  StatusShowIcon = std::make_unique<vcl::TIcon>();
  StatusHideIcon = std::make_unique<vcl::TIcon>();
  SetCaptions();
}

TfmBrowse::~TfmBrowse() {
  // Destroying an instance that fmBrowse does not point to leaves the pointer intact.
  if (fmBrowse == this) fmBrowse = nullptr;
}

// Compares the program's own version with the MAX_VERSION entry of the language texts, and passes
// unless the program's version is the greater one.
bool TfmBrowse::CheckVersion() {
  shell::ProductVersionText.clear();
  shell::ReadVersionString(shell::ProductVersionText, shell::kProductVersionIndex);
  const std::string maxVersion = shell::LangText("MAX_VERSION");
  if (!IsVersionGreater(shell::ProductVersionText, maxVersion)) return true;
  vcl::Application->MessageBox(
      shell::DisplayText(VersionMismatchText(maxVersion, shell::ProductVersionText)),
      shell::DisplayText(kVersionMismatchCaption), vcl::MB_OK);
  // Terminate asks the message loop to end and then returns, so the constructor still runs on and
  // needs the false result to skip its remaining steps.
  vcl::Application->Terminate();
  return false;
}

void TfmBrowse::SetCaptions() {
  SetCaption(shell::LangDisplayText("MAIN_CAPTION"));
  // The popup entries reuse the keys of the main menu. sepAni is absent, so it keeps the caption
  // of the stored description. An item added here needs its binding too, because the loop
  // dereferences each pointer without a check.
  const std::pair<vcl::TMenuItem*, const char*> captions[] = {
      {file, "MENU_FILE"},         {bbrow, "MENU_BROWSE"},   {open, "MENU_OPEN"},
      {sep, "MENU_SEPARATOR"},     {quit, "MENU_EXIT"},      {view, "MENU_VIEW"},
      {lar, "MENU_LARGE"},         {sm, "MENU_SMALL"},       {list, "MENU_LIST"},
      {detail, "MENU_DETAIL"},     {sep2, "MENU_SEPARATOR"}, {Help, "MENU_HELP"},
      {hhelp, "MENU_HELP"},        {about, "MENU_ABOUT"},    {ppmOpen, "MENU_OPEN"},
      {ppmSep1, "MENU_SEPARATOR"}, {ppmHelp, "MENU_HELP"},   {ppmAbout, "MENU_ABOUT"},
      {ppmSep2, "MENU_SEPARATOR"}, {ppmExit, "MENU_EXIT"},
  };
  for (const auto& [item, key] : captions) item->SetCaption(shell::LangDisplayText(key));
}

void TfmBrowse::FormCreate(vcl::TObject*) {
  Animate1->SetActive(false);
  Animate1->SetVisible(false);
  // FormShow does not clear this flag; ApplicationEventsRestore and ShowMainAfterConfig do.
  MainHidden_ = 1;
  AppMinimised_ = 0;
  ConfigWindowOpen_ = 0;
  // The first search is left to the timer, so that it runs from the message loop and not inside
  // the creation of the window.
  LIAPP_Timer->SetEnabled(true);
  AddTrayIcon();
}

// Centres the animation horizontally and puts two thirds of the free height above it. With a list
// of 600 by 400 and an animation of 200 by 100, left is 400 / 2 = 200 and top is 2 * 300 / 3 =
// 200. An animation larger than the list gets negative offsets.
void TfmBrowse::PlaceAnimation() {
  Animate1->SetLeft((ServerList->ClientWidth() - Animate1->ClientWidth()) / 2);
  // Multiplying before dividing loses less to rounding: a free height of 101 gives 67, where
  // dividing first would give 66.
  Animate1->SetTop(2 * (ServerList->ClientHeight() - Animate1->ClientHeight()) / 3);
}

void TfmBrowse::FormShow(vcl::TObject*) {
  PlaceAnimation();
  Repaint();
}

void TfmBrowse::FormResize(vcl::TObject*) {
  PlaceAnimation();
  if (ServerList->ViewStyle() != vcl::vsReport) return;
  vcl::TListColumns* columns = ServerList->Columns();
  // The count is checked as well, because the report view may have fewer than four columns. A
  // client width of 602 gives columns of 150 and leaves 2 pixels over.
  for (int i = 0; i < columns->Count() && i < 4; ++i) {
    columns->Items(i)->SetWidth(ServerList->ClientWidth() / 4);
  }
}

// Handles the messages still queued before the close goes on, and leaves the close action as it
// came.
void TfmBrowse::FormClose(vcl::TObject*, vcl::TCloseAction&) {
  vcl::Application->ProcessMessages();
}

void TfmBrowse::FormDestroy(vcl::TObject*) {
  devlink::CloseGlobalAdapter();
  // The icon goes before the two icon objects are freed and before the window is gone, because its
  // callback captures this window.
  RemoveTrayIcon();
  StatusShowIcon.reset();
  StatusHideIcon.reset();
}

void TfmBrowse::quitClick(vcl::TObject*) {
  devlink::CloseGlobalAdapter();
  Close();
}

// The popup menu can be used while the program is minimised, so the window is brought back first
// and then closes the same way as from the main menu.
void TfmBrowse::ppmExitClick(vcl::TObject* Sender) {
  vcl::Application->Restore();
  vcl::Application->BringToFront();
  quitClick(Sender);
}

void TfmBrowse::ppmExit1Click(vcl::TObject*) {
  Close();
}

void TfmBrowse::hhelpClick(vcl::TObject*) {}

void TfmBrowse::ppmHelpClick(vcl::TObject* Sender) {
  hhelpClick(Sender);
}

void TfmBrowse::ppmAboutClick(vcl::TObject* Sender) {
  aboutClick(Sender);
}

void TfmBrowse::ppmAbout1Click(vcl::TObject* Sender) {
  aboutClick(Sender);
}

void TfmBrowse::ApplicationEventsDeactivate(vcl::TObject*) {}

}  // namespace browser
