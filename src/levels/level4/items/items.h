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
// The folding cane, the tin soldier and the electrical tape make a long ladle of it. The cane
// must first have served at the ambulance, whose zone in the town square is `ambulance`.
void DeclareLadle(ComplexItem& ladle, Place& ambulance);
// The shards and the tin mend it into the second fireman.
void DeclareBrokenFigurine(ComplexItem& figurine);
// A pocket with the scalpel, a socket for the button, and a sliding lock over three contents.
void DeclareFirstAidKit(ComplexItem& kit);

// For each of the ladle's three uses, the tape's among them: the ladle comes together after the
// last of them, and stands whole from then on.
const steps::Names& LadleUses();
Step LadleAssembly(const std::string& use);
Step LadleAssembledIfWhole();
// Sets an object's layer, for a part that must pass over or under another.
Step Layer(std::string object, double layer);
// "touch_<item>(num)": the steps of that number, whatever it is.
void TouchHandler(ComplexItem& item, const std::string& handler, std::function<Step(int)> steps);

}  // namespace wh::level4
