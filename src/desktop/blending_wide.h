#pragma once

#include <cstdint>

// The rows of blending.h, eight pixels at a time where the processor can, to the same values.
namespace wh::wide {

// Whether the processor can run these.
bool Available();

// Each blends the whole eights of pixels that `width` holds and says how many pixels that was.
// `tint` is in the order of a pixel's bytes: blue, green, red, alpha.
int BlendRow(const uint32_t* source, uint32_t* screen, int width, const uint8_t tint[4],
             bool additive);
int BlitRow(const uint32_t* source, uint32_t* screen, int width);
// Each channel of the screen becomes `add` plus it times `keep` over 255, capped at 255.
int ColorRow(uint32_t* screen, int width, const uint16_t add[4], const uint16_t keep[4]);

}  // namespace wh::wide
