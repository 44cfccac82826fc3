/*
 * Covers how the probe password is read from and written to the settings file, and how a probe
 * login uses it. The first group writes files with chosen content, mode and type into a scoped
 * config home, and expects the default whenever a file or value is not acceptable. The second runs
 * LoginWithProbePassword against a scripted device in virtual time and looks at the login packets
 * and the session state left behind.
 */
#include "link/settings/probe_password.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "link/device/probe_login.h"
#include "link/requests/link_params.h"
#include "link/state/link_state.h"
#include "platform/system/settings_file.h"
#include "tests/link/config_home.h"
#include "tests/link/device_fixture.h"

namespace devlink {
namespace {

using namespace devlink::testing;
namespace fs = std::filesystem;

mode_t ModeOf(const fs::path& path) {
  struct stat info;
  // lstat does not follow a symbolic link, so the mode is that of the entry itself.
  EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

std::string Content(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ProbePasswordTest : public ::testing::Test {
 protected:
  // Writes the settings file with the content and mode, as a user might.
  void Store(const std::string& content, mode_t mode = 0600) {
    fs::create_directories(home.folder());
    const fs::path path = home.file();
    // The temporary stream closes at the end of the statement, so the content is on file before
    // the mode changes.
    std::ofstream(path) << content;
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
  }
  ScopedConfigHome home;
};

TEST_F(ProbePasswordTest, WithoutASettingsFileTheDefaultIsUsedAndNothingIsCreated) {
  EXPECT_EQ(ProbePassword(), "brocade");
  EXPECT_FALSE(fs::exists(home.root() / "config"));
}

TEST_F(ProbePasswordTest, TheStoredPasswordIsUsedExactly) {
  // The first line with the key wins. Its value is everything after the first equals sign, blanks
  // and further equals signs included.
  Store("# velmora\nother=1\nprobe_password= s3cret=x \nprobe_password=later\n");
  EXPECT_EQ(ProbePassword(), " s3cret=x ");
  Store("probe_password=crlf\r\n");
  EXPECT_EQ(ProbePassword(), "crlf");
  Store("probe_password=\n");
  EXPECT_EQ(ProbePassword(), "");
}

TEST_F(ProbePasswordTest, AFileWithoutTheKeyOrWithAValueNoLoginCarriesGivesTheDefault) {
  // Neither a similar key nor a commented-out line counts as the key.
  Store("probe-password=x\n#probe_password=y\n");
  EXPECT_EQ(ProbePassword(), "brocade");
  // 128 bytes is one more than a login text can carry, so the default replaces the value instead
  // of a shortened password.
  Store("probe_password=" + std::string(128, 'p') + "\n");
  EXPECT_EQ(ProbePassword(), "brocade");
}

TEST_F(ProbePasswordTest, AFileOthersCouldReadOrChangeIsNotRead) {
  // Each mode gives group or others read or write access, and one such bit is enough for the file
  // to be ignored. 0400 passes below, so the owner needs no write permission.
  for (mode_t mode : {0644, 0640, 0660, 0604, 0602, 0620}) {
    SCOPED_TRACE(mode);
    Store("probe_password=leaked\n", mode);
    EXPECT_EQ(ProbePassword(), "brocade");
  }
  Store("probe_password=mine\n", 0400);
  EXPECT_EQ(ProbePassword(), "mine");
}

TEST_F(ProbePasswordTest, OnlyARegularFileOfThisUserIsRead) {
  const fs::path elsewhere = home.root() / "real";
  std::ofstream(elsewhere) << "probe_password=linked\n";
  // The target itself would qualify, being a private regular file, so only the link can be the
  // reason for the default.
  chmod(elsewhere.c_str(), 0600);
  fs::create_directories(home.folder());
  fs::create_symlink(elsewhere, home.file());
  EXPECT_EQ(ProbePassword(), "brocade");

  fs::remove(home.file());
  // A blocking open of a FIFO for reading waits for a writer, and none comes here; a reader that
  // opened it that way would hang the test.
  ASSERT_EQ(mkfifo(home.file().c_str(), 0600), 0);
  EXPECT_EQ(ProbePassword(), "brocade");  // and did not block

  fs::remove(home.file());
  fs::create_directory(home.file());
  EXPECT_EQ(ProbePassword(), "brocade");

  fs::remove(home.file());
  Store("probe_password=foreign\n");
  // Only root can give a file to another user, so the ownership check is left out in other runs.
  if (geteuid() == 0) {
    ASSERT_EQ(chown(home.file().c_str(), 65534, 65534), 0);
    EXPECT_EQ(ProbePassword(), "brocade");
  }
}

TEST_F(ProbePasswordTest, AnOverlargeFileIsNotRead) {
  // The password line comes first and puts the file 19 bytes over the limit. A reader that merely
  // stopped at the limit would still find it and return the wrong value.
  Store("probe_password=big\n" + std::string(platform::kMaxSettingsFileSize, '#'));
  EXPECT_EQ(ProbePassword(), "brocade");
}

TEST_F(ProbePasswordTest, SettingThePasswordCreatesAPrivateFolderAndFile) {
  ASSERT_TRUE(SetProbePassword("new pw"));
  EXPECT_EQ(ModeOf(home.root() / "config"), 0700u);
  EXPECT_EQ(ModeOf(home.folder()), 0700u);
  EXPECT_EQ(ModeOf(home.file()), 0600u);
  EXPECT_EQ(Content(home.file()), "probe_password=new pw\n");
  EXPECT_EQ(ProbePassword(), "new pw");
  // The settings file is the only entry, so saving leaves no temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(home.folder()), fs::directory_iterator()), 1);
}

TEST_F(ProbePasswordTest, SettingThePasswordKeepsTheOtherLines) {
  Store("# mine\nprobe_password=old\nother=1\nprobe_password=older\n");
  ASSERT_TRUE(SetProbePassword("fresh"));
  // The first key line is replaced in place, the same one that reading takes; the later duplicate
  // stays as it was.
  EXPECT_EQ(Content(home.file()), "# mine\nprobe_password=fresh\nother=1\nprobe_password=older\n");
  // The last line has no newline, so one must be added before the new key or the two would run
  // together.
  Store("other=1");
  ASSERT_TRUE(SetProbePassword("added"));
  EXPECT_EQ(Content(home.file()), "other=1\nprobe_password=added\n");
}

TEST_F(ProbePasswordTest, APasswordThatCannotBeStoredOrAnUnsafeFileChangesNothing) {
  Store("probe_password=old\n");
  // A line break or carriage return would not survive the one-line format, so such a password is
  // refused before anything is written.
  EXPECT_FALSE(SetProbePassword("two\nlines"));
  EXPECT_FALSE(SetProbePassword("cr\r"));
  EXPECT_FALSE(SetProbePassword(std::string(128, 'p')));
  EXPECT_TRUE(SetProbePassword(std::string(127, 'p')));
  // The refusal leaves the mode alone as well: the file is not quietly made private.
  Store("probe_password=old\n", 0644);
  EXPECT_FALSE(SetProbePassword("new"));
  EXPECT_EQ(Content(home.file()), "probe_password=old\n");
  EXPECT_EQ(ModeOf(home.file()), 0644u);
}

TEST_F(ProbePasswordTest, WithoutAnAbsoluteConfigFolderTheHomeFolderIsUsed) {
  // A relative XDG_CONFIG_HOME is ignored in favour of HOME. With neither variable there is no
  // path at all: reading falls back to the default and storing fails.
  setenv("XDG_CONFIG_HOME", "relative/config", 1);
  EXPECT_EQ(platform::SettingsFilePath(), (home.root() / "home/.config/velmora/settings").string());
  ASSERT_TRUE(SetProbePassword("at home"));
  EXPECT_EQ(ProbePassword(), "at home");
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("HOME");
  EXPECT_EQ(platform::SettingsFilePath(), std::nullopt);
  EXPECT_EQ(ProbePassword(), "brocade");
  EXPECT_FALSE(SetProbePassword("nowhere"));
}

// Runs probe logins with a config home of their own, so the default password applies until a test
// stores another. An answer assigns session 4, and the tests look for that number.
class ProbeLoginTest : public DeviceTest {
 protected:
  ScopedConfigHome home;
  const DeviceAddress probed = AddressOf(kOtherDeviceMac, kOtherDeviceId);
  // The probed device answers every login with the status.
  void Answer(uint16_t status) {
    Respond(
        [status](const SentPacket& request) {
          return std::vector<Bytes>{LoginAnswer(request, status, 4)};
        },
        1, kOtherDeviceMac);
  }
};

TEST_F(ProbeLoginTest, ASilentDeviceGetsOneLoginAndTheExtraTries) {
  EXPECT_FALSE(LoginWithProbePassword(probed, 500, 2));
  const std::vector<SentPacket> logins = Requests(4);
  // One login plus two extra tries, each unanswered for its 500 ms.
  ASSERT_EQ(logins.size(), 3u);
  for (const SentPacket& login : logins) {
    EXPECT_EQ(login.destination, kOtherDeviceMac);
    EXPECT_EQ(login.header.destinationId, kOtherDeviceId);
    EXPECT_EQ(LoginPassword(login), "brocade");
  }
  // The 500 ms apply to the probe only; afterwards the reply timeout reads 3000.
  EXPECT_EQ(GetReplyTimeout(), 3000);
}

TEST_F(ProbeLoginTest, ARefusedOrAcceptedLoginIsAnAnswer) {
  Answer(5);
  // True means that the device answered, not that it let the program in: status 5 ends the tries
  // after one request but leaves CurrentSession without a session.
  EXPECT_TRUE(LoginWithProbePassword(probed, 500, 2));
  EXPECT_EQ(Requests(4).size(), 1u);
  EXPECT_EQ(CurrentSession, kOpenSession);

  Answer(0);
  EXPECT_TRUE(LoginWithProbePassword(probed, 500, 2));
  EXPECT_EQ(CurrentSession, 4);
}

// The address passed in lives in the list entry that the event overwrites at time 100, while the
// reply takes 300 ms. The session must still be filed under the device the login went to, so the
// address has to be kept from before the wait.
TEST_F(ProbeLoginTest, AListEntryRebuiltInsideTheWaitDoesNotChangeTheSessionsDevice) {
  DeviceList[1].probe.address = probed;
  Respond([](const SentPacket& request) { return std::vector<Bytes>{LoginAnswer(request, 0, 4)}; },
          300, kOtherDeviceMac);
  host.At(100, [] { DeviceList[1].probe.address = AddressOf(kDeviceMac, kDeviceId); });
  EXPECT_TRUE(LoginWithProbePassword(DeviceList[1].probe.address, 1000, 0));
  EXPECT_EQ(SessionTable.entries[4].address.mac, kOtherDeviceMac);
}

TEST_F(ProbeLoginTest, TheLoginCarriesTheStoredProbePassword) {
  ASSERT_TRUE(SetProbePassword("probe-secret"));
  // No reply is scripted and no extra try allowed, so the call times out after a single login;
  // only the packet sent matters here.
  LoginWithProbePassword(probed, 500, 0);
  ASSERT_EQ(Requests(4).size(), 1u);
  EXPECT_EQ(LoginPassword(Requests(4)[0]), "probe-secret");
}

}  // namespace
}  // namespace devlink
