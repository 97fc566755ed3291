/*
 * Forwards the driver's questions to a running Application, which it holds by reference and which
 * must therefore outlive it.
 */
#pragma once

#include "app/driver/game_view.h"
#include "game/core/application.h"
#include "game/core/level.h"
#include "game/interface/inventory/inventory_bar.h"

namespace wh {

// Shows the game to the driver.
class ApplicationView : public GameView {
 public:
  explicit ApplicationView(const Application& application) : application_(application) {}

  GameStatus status() const override { return application_.status(); }
  std::string SavedStateJson() const override { return application_.SavedStateJson(); }

  std::string ArrowTowards(const std::string& name) const override {
    // Without a level, or in a level without an inventory bar, the answer is empty, which callers
    // take as no scrolling needed.
    const Level* level = application_.level();
    const auto* bar = level ? level->Find<InventoryBar>() : nullptr;
    return bar ? bar->ArrowTowards(name) : "";
  }

 private:
  const Application& application_;
};

}  // namespace wh
