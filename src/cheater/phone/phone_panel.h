#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cheater/phone/device_tests.h"
#include "cheater/phone/log_window.h"
#include "cheater/phone/phone_list.h"

namespace wh::cheater {

// The developer panel for phones and tablets: one-touch shortcuts for a device without a keyboard.
class PhonePanel : public Module {
 public:
  static std::string Path(const PhoneVariant& variant);
  // Loads the panel that "cheater.phone_panel" names, if any.
  static void LoadConfigured(Level& level);

  PhonePanel(Level& level, const PhoneVariant* variant, std::shared_ptr<LogBuffer> log);

  void Init() override;

 private:
  void CheIOS_Cheater(std::string_view dir);
  void RunAction(std::string_view dir);
  void JumpToChapter(int key_code) const;
  void ReloadHint() const;
  // Completes the open events up to that position of `progress_names`.
  void CheIOS_ProgressExecute(std::optional<size_t> last) const;

  bool IsOpened() const;
  void Toggle();
  void Open() const;
  void Close();
  void UpdateTexts() const;

  void CheIOS_checkFps() const;
  void CheIOS_fpsChange();
  void StopCounter() const;
  void PlaceCounter(std::string_view parent, double y) const;

  void hightlight();
  void hightlightUpdateState() const;
  void example_function();

  const PhoneVariant& variant_;
  PhoneList list_;
  LogWindow log_window_;
  DeviceTests tests_;
  bool show_fps_ = false;  // the frame rate is pinned: it stays when the panel closes
  bool hightlight_ = false;
};

}  // namespace wh::cheater
