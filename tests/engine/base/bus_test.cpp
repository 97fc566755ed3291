/*
 * Exercises the bus through listeners that write a word into a shared list, so that the list shows
 * who heard what and in which order. A listener lives as long as the Subscription returned for it,
 * which is why the tests keep those in named variables.
 */
#include "engine/base/bus.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace wh {
namespace {

using testing::ElementsAre;

struct Knock {
  int answers = 0;
};
struct Ring {};

class BusTest : public testing::Test {
 protected:
  Subscription Note(std::string what) {
    // The word is captured by value because the listener outlives this call.
    return bus_.Subscribe<Knock>([this, what](Knock& knock) {
      heard_.push_back(what);
      ++knock.answers;
    });
  }

  Bus bus_;
  std::vector<std::string> heard_;
};

TEST_F(BusTest, ListenersAnswerAtOnceInTheOrderTheySubscribed) {
  const Subscription first = Note("first");
  const Subscription ring = bus_.Subscribe<Ring>([this] { heard_.push_back("ring"); });
  const Subscription second = Note("second");

  EXPECT_EQ(bus_.Send(Knock{}).answers, 2);
  EXPECT_THAT(heard_, ElementsAre("first", "second"));
}

TEST_F(BusTest, ASubscriptionEndsWithItsOwner) {
  Subscription kept = Note("kept");
  {
    const Subscription passing = Note("passing");
    bus_.Send(Knock{});
  }
  bus_.Send(Knock{});
  kept.reset();
  EXPECT_EQ(bus_.Send(Knock{}).answers, 0);
  EXPECT_THAT(heard_, ElementsAre("kept", "passing", "kept"));
}

// Listeners are game code, which may drop or add listeners, itself included, and send again.
TEST_F(BusTest, AListenerMayChangeTheListenersAndSendWhileItRuns) {
  // Declared before the listeners that capture them by reference, so they are destroyed after the
  // meddler's subscription.
  Subscription dropped_by_another;
  Subscription drops_itself;
  Subscription added_meanwhile;
  const Subscription meddler = bus_.Subscribe<Knock>([&](Knock& knock) {
    heard_.push_back("meddler");
    if (knock.answers > 0) return;  // only for the first knock
    ++knock.answers;
    dropped_by_another.reset();
    if (!added_meanwhile) added_meanwhile = Note("added");
    bus_.Send(Ring{});
  });
  drops_itself = bus_.Subscribe<Knock>([&] {
    heard_.push_back("drops itself");
    drops_itself.reset();
  });
  dropped_by_another = Note("dropped");
  const Subscription ring = bus_.Subscribe<Ring>([this] { heard_.push_back("ring"); });

  // The meddler hears this first, drops "dropped" before its turn, and its Ring is delivered
  // inside the running Send. "added" joins too late for this knock and is first heard in the next
  // one, where answers = 1 makes the meddler return early.
  bus_.Send(Knock{});
  EXPECT_THAT(heard_, ElementsAre("meddler", "ring", "drops itself"));
  heard_.clear();
  bus_.Send(Knock{.answers = 1});
  EXPECT_THAT(heard_, ElementsAre("meddler", "added"));
}

}  // namespace
}  // namespace wh
