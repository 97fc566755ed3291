#pragma once

#include <string>

#include "story/chapter_inventory.h"

// What can be done in the close-ups of the third chapter's complex items.
namespace wh::level3 {

// The torn gauze and the stapler make a sieve of it, in either order.
void DeclareSieveBase(ComplexItem& sieve);
// Clicked open, its guard is put to sleep and its tin opened, in either order.
void DeclareLunchBox(ComplexItem& box);
// Opened by three clicks, it takes oil, a new wick and a light.
void DeclareOldLamp(ComplexItem& lamp);
// The turtle trinket opens it on the eagle locket and the safe's code.
void DeclareLittleBox(ComplexItem& box);
// The clip opens it on the third lab sign and the small nippers.
void DeclareBackpack(ComplexItem& backpack);
// The adhesive tape and the pencil mend it into a video tape, in either order.
void DeclareSpoiledTape(ComplexItem& tape);
// The small nippers cut the lightning off it.
void DeclareCollar(ComplexItem& collar);

// Sets an object's layer, for a part that must pass over or under another.
Step Layer(std::string object, double layer);

}  // namespace wh::level3
