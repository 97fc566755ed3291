/*
 * Sizes nine-part frames around their content and lays them out about the origin. GetParamsForGrid
 * turns a content size into an outer size. FrameGridSet raises that to what the corners and the
 * middle need, writes the grid's vertices and moves the anchors, and FramedSheetSet sizes its
 * surround from the result.
 */
#include "game/interface/frame_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"

namespace wh {
namespace {

// Each anchor's place, in half sizes from the centre.
constexpr std::pair<const char*, Vec2> kAnchors[] = {
    {"lft_top", {-1, -1}}, {"top", {0, -1}}, {"rgt_top", {1, -1}},
    {"lft", {-1, 0}},      {"mid", {0, 0}},  {"rgt", {1, 0}},
    {"lft_bot", {-1, 1}},  {"bot", {0, 1}},  {"rgt_bot", {1, 1}},
};

// Whole numbers keep the seams between the pieces sharp.
std::array<double, 4> CutsAlong(double size, double corner) {
  const double half = std::floor(size / 2);
  // A size of 101 with corners of 20 gives -50, -30, 30 and 50.
  return {-half, -half + corner, half - corner, half};
}

}  // namespace

Vec2 GetParamsForGrid(const FrameStyle& style, Vec2 content) {
  const auto along = [&](double Vec2::*axis) {
    if (style.fixed.*axis > 0) return style.fixed.*axis;
    // The upper bound comes last, so it wins over `least`: content 300 with border 40 and greatest
    // 320 gives 320.
    const double size = std::max(content.*axis + style.border.*axis, style.least.*axis);
    return style.greatest.*axis > 0 ? std::min(size, style.greatest.*axis) : size;
  };
  return {along(&Vec2::x), along(&Vec2::y)};
}

Vec2 FrameGridSet(Scene& scene, std::string_view name, Vec2 size, const FrameStyle& style) {
  // Below this size the inner cuts would crowd the middle or even cross.
  const Vec2 pieces = style.corner * 2 + style.mid;
  size = {std::max(size.x, pieces.x), std::max(size.y, pieces.y)};

  std::vector<Vec2> vertices;
  for (const double y : CutsAlong(size.y, style.corner.y)) {
    for (const double x : CutsAlong(size.x, style.corner.x)) vertices.emplace_back(x, y);
  }
  scene[Name("grd_{}", name)].SetVertices(std::move(vertices)).SetInputRect(Rect::Centred(size));

  for (const auto& [anchor, place] : kAnchors) {
    scene[Name("pnt_{}_{}", name, anchor)].IfPresent().SetPos(
        {place.x * size.x / 2, place.y * size.y / 2});
  }
  return size;
}

void FramedSheetSet(Scene& scene, std::string_view name, Vec2 size, const FrameStyle& style) {
  constexpr Vec2 kSurround{48, 48};
  scene[Name("grd_{}_surround", name)].SetSize(FrameGridSet(scene, name, size, style) + kSurround);
}

}  // namespace wh
