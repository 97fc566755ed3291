/*
 * Loads the effects layer and, for each hint message, hands its places to HintShowPlace by object
 * name, leaving out those with the "itm" prefix.
 */
#include "game/interface/screens/effects_layer.h"

#include "game/core/object_names.h"
#include "game/interface/messages.h"
#include "game/mechanics/hint_effects.h"

namespace wh {

void EffectsLayer::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  Subscribe<Command_Effect_ShowHoHint>([this](const Command_Effect_ShowHoHint& hint) {
    for (const auto& place : hint.places) {
      const bool is_panel_picture = GetObjectPrefix(place.obj_name) == "itm";
      if (!is_panel_picture) level_.hint_effects.HintShowPlace(place.obj_name);
    }
  });
}

}  // namespace wh
