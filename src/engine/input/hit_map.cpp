#include "engine/input/hit_map.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace wh {
namespace {

// Each grid keeps the points of the one before and lays eight more round each.
constexpr int kGridSides[] = {1, 3, 9, 27, 81};

double Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Either winding will do, as a mirrored object has the other one.
bool InTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  if (Cross(b - a, c - a) == 0) return false;
  const auto [least, most] =
      std::minmax({Cross(b - a, point - a), Cross(c - b, point - b), Cross(a - c, point - c)});
  return least >= 0 || most <= 0;
}

Vec2 GridPoint(Rect area, int side, int column, int row) {
  return {area.x + area.w * (column + 0.5) / side, area.y + area.h * (row + 0.5) / side};
}

// A cover that holds the corners of the finest grid holds all of it, which spares the search under
// a dialog or the input lock.
bool HidesGrid(const HitMap::Shape& cover, Rect area) {
  constexpr int kSide = kGridSides[std::size(kGridSides) - 1];
  for (const int column : {0, kSide - 1}) {
    for (const int row : {0, kSide - 1}) {
      if (!cover.Contains(GridPoint(area, kSide, column, row))) return false;
    }
  }
  return true;
}

}  // namespace

bool HitMap::Shape::Contains(Vec2 point) const {
  return reach.Contains(point) && (InTriangle(point, quad[0], quad[1], quad[2]) ||
                                   InTriangle(point, quad[1], quad[2], quad[3]));
}

HitMap::HitMap(Scene& scene, Rect area, const Node* ignored) : scene_(scene), ignored_(ignored) {
  Collect(scene.root(), {}, area, 1);
}

Node* HitMap::NodeAt(Vec2 point) const {
  const auto top = std::find_if(shapes_.rbegin(), shapes_.rend(),
                                [&](const Shape& shape) { return shape.Contains(point); });
  return top == shapes_.rend() ? nullptr : top->node;
}

std::optional<Vec2> HitMap::FreePointOn(const Shape& shape) const {
  const Rect reach = shape.reach;
  std::vector<const Shape*> covers;
  for (const Shape* above = &shapes_.back(); above != &shape; --above) {
    if (!Intersection(above->reach, reach).IsEmpty()) covers.push_back(above);
  }
  if (std::ranges::any_of(covers, [&](auto* cover) { return HidesGrid(*cover, reach); }))
    return std::nullopt;

  for (const int side : kGridSides) {
    for (int cell = 0; cell < side * side; ++cell) {
      const Vec2 point = GridPoint(reach, side, cell % side, cell / side);
      const auto cover = std::ranges::find_if(covers, [&](auto* s) { return s->Contains(point); });
      if (cover != covers.end()) {
        std::iter_swap(covers.begin(), cover);  // it most likely covers the next point too
      } else if (shape.Contains(point)) {
        return point;
      }
    }
  }
  return std::nullopt;
}

void HitMap::Collect(Node& node, const Transform& parent_to_field, Rect clip, double holder_alpha) {
  const Properties& props = node.props;
  if (!props.input || !props.visible || !props.active || &node == ignored_) return;
  const Transform to_field = parent_to_field * node.ToParent();
  if (props.crop) clip = Intersection(clip, BoundsOf(to_field.Apply(*props.crop)));
  if (clip.IsEmpty()) return;
  // What a fully transparent holder holds cannot be seen, so it takes no click. An object that is
  // transparent itself is a click area laid over what is drawn, and so is an input rectangle.
  const bool unseen = holder_alpha <= 0 && !props.input_rect;
  if (const auto rect = unseen ? std::nullopt : scene_.ShapeOf(node)) {
    const auto corners = props.input_rect ? std::nullopt : node.FreeCorners();
    const Quad quad = corners ? to_field.Apply(*corners) : to_field.Apply(*rect);
    const Rect reach = Intersection(BoundsOf(quad), clip);
    if (!reach.IsEmpty()) shapes_.push_back({&node, quad, reach});
  }
  for (Node* child : node.children()) Collect(*child, to_field, clip, holder_alpha * props.alpha);
}

}  // namespace wh
