#pragma once

#include <string>
#include <vector>

#include "cheater/phone/phone_list.h"

namespace wh::cheater {

// The ready-made tests that a developer runs from the phone panel with one touch.
class DeviceTests : public Module {
 public:
  using Entries = std::vector<PhoneList::Entry>;

  explicit DeviceTests(Level& level) : Module(level, "cheater_ios") {}

  Entries Examples(const PhoneVariant& variant);
  Entries PlacementTests() const;

 private:
  // An entry that only writes `line`, or else its name, into the log.
  PhoneList::Entry Logging(std::string name, std::string line = {}) const;
  void SignIn() const;
  void TestMark();
  void RequestPlacement(const std::string& placement, std::string_view argument) const;

  size_t counter_test_mark_ = 0;
};

}  // namespace wh::cheater
