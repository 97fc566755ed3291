// The operations of Interface that change what the inventory bar holds, and its auto-hide switch.
#include <utility>

#include "game/core/hooks.h"
#include "game/interface/buttons/lock_button.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/inventory_bar.h"

namespace wh {

void Interface::InventoryItemAdd(const std::string& item, const std::string& from,
                                 Callback done) const {
  // What is gone cannot fly, so the item arrives at once.
  const auto* cheater = level_.Find<CheaterHooks>();
  if (cheater && cheater->is_progress_executing_now) Obj(from).Delete();
  if (auto* bar = level_.Find<InventoryBar>()) bar->AddObject(item, from, std::move(done));
}

void Interface::InventoryItemRemove(const std::string& item) const {
  if (auto* bar = level_.Find<InventoryBar>()) bar->DeleteObject(item);
}

void Interface::InventoryAutoHideSet(bool autohide) const {
  if (auto* bar = level_.Find<InventoryBar>()) bar->SetAutohide(autohide);
  if (auto* lock = level_.Find<LockButton>()) lock->SetLock(autohide);
}

bool Interface::InventoryAutoHideGet() const {
  const auto* bar = level_.Find<InventoryBar>();
  return !bar || bar->GetAutohide();
}

void Interface::InventoryAutoHideSave() const {
  state().inventory_autohide = InventoryAutoHideGet();
}

void Interface::InventoryAutoHideLoad() const { InventoryAutoHideSet(state().inventory_autohide); }

}  // namespace wh
