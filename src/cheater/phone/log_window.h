#pragma once

#include <memory>

#include "cheater/phone/log_buffer.h"
#include "game/core/module.h"

namespace wh::cheater {

// Shows the log on a device that has no terminal. From its first showing on, the engine's log goes
// into `buffer` alone, for the rest of the run.
class LogWindow : public Module {
 public:
  LogWindow(Level& level, std::shared_ptr<LogBuffer> buffer)
      : Module(level, "cheater_ios"), buffer_(std::move(buffer)) {}

  void Init() override;

  void CheIOS_LogHide() const;

 private:
  void CheIOS_LogShow() const;
  void CheIOS_LogScrollDrag() const;

  std::shared_ptr<LogBuffer> buffer_;
};

}  // namespace wh::cheater
