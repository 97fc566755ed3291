// The room that objects take up: drawn rectangles, input shapes and the overlap test.

#include <algorithm>
#include <utility>

#include "engine/draw/text_layout.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace wh {
namespace {

// The field's full height, and its width with a wide margin on either side.
constexpr Vec2 kStoryboardSize{kFieldSize.x + 2 * kWideMargin, kFieldSize.y};

// The list must not be empty, as minmax has no answer for an empty range. Corners at (0, 0), (4,
// 1) and (3, 5) give a rectangle at (0, 0), 4 wide and 5 high.
Rect BoundsOfVertices(const std::vector<Vec2>& vertices) {
  const auto [left, right] = std::ranges::minmax(vertices, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(vertices, {}, &Vec2::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

std::optional<Rect> PictureRect(Scene& scene, Node& node) {
  const Properties& props = node.props;
  if (props.picture.empty()) return std::nullopt;
  if (node.kind != Kind::kSprite && !props.vertices.empty())
    return BoundsOfVertices(props.vertices);
  if (props.size) return Rect::Centred(*props.size);
  if (const Texture* texture = scene.TextureOf(node)) return Rect::Centred(texture->size());
  return std::nullopt;
}

std::optional<Rect> VideoRect(Scene& scene, Node& node) {
  const VideoSource& source = scene.VideoOf(node);
  if (source.storyboard) return Rect::Centred(node.props.size.value_or(kStoryboardSize));
  if (!source.stream) return std::nullopt;
  if (node.props.size) return Rect::Centred(*node.props.size);
  // Frame 45 at 30 frames per second is the picture at 1.5 seconds, whose size serves when none is
  // set.
  return Rect::Centred(
      source.stream->FrameAt(node.props.frame / source.frames_per_second()).size());
}

// A node with a shape of its own stands for its whole subtree; the children are looked at only
// when it has none, as with a container.
void CollectShapes(Scene& scene, Node& node, std::vector<Quad>& shapes) {
  if (const auto shape = scene.ShapeOf(node)) {
    shapes.push_back(node.ToField().Apply(*shape));
    return;
  }
  for (Node* child : node.children()) CollectShapes(scene, *child, shapes);
}

// Whether the shadows of the two shapes lie apart, seen along `edge`.
bool AreApartAcross(Vec2 edge, const Quad& a, const Quad& b) {
  const auto shadow = [&](const Quad& quad) {
    // The cross product tells how far a point lies to the side of the edge: for the edge (1, 0),
    // the point (3, 5) gives -5. The edge needs no normalising, since both shadows are stretched
    // alike.
    const auto across = [&](Vec2 p) { return p.x * edge.y - p.y * edge.x; };
    // The braces matter: with a list, minmax returns values, not references to temporaries.
    return std::minmax({across(quad[0]), across(quad[1]), across(quad[2]), across(quad[3])});
  };
  const auto [a_low, a_high] = shadow(a);
  const auto [b_low, b_high] = shadow(b);
  // Touching counts as apart: shadows from 0 to 2 and from 2 to 5 do not overlap.
  return a_high <= b_low || b_high <= a_low;
}

// Both are parallelograms, so each has two directions of edge.
bool Meet(const Quad& a, const Quad& b) {
  // Corners 1 and 2 are the neighbours of corner 0. Convex shapes are apart exactly when the
  // shadows part along one of these edges. An edge of no length makes every shadow 0, which counts
  // as apart, so a shape without width or height meets nothing.
  const std::array edges = {a[1] - a[0], a[2] - a[0], b[1] - b[0], b[2] - b[0]};
  return std::ranges::none_of(edges, [&](Vec2 edge) { return AreApartAcross(edge, a, b); });
}

}  // namespace

std::optional<Rect> Scene::DrawnRect(Node& node) {
  switch (node.kind) {
    case Kind::kSprite:
    case Kind::kNinePart:
    case Kind::kFourCorner: return PictureRect(*this, node);
    case Kind::kText:
    case Kind::kTextEdit: {
      const Rect bounds = LayoutOf(node).bounds;
      return bounds.w > 0 ? std::optional(bounds) : std::nullopt;
    }
    case Kind::kVideo: return VideoRect(*this, node);
    default: return std::nullopt;
  }
}

std::optional<Rect> Scene::ShapeOf(Node& node) {
  return node.props.input_rect ? node.props.input_rect : DrawnRect(node);
}

// A node that yields no shapes, neither its own nor its descendants', overlaps nothing. The search
// stops at the first pair that meets.
bool Scene::Overlap(Node& a, Node& b) {
  std::vector<Quad> of_a;
  std::vector<Quad> of_b;
  CollectShapes(*this, a, of_a);
  CollectShapes(*this, b, of_b);
  return std::ranges::any_of(of_a, [&](const Quad& one) {
    return std::ranges::any_of(of_b, [&](const Quad& other) { return Meet(one, other); });
  });
}

}  // namespace wh
