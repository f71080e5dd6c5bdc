// Whole-second countdown: the frame lengths of its seconds in float arithmetic and its two uses.
#include "engine/countdown.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/engine.h"

namespace engine {
namespace {

class CountdownTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Reset(); }
};

// Frames between the seconds the countdown loses, until it reaches 0.
std::vector<int> SecondLengths(Countdown& c) {
  std::vector<int> lengths;
  int frames = 0;
  while (c.running() && frames < 100000) {
    ++frames;
    if (c.Tick()) {
      lengths.push_back(frames);
      frames = 0;
    }
  }
  return lengths;
}

TEST_F(CountdownTest, FirstSecondTakes51FramesAndLaterOnes50) {
  Countdown c(4);
  EXPECT_EQ(SecondLengths(c), (std::vector<int>{51, 50, 50, 50}));
  EXPECT_TRUE(c.atZero());
  EXPECT_TRUE(c.expired());
  EXPECT_FALSE(c.stopped());
}

TEST_F(CountdownTest, AnAccumulatorOfExactlyZeroCompletesTheSecond) {
  Countdown c(2);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(c.Tick(0.25f));
  EXPECT_TRUE(c.Tick(0.25f));  // 1 - 4 x 0.25 is exactly 0
  EXPECT_EQ(c.seconds(), 1);
  EXPECT_EQ(c.accumulator(), 1);
}

TEST_F(CountdownTest, RestartKeepsTheAccumulatorRemainder) {
  Countdown c(1);
  EXPECT_EQ(SecondLengths(c), std::vector<int>{51});
  c.Start(2);
  EXPECT_EQ(SecondLengths(c), (std::vector<int>{50, 50}));

  Countdown fresh;
  fresh.Set(1, 1);
  EXPECT_EQ(SecondLengths(fresh), std::vector<int>{51});
}

// The act-once users (advert buffs) stop at -1; the every-frame users (autosave, free chest) see
// "at or below 0" until they start the count again.
TEST_F(CountdownTest, ActOnceStopsAtMinusOneWhileExpiredHolds) {
  Countdown once(1);
  int fired = 0;
  for (int i = 0; i < 200; ++i)
    if (once.TickUntilZero()) ++fired;
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(once.stopped());
  EXPECT_EQ(once.seconds(), -1);

  Countdown every(1);
  int frames = 0;
  for (int i = 0; i < 200; ++i) {
    every.Tick();
    if (every.expired()) ++frames;
  }
  EXPECT_EQ(frames, 200 - 50);  // from the 51st frame on
  float accumulator = every.accumulator();
  every.Tick();
  EXPECT_EQ(every.accumulator(), accumulator);  // nothing runs at or below 0
}

TEST_F(CountdownTest, StoppedCountdownDoesNothing) {
  Countdown c;
  EXPECT_TRUE(c.stopped());
  EXPECT_TRUE(c.expired());
  EXPECT_FALSE(c.Tick());
  EXPECT_FALSE(c.TickUntilZero());
  EXPECT_EQ(c.accumulator(), 1);
  c.Start(2);
  c.Stop();
  EXPECT_FALSE(c.Tick());
  EXPECT_EQ(c.seconds(), -1);
}

}  // namespace
}  // namespace engine
