// The hidden window of the reply waits: while it lives the device link's waits run on its timer
// and on the application's message processing. No adapter is in use in this program
// (CurrentAdapterIndex stays -1), so a wait reads nothing and only the timer and the window
// messages decide.
#include "shell/uinterface.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>

#include "link/transport/reply_wait.h"
#include "tests/shell/windows/window_test_support.h"

namespace shell {
namespace {

using Clock = std::chrono::steady_clock;

long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

class UInterfaceTest : public testing::ShellWindowTest {
 protected:
  void SetUp() override { vcl::Application->CreateForm(UInterface); }
};

TEST_F(UInterfaceTest, IsAHiddenWindowWhoseTimerStartsStopped) {
  EXPECT_FALSE(UInterface->Visible());
  EXPECT_EQ(UInterface->Caption(), "utility interface");
  EXPECT_FALSE(UInterface->PollingPkt->Enabled());
  EXPECT_EQ(UInterface->PollingPkt->Interval(), 10);
}

TEST_F(UInterfaceTest, IsTheLinksHostWhileItLives) {
  EXPECT_EQ(&devlink::ActiveReplyWaitHost(), UInterface);
  vcl::Free(UInterface);
  EXPECT_EQ(UInterface, nullptr);
  // The headless host is back: a wait still ends.
  const auto start = Clock::now();
  EXPECT_FALSE(devlink::WaitForReply(50));
  EXPECT_GE(MsSince(start), 50);
}

TEST_F(UInterfaceTest, WaitWithoutReplyLastsItsTimeoutAndKeepsWindowMessagesFlowing) {
  int ticks = 0;
  QTimer other;
  other.setInterval(20);
  QObject::connect(&other, &QTimer::timeout, [&] { ++ticks; });
  other.start();
  const auto start = Clock::now();
  EXPECT_FALSE(devlink::WaitForReply(300));
  EXPECT_GE(MsSince(start), 300);
  EXPECT_GE(ticks, 5);  // other timers ran during the wait
  EXPECT_FALSE(UInterface->PollingPkt->Enabled());
}

TEST_F(UInterfaceTest, WaitEndsAsSoonAsAReplyIsReported) {
  QTimer::singleShot(30, [] { devlink::SetReplyFlag(); });  // a reply handler, say
  const auto start = Clock::now();
  EXPECT_TRUE(devlink::WaitForReply(3000));
  EXPECT_LT(MsSince(start), 1500);
}

// The timer of a wait that ended early still runs; the next wait with the same timeout counts
// its own full timeout from its start.
TEST_F(UInterfaceTest, EveryWaitRunsItsOwnFullTimeout) {
  QTimer::singleShot(100, [] { devlink::SetReplyFlag(); });
  ASSERT_TRUE(devlink::WaitForReply(400));
  ASSERT_TRUE(UInterface->PollingPkt->Enabled());
  const auto start = Clock::now();
  EXPECT_FALSE(devlink::WaitForReply(400));
  EXPECT_GE(MsSince(start), 400);
}

TEST_F(UInterfaceTest, TimerLeftRunningByAnEarlyEndOnlyDisablesItself) {
  QTimer::singleShot(10, [] { devlink::SetReplyFlag(); });
  ASSERT_TRUE(devlink::WaitForReply(100));
  const auto start = Clock::now();
  while (UInterface->PollingPkt->Enabled() && MsSince(start) < 2000) {
    vcl::Application->ProcessMessages();
  }
  EXPECT_FALSE(UInterface->PollingPkt->Enabled());
}

}  // namespace
}  // namespace shell
