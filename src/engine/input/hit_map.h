#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace wh {

class Node;
class Scene;

// The shapes that take input at one moment. It holds plain pointers, so no callback may run while
// it is in use.
class HitMap {
 public:
  struct Shape {
    Node* node = nullptr;
    Quad quad;   // in the field
    Rect reach;  // the bounds of what the crops leave of it

    bool Contains(Vec2 point) const;
  };

  // Only what meets `area` is mapped. `ignored` and its descendants let everything through.
  HitMap(Scene& scene, Rect area, const Node* ignored);

  // What NodeAt of a map of the point's pixel answers, found without mapping every shape: from
  // the front to the back, it stops at the first that holds the point.
  static Node* TopmostAt(Scene& scene, Vec2 point, const Node* ignored);

  // From the back to the front.
  const std::vector<Shape>& shapes() const { return shapes_; }
  Node* NodeAt(Vec2 point) const;
  // A point where nothing lies over `shape`, which must be one of `shapes`; its middle if possible.
  std::optional<Vec2> FreePointOn(const Shape& shape) const;

 private:
  // Where a node and what it holds can take input: in the field, within what the crops leave.
  struct Reach {
    Transform to_field;
    Rect clip;
  };

  // Input, visibility and activity are on, and the node is not the ignored one.
  static bool IsSwitchedOn(const Node& node, const Node* ignored);
  // None when neither the node nor anything that it holds takes input within `clip`.
  static std::optional<Reach> Enter(const Node& node, const Transform& parent_to_field, Rect clip,
                                    const Node* ignored);
  // `holder_alpha` is what its ancestors make of its transparency.
  static std::optional<Shape> OwnShape(Scene& scene, Node& node, const Reach& reach,
                                       double holder_alpha);
  void Collect(Node& node, const Transform& parent_to_field, Rect clip, double holder_alpha);
  static Node* TopmostAt(Scene& scene, Node& node, const Transform& parent_to_field, Rect clip,
                         Vec2 point, double holder_alpha, const Node* ignored);

  Scene& scene_;
  const Node* ignored_;
  std::vector<Shape> shapes_;
};

}  // namespace wh
