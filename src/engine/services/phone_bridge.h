#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/services/phone_messages.h"

namespace wh {

// The marketing placement service, which a build may lack.
class Placements {
 public:
  virtual ~Placements() = default;
  // `done` runs in a later step, unless the level ends first.
  virtual void Request(std::string_view placement, Callback done = {},
                       std::string_view argument = {}) = 0;
};

// The services of a phone or tablet. Every call is harmless on other platforms.
class PhoneBridge {
 public:
  enum class Page {
    kSupport,
    kTerms,
    kPolicy,
    kStore,
    kRating,
    kFeedback,
    kMoreGames,
    kAccount,
    kPerformanceWarning,
  };

  virtual ~PhoneBridge() = default;

  // The device.
  virtual std::string DeviceModel() const = 0;
  virtual bool IsTablet() const = 0;
  virtual std::string Language() const = 0;
  // "<system name> <major>.<minor>".
  virtual std::string SystemVersion() const = 0;
  virtual std::string BuildVersion() const = 0;
  virtual void SetMultiTouch(bool on) = 0;
  virtual void SetDragMode(bool on) = 0;
  virtual void KeepScreenAwake(bool on) = 0;

  // Starting and ending.
  virtual bool MayStart() const = 0;
  // "ready", "download", "error" or another text. On "download" the download messages follow.
  virtual std::string ExpansionState() = 0;
  virtual void ExitApplication() = 0;

  // The game's phone layer; sent on as PhoneLayerInit and PhoneLayerRequest.
  virtual void InitLayer() = 0;
  virtual void RequestLayer(std::string part, std::string operation, std::string name = {}) = 0;
  void ShowDialog(std::string name) { RequestLayer("dialog", "show", std::move(name)); }

  // Privacy.
  virtual bool HasConsent() const = 0;
  virtual void SetConsent(bool given) = 0;
  virtual std::string PersonalData() const = 0;
  virtual void DeletePersonalData() = 0;
  // `type` is "terms" or "policy". The text has a line for each paragraph.
  virtual std::string LegalText(std::string_view language, std::string_view type) const = 0;

  // The network. `provider` is "fb", "apple", "google", or empty for name and password; a later
  // step answers with SignInCallback.
  virtual void SignIn(std::string provider) = 0;
  virtual void RetryAnotherUser() = 0;
  virtual bool HasInternet() const = 0;
  // A later step answers with InternetRestored, if it succeeds.
  virtual void Reconnect() = 0;
  // False when this platform or build has no such page.
  virtual bool OpenPage(Page page) = 0;

  // Reports.
  virtual void Analytics(int event, const std::vector<std::string>& details = {}) = 0;
  virtual void SetInformation(std::string_view text) = 0;
  // Null when the service is absent.
  virtual Placements* placements() = 0;

  // For the engine: delivers the answers that are due, and forgets a level's callbacks.
  virtual void Step(double seconds) = 0;
  virtual void Clear() = 0;
};

}  // namespace wh
