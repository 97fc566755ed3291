#pragma once

#include <functional>
#include <string>

#include "story/chapter_inventory.h"

// What can be done in the close-ups of the bonus chapter's complex items.
namespace wh::level4 {

// The jack part and the iron dowel make a jack of it, in either order.
void DeclareJackHalf(ComplexItem& jack);
// The bone necklace, the red threads, the feathers and the little bells are hung on it, and the
// last of them ties it into a wind chime.
void DeclareWindChimeBase(ComplexItem& chime);
// Its butt, a rag, a string, a trigger and a bolt dipped in the paralysing solution make a weapon
// of it.
void DeclareAncientCrossbow(ComplexItem& crossbow);

// Sets an object's layer, for a part that must pass over or under another.
Step Layer(std::string object, double layer);
// "touch_<item>(num)": the steps of that number, whatever it is.
void TouchHandler(ComplexItem& item, const std::string& handler, std::function<Step(int)> steps);

}  // namespace wh::level4
