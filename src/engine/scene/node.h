#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/storyboard.h"
#include "engine/platform/platform.h"
#include "engine/scene/properties.h"

// The objects as the engine sees them. The game uses Object instead.
namespace wh {

class Node;
class ParticleSystem;
struct TextLayout;

// Holds a node across callbacks: null once it is deleted, even if its name is used again.
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(const Node* node);

  Node* get() const { return cell_ ? *cell_ : nullptr; }

 private:
  std::shared_ptr<Node*> cell_;
};

// What a video's path turned out to be: a file, a storyboard or neither.
struct VideoSource {
  std::unique_ptr<VideoStream> stream;
  std::optional<Storyboard> storyboard;

  double frames_per_second() const {
    return stream ? stream->frames_per_second() : kFramesPerSecond;
  }
};

// A running animation of one property.
struct PropertyTrack {
  Prop prop = Prop::kAlpha;
  Keys keys;
  Callback done;
  bool loop = false;
  double time = 0;
  uint64_t start_order = 0;
};

// One object of the tree. Scene owns it, and any game callback may delete it.
class Node {
 public:
  Node(Kind node_kind, std::string node_name, Properties properties);
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  Node* parent() const { return parent_; }
  // In drawing order: by layer, then in the order of attaching.
  const std::vector<Node*>& children() const;
  // True for the node itself, too.
  bool IsInside(const Node& ancestor) const;
  // Null detaches. `parent` must not be inside this node.
  void SetParent(Node* parent);
  void SetLayer(double layer);
  // Alpha matters to the hit test only where it passes zero, as a holder's alpha does.
  void SetAlpha(double alpha);

  Transform ToParent() const { return Transform::From(props.pos, props.scale, props.angle); }
  Transform ToField() const;
  // Does nothing under a parent of no size.
  void SetFieldPos(Vec2 pos);

  // The vertices of a four-corner frame that has them.
  std::optional<Quad> FreeCorners() const;

  // What ClipOf(props) gives, kept until the clips change or ForgetClip is called, as it must be
  // whenever the clip's name is written.
  const Clip* clip() const;
  void ForgetClip() { clip_from_ = nullptr; }
  // Whether the node hangs under `root`, the scene's root; the answer is kept until anything is
  // attached or detached anywhere.
  bool IsUnderRoot(const Node& root) const;

  // Forgets what was derived from the picture and the text.
  void DropCaches();

  // Tells the scene that what a point on the screen reaches may have changed: the node's place,
  // size, shape, switches or order. Whoever changes one of those outside these methods calls it.
  void Rearranged() {
    if (arrangement_) ++*arrangement_;
  }

  const Kind kind;
  const std::string name;
  // Position, scale, angle, alpha and colour may be written directly; the rest through Object.
  Properties props;

  // Counts the times that the game placed or animated the object, or sent it on a flight.
  uint64_t moves = 0;
  // While set, attaching keeps the object where it is on the screen. For the one being dragged,
  // until the game places it.
  bool held = false;

  // Kept by Timeline.
  std::vector<PropertyTrack> tracks;
  uint64_t start_order = 0;  // of the playing timer, clip or video
  bool end_due = false;      // which has reached its end and not yet called back
  bool on_timeline = false;

  // Null until first needed, and again after a change of the text or the picture.
  std::shared_ptr<TextLayout> text_layout;
  std::shared_ptr<ParticleSystem> particles;
  std::optional<Texture*> texture;     // see Scene::TextureOf
  std::unique_ptr<VideoSource> video;  // see Scene::VideoOf

 private:
  friend class NodeRef;
  friend class Scene;

  std::shared_ptr<Node*> cell_;
  uint64_t* arrangement_ = nullptr;  // the scene's count, see Scene::arrangement
  uint64_t* attachments_ = nullptr;  // the scene's count of changes of parent
  // Kept by clip() and IsUnderRoot(), beside what the timeline reads of the node in every step.
  mutable const std::vector<Clip>* clip_from_ = nullptr;
  mutable const Clip* clip_ = nullptr;
  mutable uint64_t under_root_at_ = 0;  // the scene's count of attachments plus one, 0 for none
  mutable bool under_root_ = false;
  Node* parent_ = nullptr;
  uint64_t attach_order_ = 0;
  uint64_t attach_count_ = 0;
  mutable std::vector<Node*> children_;
  mutable bool sorted_ = true;
};

}  // namespace wh
