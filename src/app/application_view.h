#pragma once

#include "app/driver/game_view.h"
#include "game/core/application.h"

namespace wh {

// Shows the game to the driver.
class ApplicationView : public GameView {
 public:
  explicit ApplicationView(const Application& application) : application_(application) {}

  Status status() const override {
    auto [level, room, zone, inventory, locked, busy] = application_.status();
    return {std::move(level), std::move(room), std::move(zone), std::move(inventory), locked, busy};
  }

  std::string SavedStateJson() const override { return application_.SavedStateJson(); }

 private:
  const Application& application_;
};

}  // namespace wh
