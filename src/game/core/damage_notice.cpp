#include "game/core/damage_notice.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/engine.h"
#include "engine/services/files.h"
#include "engine/services/profiles.h"
#include "engine/services/settings.h"
#include "game/core/application.h"

namespace wh {
namespace {

std::string MarkFile(const Application& app) {
  return app.engine().options().data_folder + "/unreported-damage";
}

}  // namespace

void CollectDamage(Application& app) {
  Engine& engine = app.engine();
  std::error_code ignored;
  // Only the mark's presence counts, so nothing of it is read.
  if (std::filesystem::is_regular_file(MarkFile(app), ignored) || engine.settings().was_damaged() ||
      engine.profiles().status() == Profiles::Status::kDamagedList) {
    NoteDamage(app);
  }
}

// Where the mark cannot be written, the damage cannot be repaired either, and is found again.
void NoteDamage(Application& app) {
  app.has_unreported_damage = true;
  WriteFileAtomically(MarkFile(app), "");
}

void MarkDamageReported(Application& app) {
  app.has_unreported_damage = false;
  std::remove(MarkFile(app).c_str());
}

}  // namespace wh
