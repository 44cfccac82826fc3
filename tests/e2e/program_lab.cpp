/*
 * Runs the real program in the test process against emulated devices, so a test can click through
 * its windows and check both what they show and what the devices received. StartLab builds the
 * network and moves the thread into it, StartProgram creates the windows there, and PumpUntil
 * keeps their timers and searches going. Modal windows are answered by handlers queued in script_
 * before the click that opens them, and the handlers defined here record the captions and texts in
 * shown_. TearDown undoes the set-up in reverse, because the windows and the link need the
 * namespace until they are gone.
 */
#include "tests/e2e/program_lab.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "browser/browse.h"
#include "browser/device_discovery.h"
#include "browser/device_login.h"
#include "browser/program_hooks.h"
#include "config/kq640/fm_kq640plus.h"
#include "config/kq640/kq640_state.h"
#include "config/kq642/fm_kq642.h"
#include "config/kq642/kq642_state.h"
#include "link/requests/link_params.h"
#include "link/state/link_state.h"
#include "shell/display_text.h"
#include "shell/message_form.h"
#include "shell/password_dialog.h"
#include "shell/splash_form.h"
#include "shell/startup/win_main.h"
#include "shell/uinterface.h"
#include "tests/support/capabilities.h"
#include "tests/support/netns_guard.h"
#include "tools/emulator/net/network_namespace.h"
#include "vcl/comctrls/list_view.h"
#include "vcl/comctrls/tree_view.h"
#include "vcl/controls/buttons.h"
#include "vcl/controls/status_bar.h"
#include "vcl/forms/application.h"
#include "vcl/menus/menu.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/application.h"
#include "vcl/testing/fakes.h"
#include "vcl/testing/user_input.h"

// Every test here reaches the adapter layer: guard its driver.
NETNS_GUARD_ACTIVE_DRIVER()

namespace e2e {

NamespaceEntry::NamespaceEntry(const std::string& name) {
  // This descriptor is the way back for the destructor. O_CLOEXEC keeps it out of programs that
  // the process executes later.
  original_ = open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC);
  const int target = open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
  if (original_ < 0 || target < 0) throw std::runtime_error("cannot open namespace " + name);
  const int entered = setns(target, CLONE_NEWNET);
  // The descriptor is no longer needed after setns, since the thread itself now holds the
  // namespace.
  close(target);
  // A successful setns is not enough: the entry is also refused if the thread still counts as
  // being in the initial namespace.
  if (entered != 0 || kqemu::InInitNetworkNamespace()) {
    throw std::runtime_error("cannot enter namespace " + name + ": " + std::strerror(errno));
  }
}

NamespaceEntry::~NamespaceEntry() {
  if (original_ < 0) return;
  // A destructor must not throw, so a failed return is only printed.
  if (setns(original_, CLONE_NEWNET) != 0) {
    // Staying in a test namespace is safe; reaching the real one is not needed.
    std::fprintf(stderr, "e2e: could not go back to the original namespace\n");
  }
  close(original_);
}

QString Text(const char* key) {
  return shell::LangDisplayText(key);
}

// The closing newline lets callers join several lines into one devices text with plain +. The
// settings are passed on as written, for example "model=KQ640 name=Yard iface=@0".
std::string DeviceLine(const std::string& mac, const std::string& settings) {
  return "add mac=" + mac + " " + settings + "\n";
}

void ProgramLabTest::SetUp() {
  SKIP_UNLESS_NETNS_CAPABLE();
  // The settings file and the named events of this test alone.
  home_ = testsupport::MakeScratchFolder();
  for (const char* sub : {"/config", "/run"}) ASSERT_EQ(mkdir((home_ + sub).c_str(), 0700), 0);
  // Set before the application starts, so that start-up code already sees the private folders. The
  // last argument 1 replaces a value that is already there.
  setenv("XDG_CONFIG_HOME", (home_ + "/config").c_str(), 1);
  setenv("XDG_RUNTIME_DIR", (home_ + "/run").c_str(), 1);
  vcl::testing::StartApplication();
  devlink::ResetLinkState();
  // These counters are globals of the browser and outlive a fixture, so a value from an earlier
  // test in the same process would carry over.
  browser::NoAnswerCount = 0;
  browser::LoginGuard = 0;
}

// googletest calls this even when SetUp ended early, so the flag and the folder name are checked
// before they are used.
void ProgramLabTest::TearDown() {
  if (programStarted_) {
    startup::FreeProgramWindows();
    browser::RemoveProgramHooks();
  }
  devlink::ResetLinkState();  // closes the adapter's socket while still inside
  vcl::testing::ResetApplicationState();
  // The thread has to leave the namespace before lab_ deletes it, and the emulator stops while the
  // lab's interfaces still exist.
  sleep_.reset();
  inside_.reset();
  emulator_.reset();
  lab_.reset();
  if (!home_.empty()) {
    // The error_code form reports a failed removal here instead of throwing out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
  }
}

void ProgramLabTest::StartLab(int links, const std::string& devices) {
  lab_ = std::make_unique<testsupport::VethLab>(links);
  testsupport::EmulatorOptions options;
  options.interfaces = lab_->DeviceInterfaces();
  options.devices = devices;
  options.extraArguments = {"--jitter", "20"};
  emulator_ = std::make_unique<testsupport::EmulatorProcess>(lab_->Devices(), options);
  // Entered last: the lab and the emulator are set up from the original namespace, and what
  // follows in the test runs in the PC's.
  inside_ = std::make_unique<NamespaceEntry>(lab_->Pc().Name());
}

void ProgramLabTest::StartProgram(int sends, int waitMs) {
  ASSERT_NE(inside_, nullptr) << "StartLab first";
  ASSERT_EQ(chdir(VELMORA_SOURCE_DIR), 0);
  // Set before the windows exist, because their timer begins the first search. The casts wrap:
  // sends must stay within 255 and waitMs within 65535.
  browser::DiscoveryTimings = {static_cast<uint8_t>(sends), static_cast<uint16_t>(waitMs)};
  ASSERT_TRUE(startup::StaticStartup());
  // The notification icon's pause of 2 s passes at once.
  sleep_ = std::make_unique<vcl::testing::FakeSleep>();
  startup::CreateProgramWindows();
  // Set only once the windows have been created, so TearDown does not free windows of a start that
  // stopped earlier.
  programStarted_ = true;
  ASSERT_NE(browser::fmBrowse, nullptr);
}

bool ProgramLabTest::PumpUntil(const std::function<bool()>& condition, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before the clock, so one that already holds returns true without
  // running the message loop, and one fulfilled by the last pass still counts.
  while (!condition()) {
    if (clock.elapsed() > timeoutMs) return false;
    vcl::Application->ProcessMessages();
    usleep(5000);
  }
  return true;
}

bool ProgramLabTest::WaitForSearch(int timeoutMs) {
  // A search disables Browse while it runs and leaves a status text.
  return PumpUntil(
      [] {
        // The button alone would not do, as it can be enabled before the first search has begun. A
        // running timer or an empty status text keeps the wait going.
        return browser::fmBrowse->bbrow->Enabled() && !browser::fmBrowse->LIAPP_Timer->Enabled() &&
               !browser::fmBrowse->StatusBar1->SimpleText().isEmpty();
      },
      timeoutMs);
}

void ProgramLabTest::ShortenLink(int resends, int timeoutMs) {
  // With the defaults a silent device costs two sends of 300 ms each, about 600 ms, instead of
  // four of 3000 ms. Call it after a search, which would overwrite the values.
  devlink::SetLinkParams(1500, static_cast<uint8_t>(resends), static_cast<uint16_t>(timeoutMs));
}

void ProgramLabTest::Select(const QString& name) {
  // indexOf gives -1 for a name that is not listed, which the assertion turns into a failure. Of
  // two equal names the first row is taken.
  const int row = static_cast<int>(ListedNames().indexOf(name));
  ASSERT_GE(row, 0) << name.toStdString();
  vcl::testing::UserSelectRow(browser::fmBrowse->ServerList, row);
}

void ProgramLabTest::ThenPassword(const QString& password, bool ok) {
  // The handler runs later, when the dialog shows, so it holds copies of the arguments. The cast
  // to a reference throws std::bad_cast if a different window appears.
  script_.Then([this, password, ok](vcl::TForm& form) {
    auto& dialog = dynamic_cast<shell::TPassword&>(form);
    shown_.push_back({form.Caption(), dialog.Label3->Caption(), dialog.Label2->Caption()});
    vcl::testing::UserType(dialog.Edit1, password);
    vcl::testing::UserClick(ok ? dialog.BitBtn1 : dialog.BitBtn2);
  });
}

void ProgramLabTest::ThenMessage(bool ok) {
  script_.Then([this, ok](vcl::TForm& form) {
    auto& message = dynamic_cast<shell::TMessageForm&>(form);
    shown_.push_back({form.Caption(), message.Label1->Caption(), {}});
    // A message with a single button has BitBtn2 hidden. It is then closed by BitBtn1 even when ok
    // is false.
    vcl::testing::UserClick(ok || !message.BitBtn2->Visible() ? message.BitBtn1 : message.BitBtn2);
  });
}

void ProgramLabTest::StartProgramInLab(const std::string& devices) {
  StartLab(1, devices);
  StartProgram();
  ASSERT_TRUE(WaitForSearch());
  ShortenLink();
}

void ProgramLabTest::ThenMessageResult(bool ok) {
  script_.Then([this, ok](vcl::TForm& form) {
    auto& message = dynamic_cast<shell::TMessageForm&>(form);
    shown_.push_back({form.Caption(), message.Label1->Caption(), {}});
    form.SetModalResult(ok ? shell::kMessageOk : shell::kMessageCancel);
  });
}

// Take shown_.size() as the mark before the action. Password dialogs count too, with their Label3,
// and configuration windows add an empty text.
QStringList ProgramLabTest::TextsSince(size_t since) const {
  QStringList texts;
  for (size_t i = since; i < shown_.size(); ++i) texts << shown_[i].text;
  return texts;
}

std::vector<std::string> ProgramLabTest::Received(const std::string& device,
                                                  unsigned long long since,
                                                  const std::vector<std::string>& types) {
  std::vector<std::string> kinds;
  for (const auto& record : Emulator().Log("dir=rx dev=" + device, since)) {
    const std::string type = record.at("type");
    if (!types.empty() && std::find(types.begin(), types.end(), type) == types.end()) continue;
    // A record with type 20 and cmd 4 becomes "20:4", and one without a cmd stays "20". The order
    // of the log is kept.
    kinds.push_back(record.count("cmd") != 0 ? type + ":" + record.at("cmd") : type);
  }
  return kinds;
}

void ProgramLabTest::ShowPageOf(vcl::TTreeView* tree, int walkPosition) {
  vcl::TTreeNode* node = tree->Items()->GetFirstNode();
  // Position 0 is the first node. The position must lie within the tree, since the walk does not
  // check for its end.
  for (int i = 0; i < walkPosition; ++i) node = node->GetNext();
  vcl::testing::UserSelectNode(tree, node);
}

void ProgramLabTest::ThenConfigWindow(const std::function<void(vcl::TForm&)>& look) {
  script_.Then([this, look](vcl::TForm& form) {
    // Recorded before look runs, so messages that look provokes come after this entry in shown_.
    shown_.push_back({form.Caption(), {}, {}});
    look(form);
    CloseConfigWindow(form);
  });
}

namespace {

// A window holding a session closes through its Logout page: Yes. Any other
// window closes at once.
template <class Window>
void LogOutThroughPage(Window& window, vcl::TTreeNode* logoutNode) {
  if (window.SessionOpen == 0) {
    window.Close();
    return;
  }
  vcl::testing::UserSelectNode(window.PageTree(), logoutNode);
  vcl::testing::UserClick(window.bbnOK);
}

}  // namespace

void ProgramLabTest::CloseConfigWindow(vcl::TForm& form) {
  // Closing already (after an Apply, say): nothing to do.
  if (form.ModalResult() != vcl::mrNone) return;
  // The two window classes each have their own logout node, so the cast that succeeds picks the
  // matching one. Other forms are simply closed.
  if (auto* kq640 = dynamic_cast<config::TfmKQ640Plus*>(&form)) {
    LogOutThroughPage(*kq640, config::kq640::LogoutNode);
  } else if (auto* kq642 = dynamic_cast<config::TfmKQ642*>(&form)) {
    LogOutThroughPage(*kq642, config::kq642::LogoutNode);
  } else {
    form.Close();
  }
}

void ProgramLabTest::OpenAndRun(const QString& name, const QString& password,
                                const std::function<void(vcl::TForm&)>& inside) {
  Select(name);
  ThenPassword(password);
  bool ran = false;
  // Capturing by reference works because the click below returns only after the modal windows have
  // closed, while ran and inside still exist.
  ThenConfigWindow([&](vcl::TForm& window) {
    ran = true;
    inside(window);
  });
  // This one click leads through the password dialog and the configuration window, which take the
  // two queued answers in that order.
  browser::fmBrowse->open->Click();
  EXPECT_TRUE(ran) << "the configuration window of " << name.toStdString() << " showed";
}

QStringList ProgramLabTest::ListedNames() const {
  QStringList names;
  vcl::TListItems* items = browser::fmBrowse->ServerList->Items();
  for (int i = 0; i < items->Count(); ++i) names << items->Item(i)->Caption();
  return names;
}

QString ProgramLabTest::StatusText() const {
  return browser::fmBrowse->StatusBar1->SimpleText();
}

}  // namespace e2e
