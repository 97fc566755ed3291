/*
 * Checks the phone services as they behave on a simulated Android device, steered by config keys
 * that begin with phone. Requests go in through the bridge, and most answers come back as messages
 * on the engine's bus. Hear turns each message into a string in heard_, so a test can compare the
 * order of events. Wait lets the engine step on, and answers to requests arrive only then.
 */
#include "engine/services/phone_bridge.h"

#include <gmock/gmock.h>

#include "engine/base/bus.h"
#include "engine/services/config.h"
#include "support/engine_test.h"

namespace wh {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PhoneBridgeTest : public EngineTest {
 protected:
  // The platform has to be set before the first call of engine(), which builds the engine from
  // options_.
  PhoneBridgeTest() { options_.platform = PlatformName::kAndroid; }

  PhoneBridge& phone() { return engine().phone(); }

  // Message has to be named by the caller, while the type of describe is deduced. Each call adds a
  // subscription, so one test can hear several kinds of message in a single list.
  template <typename Message>
  void Hear(auto describe) {
    subscriptions_.push_back(engine().bus().Subscribe<Message>(
        [this, describe](Message& message) { heard_.push_back(describe(message)); }));
  }

  std::vector<std::string> heard_;
  // Members are destroyed in reverse order, so the subscriptions go before heard_, into which
  // their handlers write.
  std::vector<Subscription> subscriptions_;
};

TEST_F(PhoneBridgeTest, ConsentLastsUntilThePersonalDataIsDeleted) {
  EXPECT_FALSE(phone().HasConsent());
  phone().SetConsent(true);
  Restart();
  EXPECT_TRUE(phone().HasConsent());
  phone().DeletePersonalData();
  Restart();
  EXPECT_FALSE(phone().HasConsent());
}

TEST_F(PhoneBridgeTest, ThePlayersAnswerReplacesAConfiguredConsent) {
  // The file declares the key without a value, because an option whose key the file lacks is
  // refused.
  WriteAsset("assets/config.xml", R"(<config><set key="phone.consent" type="flag"/></config>)");
  options_.config = {{"phone.consent", "1"}};
  EXPECT_TRUE(phone().HasConsent());
  phone().SetConsent(false);
  EXPECT_FALSE(phone().HasConsent());
}

TEST_F(PhoneBridgeTest, ASignInFailsInALaterStepUnlessScripted) {
  Hear<SignInCallback>(
      [](auto& answer) { return Name("{} {} {}", answer.source, answer.result, answer.username); });
  engine().config().Set("phone.username", "ann");
  // The outcome is settled at the call and only delivered later: phone.sign_in changes before
  // Wait, yet fb still fails. A failed answer leaves the username empty although one is
  // configured.
  phone().SignIn("fb");
  engine().config().Set("phone.sign_in", "complete");
  phone().SignIn("apple");
  EXPECT_THAT(heard_, IsEmpty());
  Wait();
  EXPECT_THAT(heard_, ElementsAre("fb error ", "apple complete ann"));
}

TEST_F(PhoneBridgeTest, AReconnectionIsAnsweredOnlyWithInternet) {
  Hear<InternetRestored>([](auto&) { return "restored"; });
  phone().Reconnect();
  Wait();
  // The first request is spent by now, so internet that comes later does not answer it; a new
  // Reconnect is needed.
  engine().config().Set("phone.internet", "1");
  Wait();
  EXPECT_THAT(heard_, IsEmpty());
  phone().Reconnect();
  Wait();
  EXPECT_THAT(heard_, ElementsAre("restored"));
}

TEST_F(PhoneBridgeTest, ADownloadReportsItsProgressThenRelaunchesTheGame) {
  WriteAsset("assets/config.xml", R"(<config><set key="phone.expansion"/></config>)");
  options_.config = {{"phone.expansion", "download"}};
  Hear<DownloadStateChanged>([](auto& changed) { return changed.state; });
  Hear<DownloadProgress>([](auto& now) { return Name("{:.1f}", now.progress / now.total); });
  Hear<DownloadCompleted>([](auto&) { return "done"; });
  // The state is read while the message is being handled, which shows that it is already ready
  // when the relaunch is asked for.
  Hear<RelaunchRequested>([&](auto&) { return "relaunch " + phone().ExpansionState(); });
  EXPECT_EQ(phone().ExpansionState(), "download");
  Wait(1.5);
  EXPECT_EQ(phone().ExpansionState(), "download");
  Wait(5);
  // Progress comes in thirds, and one decimal turns 1/3 and 2/3 into 0.3 and 0.7.
  EXPECT_THAT(heard_, ElementsAre("downloading", "0.3", "0.7", "1.0", "completed", "done",
                                  "relaunch ready"));
}

TEST_F(PhoneBridgeTest, GoingToTheBackgroundAsksForNotifications) {
  const auto answering =
      engine().bus().Subscribe<LocalNotificationRequest>([](LocalNotificationRequest& request) {
        // The request travels by reference, so listeners add their events to it and the bridge
        // schedules what it finds there afterwards.
        request.events.push_back({"away", "away_3", 90});
      });
  engine().SetFocused(false);
  EXPECT_EQ(CountLogged("notification away_3 in 90 s"), 1);
}

TEST_F(PhoneBridgeTest, APlacementCallsBackLaterUnlessItsLevelHasEnded) {
  EXPECT_EQ(phone().placements(), nullptr);
  engine().config().Set("phone.placements", "1");
  phone().placements()->Request("start_game", [&] { heard_.push_back("first"); });
  EXPECT_THAT(heard_, IsEmpty());
  Wait();
  phone().placements()->Request("start_game", [&] { heard_.push_back("second"); });
  // The switch is asked for before the callback is due, so second is dropped.
  engine().RequestLevelSwitch({}, {});
  Wait();
  EXPECT_THAT(heard_, ElementsAre("first"));
}

TEST_F(PhoneBridgeTest, OnlyConfiguredPagesOpenAndTheAccountIsADialog) {
  WriteAsset("assets/config.xml", R"(<config><set key="links.rating"/></config>)");
  options_.config = {{"links.rating", "https://example.org/rate"}};
  Hear<PhoneLayerRequest>(
      [](auto& to) { return Name("{} {} {}", to.part, to.operation, to.name); });
  EXPECT_FALSE(phone().OpenPage(PhoneBridge::Page::kSupport));
  EXPECT_TRUE(phone().OpenPage(PhoneBridge::Page::kRating));
  // The account page needs no link: it returns true and sends a request for the signin dialog, so
  // opened_pages holds the rating page alone.
  EXPECT_TRUE(phone().OpenPage(PhoneBridge::Page::kAccount));
  EXPECT_THAT(fake_.system.opened_pages, ElementsAre("https://example.org/rate"));
  EXPECT_THAT(heard_, ElementsAre("dialog show signin"));
}

TEST_F(PhoneBridgeTest, LegalTextsFallBackToEnglish) {
  WriteAsset("assets/legal/en/terms.txt", "Terms");
  WriteAsset("assets/legal/de/terms.txt", "Bedingungen");
  EXPECT_EQ(phone().LegalText("de", "terms"), "Bedingungen");
  EXPECT_EQ(phone().LegalText("ja", "terms"), "Terms");
}

}  // namespace
}  // namespace wh
