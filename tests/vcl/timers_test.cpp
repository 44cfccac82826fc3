// Timers: they tick only while messages are processed (also inside nested
// modal loops), never during a pause; Enabled on a running timer and an
// unchanged Interval do not restart the count.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "tests/vcl/vcl_test_support.h"
#include "vcl/misc/sleep.h"
#include "vcl/misc/timer.h"
#include "vcl/testing/fakes.h"
#include "vcl/testing/modal.h"

namespace vcl {
namespace {

class TimerTest : public VclTest {
 protected:
  // Processes messages until the condition holds or two seconds pass.
  static bool PumpUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 2000) Application->ProcessMessages();
    return done();
  }
};

TEST_F(TimerTest, TicksOnlyWhileMessagesAreProcessed) {
  TForm* form = NewForm();
  auto* timer = new TTimer(form);
  int ticks = 0;
  timer->OnTimer = [&](TObject*) { ++ticks; };
  timer->SetInterval(10);
  timer->SetEnabled(true);
  Sleep(60);  // the real pause: nothing is processed
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(PumpUntil([&] { return ticks > 0; }));
}

TEST_F(TimerTest, TicksInsideANestedModalLoop) {
  TForm* form = NewForm();
  auto* timer = new TTimer(form);
  timer->SetInterval(10);
  timer->OnTimer = [&](TObject*) {
    timer->SetEnabled(false);
    form->Close();  // the message window's auto-close
  };
  testing::ModalScript script;
  script.Then([](TForm&) {});  // seen, not answered: the timer closes it
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_TRUE(script.Unexpected().isEmpty());
}

TEST_F(TimerTest, EnablingARunningTimerOrSettingTheSameIntervalDoesNotRestartIt) {
  TForm* form = NewForm();
  auto* timer = new TTimer(form);
  timer->OnTimer = [](TObject*) {};
  timer->SetInterval(1000);
  timer->SetEnabled(true);
  Sleep(300);
  const int remaining = timer->RemainingTime();
  ASSERT_GT(remaining, 0);
  ASSERT_LT(remaining, 800);
  timer->SetEnabled(true);
  timer->SetInterval(1000);
  EXPECT_LE(timer->RemainingTime(), remaining);

  timer->SetInterval(999);  // a different interval starts the count again
  EXPECT_GT(timer->RemainingTime(), 900);
}

TEST_F(TimerTest, AWaitRestartsTheTimerByStoppingItFirst) {
  // A reply wait counts its timeout from its own start: stop, set, start.
  TForm* form = NewForm();
  auto* timer = new TTimer(form);
  timer->OnTimer = [&](TObject*) { timer->SetEnabled(false); };
  timer->SetInterval(1000);
  Sleep(300);
  timer->SetEnabled(false);
  timer->SetInterval(1000);
  timer->SetEnabled(true);
  EXPECT_GT(timer->RemainingTime(), 900);
}

TEST_F(TimerTest, FakeSleepRecordsThePausesAndReturnsAtOnce) {
  testing::FakeSleep sleep;
  QElapsedTimer clock;
  clock.start();
  Sleep(6000);
  Sleep(10000);
  EXPECT_LT(clock.elapsed(), 1000);
  EXPECT_EQ(sleep.Pauses(), (std::vector<int>{6000, 10000}));
  EXPECT_EQ(sleep.Elapsed(), 16000);
}

}  // namespace
}  // namespace vcl
