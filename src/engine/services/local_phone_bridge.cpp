/*
 * Answers the game's phone calls from configuration keys and the log, and delivers delayed results
 * over the bus. A call whose outcome comes later, such as a sign-in, pushes a callback onto a
 * queue; Step runs the waiting answers first, then the placement callbacks, and last moves the
 * simulated download on. Consent is written to a file of its own, with a configuration key that
 * takes precedence over it. The waiting callbacks capture this, so the bridge has to stay at one
 * address while they are queued.
 */
#include "engine/services/local_phone_bridge.h"

#include <algorithm>
#include <utility>

#include "engine/content/assets.h"
#include "engine/engine.h"
#include "engine/messages.h"
#include "engine/platform/platform.h"
#include "engine/services/config.h"
#include "engine/services/files.h"

namespace wh {
namespace {

constexpr char kConsentKey[] = "phone.consent";
constexpr char kExpansionKey[] = "phone.expansion";
constexpr char kSignedInKey[] = "phone.signed_in";
constexpr char kConsentGiven[] = "given\n";

constexpr double kDownloadSeconds = 3;
constexpr double kDownloadBytes = 300e6;
constexpr int kStateDownloading = 4;
constexpr int kStateCompleted = 5;

// In the order of PhoneBridge::Page.
constexpr std::string_view kPageNames[] = {
    "support",    "terms",   "policy",
    "store",      "rating",  "feedback",
    "more_games", "account", "performance_warning",
};

// One at a time, so that a callback that throws does not take the others with it. What is added
// meanwhile waits for the next step.
void RunQueued(std::vector<Callback>& queue) {
  // The count is fixed before the loop, so a callback that queues another cannot keep it going:
  // with two waiting and the first adding a third, two run and the third stays. The test for empty
  // covers a callback that clears the queue, as Clear does with the placements.
  for (size_t due = queue.size(); due > 0 && !queue.empty(); --due) {
    // Taken out and erased before it runs, so a callback that throws is not run again, and one
    // that changes the queue does not destroy itself while it is running.
    Callback next = std::move(queue.front());
    queue.erase(queue.begin());
    Run(std::move(next));
  }
}

}  // namespace

LocalPhoneBridge::LocalPhoneBridge(Engine& engine)
    : engine_(engine),
      on_background_(
          engine.bus().Subscribe<ApplicationPaused>([this] { ScheduleNotifications(); })) {}

std::string LocalPhoneBridge::DeviceModel() const {
  return engine_.config().Text("phone.model", "stand-in");
}

bool LocalPhoneBridge::IsTablet() const { return engine_.config().Flag("phone.tablet", false); }

std::string LocalPhoneBridge::Language() const {
  // Falls back from the phone's own key to the general "language" key, and then to English.
  return engine_.config().Text("phone.language", engine_.config().Text("language", "en"));
}

std::string LocalPhoneBridge::SystemVersion() const {
  const bool is_ios = engine_.options().platform == PlatformName::kIos;
  return engine_.config().Text("phone.system_version", is_ios ? "iOS 15.0" : "Android 12.0");
}

std::string LocalPhoneBridge::BuildVersion() const {
  return engine_.config().Text("phone.build_version", "1");
}

bool LocalPhoneBridge::MayStart() const { return engine_.config().Flag("phone.may_start", true); }

std::string LocalPhoneBridge::ExpansionState() {
  std::string state = engine_.config().Text(kExpansionKey, "ready");
  // A set clock marks a download under way, so asking again neither restarts it nor announces it
  // twice.
  if (state == "download" && !download_seconds_) {
    download_seconds_ = 0;
    // Queued instead of sent, so the caller has its return value before listeners hear of the
    // download.
    answers_.emplace_back([this] {
      engine_.bus().Send(DownloadStateChanged{kStateDownloading, "downloading"});
    });
  }
  return state;
}

void LocalPhoneBridge::ExitApplication() { engine_.Quit(); }

void LocalPhoneBridge::InitLayer() { engine_.bus().Send(PhoneLayerInit{}); }

void LocalPhoneBridge::RequestLayer(std::string part, std::string operation, std::string name) {
  engine_.bus().Send(PhoneLayerRequest{std::move(part), std::move(operation), std::move(name)});
}

bool LocalPhoneBridge::HasConsent() const {
  const std::string_view given = kConsentGiven;
  // The limit is 6 bytes, the length of "given\n". The 10 bytes of "withdrawn\n" exceed it, so
  // ReadFile gives nothing, which compares unequal just as a missing file does. The file's answer
  // is only the default: a configured key overrides it.
  return engine_.config().Flag(kConsentKey, ReadFile(ConsentFile(), given.size()) == given);
}

void LocalPhoneBridge::SetConsent(bool given) {
  // The player's word replaces a configured answer, and holds for this run if it cannot be kept.
  engine_.config().Set(kConsentKey, given ? "1" : "0");
  if (const auto error =
          WriteFileAtomically(ConsentFile(), given ? kConsentGiven : "withdrawn\n")) {
    engine_.log().Write("cannot save {}: {}", ConsentFile(), error.message());
  }
}

std::string LocalPhoneBridge::PersonalData() const {
  return Name("Consent: {}.\nNo other personal data has been collected.",
              HasConsent() ? "given" : "not given");
}

void LocalPhoneBridge::DeletePersonalData() {
  engine_.log().Line("phone: delete personal data");
  // Overwrites the consent file with the withdrawal instead of deleting it.
  SetConsent(false);
}

std::string LocalPhoneBridge::LegalText(std::string_view language, std::string_view type) const {
  for (const std::string_view folder : {language, std::string_view("en")}) {
    if (const auto file =
            engine_.assets().Find(Name("assets/legal/{}/{}", folder, type), {".txt"})) {
      // The first file found decides: if it cannot be read the text is empty, and English is not
      // tried after it.
      return ReadFile(*file).value_or("");
    }
  }
  return {};
}

void LocalPhoneBridge::SignIn(std::string provider) {
  Config& config = engine_.config();
  // The result is settled here, at the call; only its delivery waits for a step. A later change of
  // the configuration does not alter an answer already queued.
  SignInCallback answer{std::move(provider), config.Text("phone.sign_in", "error")};
  if (answer.result == "complete") {
    // Remembered so that the account page opens "myaccount" instead of "signin" from now on.
    config.Set(kSignedInKey, "1");
    answer.username = config.Text("phone.username");
    answer.id = config.Text("phone.user_id");
    answer.email = config.Text("phone.email");
  }
  engine_.log().Write("phone: sign-in \"{}\": {}", answer.source, answer.result);
  answers_.emplace_back([this, answer] { engine_.bus().Send(answer); });
}

void LocalPhoneBridge::RetryAnotherUser() { engine_.log().Line("phone: retry as another user"); }

bool LocalPhoneBridge::HasInternet() const {
  return engine_.config().Flag("phone.internet", false);
}

void LocalPhoneBridge::Reconnect() {
  engine_.log().Line("phone: reconnect");
  answers_.emplace_back([this] {
    // Checked when the answer is due, not when Reconnect was called. Without internet nothing is
    // sent, so listeners get no word of a failure.
    if (HasInternet()) engine_.bus().Send(InternetRestored{});
  });
}

bool LocalPhoneBridge::OpenPage(Page page) {
  // The enumerator is the index, so a page added to the enum needs its name at the same position
  // in kPageNames.
  const std::string_view name = kPageNames[static_cast<size_t>(page)];
  engine_.log().Write("phone: page {}", name);
  if (page == Page::kAccount) {
    ShowDialog(engine_.config().Flag(kSignedInKey, false) ? "myaccount" : "signin");
    return true;
  }
  // An address comes from a key such as "links.terms"; leaving it out makes the page count as
  // absent.
  const std::string url = engine_.config().Text(Name("links.{}", name));
  return !url.empty() && engine_.platform().system.OpenWebPage(url);
}

void LocalPhoneBridge::Analytics(int event, const std::vector<std::string>& details) {
  std::string line = Name("phone: analytics {}", event);
  for (const std::string& detail : details) line += " " + detail;
  engine_.log().Line(line);
}

void LocalPhoneBridge::SetInformation(std::string_view text) {
  engine_.log().Write("phone: information {}", text);
}

Placements* LocalPhoneBridge::placements() {
  return engine_.config().Flag("phone.placements", false) ? this : nullptr;
}

void LocalPhoneBridge::Request(std::string_view placement, Callback done,
                               std::string_view argument) {
  engine_.log().Write("phone: placement {}{}{}", placement, argument.empty() ? "" : " ", argument);
  placement_callbacks_.push_back(std::move(done));
}

void LocalPhoneBridge::Step(double seconds) {
  // Answers go before the download, so a "downloading" message queued between two steps arrives
  // ahead of the first progress report.
  RunQueued(answers_);
  RunQueued(placement_callbacks_);
  if (download_seconds_) StepDownload(seconds);
}

void LocalPhoneBridge::LogSwitch(std::string_view what, bool on) const {
  engine_.log().Write("phone: {} {}", what, on ? "on" : "off");
}

void LocalPhoneBridge::ScheduleNotifications() {
  // Send hands back the message after the listeners have added their events to it. They are only
  // logged here.
  const LocalNotificationRequest answer = engine_.bus().Send(LocalNotificationRequest{});
  for (const LocalNotification& event : answer.events) {
    engine_.log().Write("phone: notification {} in {} s", event.header, event.time);
  }
}

// Reports progress at each whole second.
void LocalPhoneBridge::StepDownload(double seconds) {
  // Clamping to the full length makes the last value exactly 3, which the equality test for
  // completion relies on.
  const double now = std::min(*download_seconds_ + seconds, kDownloadSeconds);
  const double before = std::exchange(*download_seconds_, now);
  // With steps of 0.4 s, going from 0.8 to 1.2 crosses a whole second and reports 120e6 of 300e6
  // bytes with 1.8 s left; going from 1.2 to 1.6 reports nothing. A step that crosses several
  // seconds reports once.
  if (static_cast<int>(now) == static_cast<int>(before)) return;

  const bool is_complete = now == kDownloadSeconds;
  if (is_complete) {
    // The clock is cleared and the state set to "ready" before any message goes out, so a listener
    // that asks for the expansion state in reply does not start the download again.
    download_seconds_.reset();
    engine_.config().Set(kExpansionKey, "ready");
  }
  constexpr double kSpeed = kDownloadBytes / kDownloadSeconds;
  Bus& bus = engine_.bus();
  bus.Send(DownloadProgress{kDownloadBytes, now * kSpeed, kDownloadSeconds - now, kSpeed});
  if (is_complete) {
    bus.Send(DownloadStateChanged{kStateCompleted, "completed"});
    bus.Send(DownloadCompleted{});
    bus.Send(RelaunchRequested{});
  }
}

std::string LocalPhoneBridge::ConsentFile() const {
  return engine_.options().data_folder + "/consent.txt";
}

}  // namespace wh
