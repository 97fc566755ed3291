/*
 * Implements the phone interface on top of the engine's configuration, log and bus. Queries answer
 * at once, while requests with a delayed outcome fill one of two callback queues or start the
 * download clock, and Step works these off. The queues are separate because they differ in
 * lifetime: only the placement callbacks belong to a level.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bus.h"
#include "engine/services/phone_bridge.h"

namespace wh {

class Engine;

// Stands in for a phone and contacts nothing: it keeps the consent, logs what it is told, and
// answers from the "phone.*" keys of the configuration as they stand at each call.
class LocalPhoneBridge : public PhoneBridge, private Placements {
 public:
  explicit LocalPhoneBridge(Engine& engine);

  std::string DeviceModel() const override;
  bool IsTablet() const override;
  std::string Language() const override;
  std::string SystemVersion() const override;
  std::string BuildVersion() const override;
  void SetMultiTouch(bool on) override { LogSwitch("multi-touch", on); }
  void SetDragMode(bool on) override { LogSwitch("drag mode", on); }
  void KeepScreenAwake(bool on) override { LogSwitch("keep awake", on); }

  bool MayStart() const override;
  std::string ExpansionState() override;
  void ExitApplication() override;

  void InitLayer() override;
  void RequestLayer(std::string part, std::string operation, std::string name) override;

  bool HasConsent() const override;
  void SetConsent(bool given) override;
  std::string PersonalData() const override;
  void DeletePersonalData() override;
  std::string LegalText(std::string_view language, std::string_view type) const override;

  void SignIn(std::string provider) override;
  void RetryAnotherUser() override;
  bool HasInternet() const override;
  void Reconnect() override;
  bool OpenPage(Page page) override;

  void Analytics(int event, const std::vector<std::string>& details) override;
  void SetInformation(std::string_view text) override;
  Placements* placements() override;

  void Step(double seconds) override;
  // Queued sign-in and reconnect answers stay, and so does a running download: they outlive the
  // level.
  void Clear() override { placement_callbacks_.clear(); }

 private:
  // Private like its base class, so callers reach it only through the pointer from placements(),
  // which is null when the service is configured off.
  void Request(std::string_view placement, Callback done, std::string_view argument) override;

  void LogSwitch(std::string_view what, bool on) const;
  void ScheduleNotifications();
  void StepDownload(double seconds);
  std::string ConsentFile() const;

  Engine& engine_;
  Subscription on_background_;
  std::vector<Callback> answers_;
  std::vector<Callback> placement_callbacks_;
  // Empty while no download runs. Between steps a running one stays below kDownloadSeconds, since
  // reaching that resets it.
  std::optional<double> download_seconds_;  // how long the download has run
};

}  // namespace wh
