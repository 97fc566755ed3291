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

bool HitMap::IsSwitchedOn(const Node& node, const Node* ignored) {
  const Properties& props = node.props;
  return props.input && props.visible && props.active && &node != ignored;
}

std::optional<HitMap::Reach> HitMap::Enter(const Node& node, const Transform& parent_to_field,
                                           Rect clip, const Node* ignored) {
  const Properties& props = node.props;
  if (!IsSwitchedOn(node, ignored)) return std::nullopt;
  const Transform to_field = parent_to_field * node.ToParent();
  if (props.crop) clip = Intersection(clip, BoundsOf(to_field.Apply(*props.crop)));
  if (clip.IsEmpty()) return std::nullopt;
  return Reach{to_field, clip};
}

std::optional<HitMap::Shape> HitMap::OwnShape(Scene& scene, Node& node, const Reach& reach,
                                              double holder_alpha) {
  const Properties& props = node.props;
  // What a fully transparent holder holds cannot be seen, so it takes no click. An object that is
  // transparent itself is a click area laid over what is drawn, and so is an input rectangle.
  const bool unseen = holder_alpha <= 0 && !props.input_rect;
  const auto rect = unseen ? std::nullopt : scene.ShapeOf(node);
  if (!rect) return std::nullopt;
  const auto corners = props.input_rect ? std::nullopt : node.FreeCorners();
  const Quad quad = corners ? reach.to_field.Apply(*corners) : reach.to_field.Apply(*rect);
  const Rect bounds = Intersection(BoundsOf(quad), reach.clip);
  if (bounds.IsEmpty()) return std::nullopt;
  return Shape{&node, quad, bounds};
}

void HitMap::Collect(Node& node, const Transform& parent_to_field, Rect clip, double holder_alpha) {
  const auto reach = Enter(node, parent_to_field, clip, ignored_);
  if (!reach) return;
  if (auto shape = OwnShape(scene_, node, *reach, holder_alpha)) shapes_.push_back(*shape);
  for (Node* child : node.children()) {
    Collect(*child, reach->to_field, reach->clip, holder_alpha * node.props.alpha);
  }
}

Node* HitMap::TopmostAt(Scene& scene, Node& node, const Transform& parent_to_field, Rect clip,
                        Vec2 point, double holder_alpha, const Node* ignored) {
  const auto reach = Enter(node, parent_to_field, clip, ignored);
  if (!reach) return nullptr;
  // What a node holds lies over the node itself, and later children over earlier ones. Many
  // are switched off, which is told without a call.
  const double alpha = holder_alpha * node.props.alpha;
  const std::vector<Node*>& children = node.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (!IsSwitchedOn(**child, ignored)) continue;
    if (Node* top = TopmostAt(scene, **child, reach->to_field, reach->clip, point, alpha, ignored))
      return top;
  }
  const auto shape = OwnShape(scene, node, *reach, holder_alpha);
  return shape && shape->Contains(point) ? &node : nullptr;
}

Node* HitMap::TopmostAt(Scene& scene, Vec2 point, const Node* ignored) {
  return TopmostAt(scene, scene.root(), {}, {point.x, point.y, 1, 1}, point, 1, ignored);
}

}  // namespace wh
