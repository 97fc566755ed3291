#pragma once

#include "story/chapter_inventory.h"

// What can be done in the close-ups of the second chapter's complex items.
namespace wh::level2 {

// Sprayed clean of its rust, it cuts again.
void DeclareRustySaw(ComplexItem& saw);
// Its clip comes out and takes the three bullets.
void DeclareGun(ComplexItem& gun);
// Both its gems go back into their settings, in either order.
void DeclareNecklace(ComplexItem& necklace);
// The crossbeams hold its broken spokes together.
void DeclareOldWheel(ComplexItem& wheel);

}  // namespace wh::level2
