// The program in one network namespace and the emulated devices in another,
// joined by veth pairs. The test process itself enters the program's
// namespace (the windows must run on the main thread) and leaves it again
// before the namespaces are deleted.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/emulator_process.h"
#include "tests/support/veth_lab.h"
#include "vcl/testing/fakes.h"
#include "vcl/testing/modal.h"

// Readable failure messages for window texts.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '{' << texts.join(QStringLiteral("|")).toStdString() << '}';
}

namespace vcl {
class TForm;
class TTreeView;
}  // namespace vcl

namespace e2e {

// Holds the calling thread in another network namespace while it lives.
class NamespaceEntry {
 public:
  explicit NamespaceEntry(const std::string& name);
  ~NamespaceEntry();
  NamespaceEntry(const NamespaceEntry&) = delete;
  NamespaceEntry& operator=(const NamespaceEntry&) = delete;

 private:
  int original_ = -1;
};

// What one modal window showed.
struct Shown {
  QString caption;
  QString text;   // a message's Label1, a password dialog's Label3
  QString extra;  // a password dialog's Label2
};

class ProgramLabTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the namespaces with `links` veth pairs, starts the emulator with
  // the devices file, and enters the program's namespace.
  void StartLab(int links, const std::string& devices);
  // Start-up as the program does it, then the six windows; the first search
  // follows from the main window's timer. Searches are shortened to
  // `sends` sends with `waitMs` after each.
  void StartProgram(int sends = 3, int waitMs = 250);
  // Runs the message loop until the condition holds; false after timeoutMs.
  bool PumpUntil(const std::function<bool()>& condition, int timeoutMs);
  // Waits for the search that the start (or a timer) began to end.
  bool WaitForSearch(int timeoutMs = 20000);
  // The lab with one link and these devices, the program started, its first
  // search ended, and the link shortened: the start of most tests.
  void StartProgramInLab(const std::string& devices);
  // Shortens the link's resends and reply timeout (a search puts 3 and
  // 3000 ms back).
  void ShortenLink(int resends = 1, int timeoutMs = 300);

  // What the main window shows.
  QStringList ListedNames() const;
  QString StatusText() const;

  // Selects the listed device of that name as a click does.
  void Select(const QString& name);
  // Answers for the modal windows to come, in order: the password dialog
  // (the password typed, then OK or Cancel), the message window (OK or
  // Cancel), a configuration window (looked at, then closed).
  void ThenPassword(const QString& password, bool ok = true);
  void ThenMessage(bool ok = true);
  void ThenConfigWindow(const std::function<void(vcl::TForm&)>& look);
  // The next message window is answered with OK (or Cancel) by its modal
  // result, as a key press does; its text is kept.
  void ThenMessageResult(bool ok = true);
  // The texts of the messages shown since the count was `since`.
  QStringList TextsSince(size_t since) const;
  // What the device received since the mark, as "type" or "type:command",
  // only of the packet types listed (all when none).
  std::vector<std::string> Received(const std::string& device, unsigned long long since,
                                    const std::vector<std::string>& types = {});
  // Selects the page of that walk position of a window's tree as a click does.
  static void ShowPageOf(vcl::TTreeView* tree, int walkPosition);
  // Closes a configuration window as a user does: one that holds a session
  // through its Logout page (Yes); one that is closing already is left alone.
  static void CloseConfigWindow(vcl::TForm& form);
  // Opens the device by the menu with the password and runs `inside` while
  // its configuration window is shown.
  void OpenAndRun(const QString& name, const QString& password,
                  const std::function<void(vcl::TForm&)>& inside);

  kqemu::ControlClient& Emulator() { return emulator_->Control(); }
  // The pauses the program made since it started (they pass at once).
  const std::vector<int>& Pauses() const { return sleep_->Pauses(); }
  testsupport::VethLab& Lab() { return *lab_; }

  vcl::testing::ModalScript script_;
  std::vector<Shown> shown_;

 private:
  std::unique_ptr<testsupport::VethLab> lab_;
  std::unique_ptr<testsupport::EmulatorProcess> emulator_;
  std::unique_ptr<NamespaceEntry> inside_;
  std::unique_ptr<vcl::testing::FakeSleep> sleep_;
  std::string home_;
  bool programStarted_ = false;
};

// The language text of the key, as a window shows it.
QString Text(const char* key);

// The devices file line of one device.
std::string DeviceLine(const std::string& mac, const std::string& settings);

}  // namespace e2e
