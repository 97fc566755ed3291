#pragma once

#include "story/chapter_inventory.h"

// What can be done in the close-ups of the first chapter's complex items.
namespace wh::level1 {

// Opens to Maya's locket, and holds the photo, the batteries and the red car.
void DeclareHandbag(ComplexItem& handbag);
// The lesson on dragging the locket onto the handbag.
Step LocketTutorial();

// Mended with four parts, it brings Maya's voice and the cafe's code word.
void DeclareRadio(ComplexItem& radio);
// Torn open, it holds a note, the lighter and a piece of the mosaic.
void DeclareCornflakes(ComplexItem& pack);
// Uncorked, given a wick and lit.
void DeclareMixture(ComplexItem& mixture);
// Carries the money symbol and the snake head.
void DeclareDancer(ComplexItem& dancer);
// Put together, screwed tight and ground.
void DeclareScissors(ComplexItem& scissors);
// Wants a finger, three gears, and bandages to hold its cover shut.
void DeclareMechanicalHand(ComplexItem& hand);

}  // namespace wh::level1
