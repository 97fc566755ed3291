#pragma once

#include <string_view>

#include "engine/base/geometry.h"

namespace wh {

class Scene;

// How a nine-part frame is cut, and how it grows with its content. A bound of 0 is no bound.
struct FrameStyle {
  Vec2 corner{};
  Vec2 mid{4, 4};  // the least size of the stretched middle
  Vec2 border{};   // added to the content's size
  Vec2 fixed{};
  Vec2 least{};
  Vec2 greatest{};
};

// The outer size of a frame around `content`.
Vec2 GetParamsForGrid(const FrameStyle& style, Vec2 content);

// Lays out the frame "grd_<name>" about its centre, no smaller than its pieces allow, and puts
// those of the anchors "pnt_<name>_mid", "_top", "_bot", "_lft", "_rgt", "_lft_top", "_rgt_top",
// "_lft_bot" and "_rgt_bot" that the scene has on its edges. Answers the size laid out.
Vec2 FrameGridSet(Scene& scene, std::string_view name, Vec2 size, const FrameStyle& style);

// The same for a sheet of text, with the wooden "grd_<name>_surround" round it.
void FramedSheetSet(Scene& scene, std::string_view name, Vec2 size, const FrameStyle& style);

}  // namespace wh
