/*
 * Exercises named events, which are backed by lock files in a private folder and tell whether a
 * program is already running. CW32Y_System objects take, probe and release events, first within
 * one process and then against a forked child that reports through a pipe. The child either ends
 * normally or is killed, to show that an event does not outlive its holder. The remaining tests
 * check where the folder is placed, which permissions it has and what happens when it is refused.
 */
#include "platform/system/named_event.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "shell/cw32y_system.h"
#include "tests/shell/test_support.h"

namespace shell {
namespace {

// Every test works in a runtime folder of its own, so it meets no lock of a running program.
class NamedEventTest : public ::testing::Test {
 protected:
  // This member must stay before xdg_, which reads its path during construction. Destruction runs
  // the other way round, so the variable is restored before the folder is removed.
  testing::TempFolder runtime_;
  testing::EnvironmentGuard xdg_{"XDG_RUNTIME_DIR", runtime_.path()};
};

TEST_F(NamedEventTest, ASecondTakeFailsUntilTheHolderReleases) {
  CW32Y_System browse;
  CW32Y_System window;
  EXPECT_TRUE(browse.CreateNamedEvent("UUP"));
  EXPECT_TRUE(browse.HoldsEvent());

  // Both objects live in the same process, so the exclusion works between objects and not just
  // between processes.
  EXPECT_FALSE(window.CreateNamedEvent("UUP"));
  EXPECT_FALSE(window.HoldsEvent());
  window.CloseNamedEvent();  // releasing the failed attempt does not free the holder's lock
  EXPECT_FALSE(window.CreateNamedEvent("UUP"));
  window.CloseNamedEvent();

  browse.CloseNamedEvent();
  EXPECT_TRUE(window.CreateNamedEvent("UUP"));
  window.CloseNamedEvent();
}

TEST_F(NamedEventTest, AFailedTakeNeverKeepsTheEventAlive) {
  CW32Y_System holder;
  CW32Y_System prober;
  ASSERT_TRUE(holder.CreateNamedEvent("UUP"));
  EXPECT_FALSE(prober.CreateNamedEvent("UUP"));  // prober keeps its attempt's handle open
  holder.CloseNamedEvent();
  CW32Y_System next;
  // The prober is still alive and has not closed its attempt, so only a successful take can block
  // others.
  EXPECT_TRUE(next.CreateNamedEvent("UUP"));
}

TEST_F(NamedEventTest, OpenAndAbsenceTellWhetherSomeoneHoldsTheEvent) {
  CW32Y_System holder;
  CW32Y_System heartbeat;
  EXPECT_FALSE(heartbeat.OpenNamedEvent("UUP"));
  EXPECT_TRUE(heartbeat.IsNamedEventAbsent("UUP"));

  ASSERT_TRUE(holder.CreateNamedEvent("UUP"));
  // True means that somebody holds the event; the opener itself gains no hold, as the next check
  // shows.
  EXPECT_TRUE(heartbeat.OpenNamedEvent("UUP"));
  EXPECT_FALSE(heartbeat.HoldsEvent());
  heartbeat.CloseNamedEvent();
  EXPECT_FALSE(heartbeat.IsNamedEventAbsent("UUP"));
  heartbeat.CloseNamedEvent();
  EXPECT_TRUE(holder.HoldsEvent());  // the openings left the lock as it was

  holder.CloseNamedEvent();
  EXPECT_TRUE(heartbeat.IsNamedEventAbsent("UUP"));
}

TEST_F(NamedEventTest, EventsOfDifferentNamesAreIndependent) {
  CW32Y_System a;
  CW32Y_System b;
  EXPECT_TRUE(a.CreateNamedEvent("UUP"));
  EXPECT_TRUE(b.CreateNamedEvent("KQ640SERIES"));
  EXPECT_TRUE(b.CreateNamedEvent("uup"));  // names are case-sensitive; the old handle closes
  // The last take of b replaced its hold on KQ640SERIES, so nobody holds that name now.
  EXPECT_TRUE(a.OpenNamedEvent("KQ640SERIES") == false);
}

TEST_F(NamedEventTest, DestroyingTheHolderReleasesTheEvent) {
  {
    // The scope ends without CloseNamedEvent, which leaves the release to the destructor.
    CW32Y_System holder;
    ASSERT_TRUE(holder.CreateNamedEvent("UUP"));
  }
  CW32Y_System next;
  EXPECT_TRUE(next.CreateNamedEvent("UUP"));
}

// Runs `child` in a forked process; it reports one byte through the pipe and then waits for
// the parent to close its end (or to kill it).
class ChildProcess {
 public:
  template <typename Body>
  explicit ChildProcess(Body child) {
    int toParent[2];
    int toChild[2];
    // On failure pid_ stays -1, so Finish does nothing and Report returns '?', which matches
    // neither expected answer.
    if (pipe(toParent) != 0 || pipe(toChild) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      // Each side closes the ends it does not use. If the child kept its copy of toChild[1], its
      // own open writing end would prevent the read below from ever seeing the end of the pipe.
      close(toParent[0]);
      close(toChild[1]);
      const char report = child() ? 'y' : 'n';
      (void)!write(toParent[1], &report, 1);
      // The parent never writes to this pipe; the read returns when the parent closes release_.
      char ignored;
      (void)!read(toChild[0], &ignored, 1);  // until the parent lets go
      // Leaves without running static destructors or exit handlers, so a static holder in the
      // child is never destroyed and its event must vanish with the process.
      _exit(0);
    }
    close(toParent[1]);
    close(toChild[0]);
    fromChild_ = toParent[0];
    release_ = toChild[1];
  }
  ~ChildProcess() { Finish(); }

  // Blocks until the child has run its body, so the caller knows that the child's take is
  // finished. A child that dies before reporting gives '?'.
  char Report() {
    char report = '?';
    if (read(fromChild_, &report, 1) != 1) report = '?';
    return report;
  }
  // release_ must be closed before waitpid, because the child waits for exactly that and both
  // would otherwise wait forever. Resetting pid_ turns a later call into a no-op, as when the
  // destructor follows an explicit Finish or Kill.
  void Finish() {
    if (pid_ <= 0) return;
    close(release_);
    close(fromChild_);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  // The signal ends the child while it waits; Finish then closes the pipes and reaps it, so the
  // process is gone on return.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    Finish();
  }

 private:
  pid_t pid_ = -1;
  int fromChild_ = -1;
  int release_ = -1;
};

TEST_F(NamedEventTest, AnotherProcessCannotTakeAHeldEvent) {
  CW32Y_System holder;
  ASSERT_TRUE(holder.CreateNamedEvent("KQ640SERIES"));
  // The answer is 'n' only if the take fails and the opening still sees the event, so one byte
  // covers both conditions.
  ChildProcess child([] {
    CW32Y_System second;
    return second.CreateNamedEvent("KQ640SERIES") || !second.OpenNamedEvent("KQ640SERIES");
  });
  EXPECT_EQ(child.Report(), 'n');
}

TEST_F(NamedEventTest, TheEventGoesWithItsProcess) {
  for (bool killed : {false, true}) {
    // Only the child constructs the static holder, so the fork of the second round starts without
    // one.
    ChildProcess child([] {
      static CW32Y_System holder;  // kept until the process ends
      return holder.CreateNamedEvent("KQ640SERIES");
    });
    ASSERT_EQ(child.Report(), 'y');
    CW32Y_System second;
    EXPECT_FALSE(second.CreateNamedEvent("KQ640SERIES"));
    second.CloseNamedEvent();
    if (killed) {
      child.Kill();
    } else {
      child.Finish();
    }
    EXPECT_TRUE(second.CreateNamedEvent("KQ640SERIES")) << (killed ? "killed" : "ended");
  }
}

TEST_F(NamedEventTest, LockFilesLiveInAPrivateFolderAndNamesStayInside) {
  CW32Y_System event;
  ASSERT_TRUE(event.CreateNamedEvent("../escape/UUP"));
  const std::string folder = runtime_ / "velmora";
  struct stat info;
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  // The mask keeps just the permission bits, and 0700 admits the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // Dots and slashes become percent codes, which turns the relative path into a single file name
  // within the folder.
  EXPECT_TRUE(std::filesystem::exists(folder + "/event-%2E%2E%2Fescape%2FUUP.lock"));
  EXPECT_FALSE(std::filesystem::exists(runtime_ / "escape"));
}

TEST(NamedEventFolderTest, FallsBackToAPrivateFolderInTheTemporaryDirectory) {
  testing::TempFolder temporary;
  testing::EnvironmentGuard xdg("XDG_RUNTIME_DIR", std::nullopt);
  testing::EnvironmentGuard tmp("TMPDIR", temporary.path());
  // The effective user id in the name keeps users apart who share one temporary directory.
  const std::string expected = temporary / ("velmora-" + std::to_string(geteuid()));
  EXPECT_EQ(platform::NamedEventFolder(), expected);
  struct stat info;
  ASSERT_EQ(stat(expected.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(NamedEventFolderTest, AFolderOthersCanEnterIsRefusedAndTheTakeHoldsNothing) {
  testing::TempFolder temporary;
  testing::EnvironmentGuard xdg("XDG_RUNTIME_DIR", std::nullopt);
  testing::EnvironmentGuard tmp("TMPDIR", temporary.path());
  const std::string folder = temporary / ("velmora-" + std::to_string(geteuid()));
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  // The umask can take bits away from the mode given to mkdir, so chmod sets 0755 exactly.
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
  EXPECT_EQ(platform::NamedEventFolder(), std::nullopt);

  // The system refuses: the take counts as made, and there is nothing to release.
  CW32Y_System event;
  EXPECT_TRUE(event.CreateNamedEvent("UUP"));
  EXPECT_FALSE(event.HoldsEvent());
  EXPECT_FALSE(event.OpenNamedEvent("UUP"));
}

TEST(NamedEventFolderTest, ARelativeRuntimeFolderIsNotUsed) {
  testing::TempFolder temporary;
  testing::EnvironmentGuard xdg("XDG_RUNTIME_DIR", "relative/run");
  testing::EnvironmentGuard tmp("TMPDIR", temporary.path());
  // The relative value is treated as if the variable were unset, and the folder below TMPDIR is
  // used instead.
  EXPECT_EQ(platform::NamedEventFolder(), temporary / ("velmora-" + std::to_string(geteuid())));
}

}  // namespace
}  // namespace shell
