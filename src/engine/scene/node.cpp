/*
 * Keeps each node's place in the tree and works out its geometry and cached lookups. Changes feed
 * two counts that belong to the scene: one for what a point may reach, one for changes of parent,
 * which tells IsUnderRoot when its answer has aged. Children are sorted lazily: writers clear
 * `sorted_` and children() sorts on the next read.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/scene/clips.h"

namespace wh {

NodeRef::NodeRef(const Node* node) : cell_(node ? node->cell_ : nullptr) {}

Node::Node(Kind node_kind, std::string node_name, Properties properties)
    : kind(node_kind),
      name(std::move(node_name)),
      props(std::move(properties)),
      cell_(std::make_shared<Node*>(this)) {}

// Each NodeRef made from this node shares the cell, so clearing it makes them all null at once.
Node::~Node() { *cell_ = nullptr; }

const std::vector<Node*>& Node::children() const {
  if (!std::exchange(sorted_, true)) {
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
      return std::tie(a->props.layer, a->attach_order_) <
             std::tie(b->props.layer, b->attach_order_);
    });
  }
  return children_;
}

bool Node::IsInside(const Node& ancestor) const {
  for (const Node* node = this; node; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

void Node::SetParent(Node* parent) {
  Rearranged();
  if (attachments_) ++*attachments_;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (!parent) return;
  // A fresh number on each attach puts the node last among those of its layer, even when it
  // returns to the same parent.
  attach_order_ = ++parent->attach_count_;
  parent->children_.push_back(this);
  parent->sorted_ = false;
}

void Node::SetLayer(double layer) {
  if (props.layer != layer) Rearranged();
  props.layer = layer;
  if (parent_) parent_->sorted_ = false;
}

void Node::SetAlpha(double alpha) {
  // From 0.8 to 0.3 the sign stays 1 and nothing is counted; from 0.3 to 0 it changes.
  const auto sign = [](double a) { return (a > 0) - (a < 0); };
  if (sign(alpha) != sign(props.alpha)) Rearranged();
  props.alpha = alpha;
}

Transform Node::ToField() const { return parent_ ? parent_->ToField() * ToParent() : ToParent(); }

void Node::SetFieldPos(Vec2 pos) {
  const auto from_field = parent_ ? parent_->ToField().Inverse() : Transform{};
  if (!from_field) return;
  const Vec2 local = from_field->Apply(pos);
  if (local != props.pos) Rearranged();
  props.pos = local;
}

std::optional<Quad> Node::FreeCorners() const {
  const std::vector<Vec2>& at = props.vertices;
  if (kind != Kind::kFourCorner || at.size() != Quad{}.size()) return std::nullopt;
  return Quad{at[0], at[1], at[2], at[3]};
}

const Clip* Node::clip() const {
  const std::vector<Clip>* clips = props.clips.get();
  if (!clips) return nullptr;
  if (clip_from_ != clips) {
    clip_ = ClipOf(props);
    clip_from_ = clips;
  }
  return clip_;
}

bool Node::IsUnderRoot(const Node& root) const {
  // The plus one keeps 0 free to mean that there is no count, and then the answer is worked out
  // afresh each time.
  const uint64_t now = attachments_ ? *attachments_ + 1 : 0;
  if (now == 0 || under_root_at_ != now) {
    under_root_ = IsInside(root);
    under_root_at_ = now;
  }
  return under_root_;
}

void Node::DropCaches() {
  text_layout.reset();
  particles.reset();
  texture.reset();
  video.reset();
}

}  // namespace wh
