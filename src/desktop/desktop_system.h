#pragma once

#include <string>

#include "engine/platform/platform.h"

namespace wh {

// The browser, the user's folders and the clock.
class DesktopSystem : public System {
 public:
  // Headless, a web address is checked but no browser starts.
  explicit DesktopSystem(bool headless) : headless_(headless) {}

  bool OpenWebPage(const std::string& url) override;
  std::string DocumentsFolder() const override;
  double Now() const override;

 private:
  bool headless_;
};

}  // namespace wh
