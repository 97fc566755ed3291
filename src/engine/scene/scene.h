#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/names.h"
#include "engine/scene/object.h"

namespace wh {

class Engine;
class Node;
class Texture;
class Timeline;
struct TextLayout;
struct VideoSource;

// The containers that the engine provides, from the back to the front.
inline constexpr char kApplicationRoot[] = "application_root";
inline constexpr char kLevelRoot[] = "level_root";
inline constexpr char kInterfaceRoot[] = "interface_root";
inline constexpr char kWidgetRoot[] = "originhub";  // inside the interface root
inline constexpr char kFlightLayer[] = "flight_layer";

// The tree of named objects. Names are global and find detached objects too; only what hangs
// under the application's root is drawn and takes input.
class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();

  Object operator[](std::string_view name) { return {*this, std::string(name)}; }

  // A new, detached object. One that has the name already is deleted first.
  Object Create(Kind kind, std::string name, Properties properties = {});

  // Stops the timers, tracks, clips, videos and particles under the level's root.
  void SetLevelPaused(bool paused);
  bool level_paused() const;
  // The last of the moments at which loops are posed, when particle effects move too.
  double last_pose_time() const;

  // Advances tracks, clips, videos and timers, and runs their callbacks.
  void Step(double seconds);
  // Leaves only the roots, as they were at first, and forgets which names have existed.
  void Clear();

  // The rest is for the engine itself, see node.h.

  // Null when there is none.
  Node* Find(std::string_view name) const;
  // The same, and records a name that has never existed in this level.
  Node* FindOrRecord(std::string_view name) const;
  // The application's root.
  Node& root() const;
  // Every text-edit field that exists, oldest first.
  const std::vector<Node*>& text_edits() const;

  // Null when the node has no picture, or a missing one.
  Texture* TextureOf(Node& node);
  const TextLayout& LayoutOf(Node& node);
  // Opened on first use; the video stands at `props.frame / frames_per_second()` seconds. With
  // neither stream nor storyboard, the node's children stand in for it.
  VideoSource& VideoOf(Node& node);
  // What the node itself draws, in its own space. None for containers, animations, particles and
  // timers, for a sprite without a picture and for an empty text.
  std::optional<Rect> DrawnRect(Node& node);
  // The input rectangle, else the drawn one.
  std::optional<Rect> ShapeOf(Node& node);
  // Grows with every change that may alter what a point on the screen reaches (Node::Rearranged),
  // so that a resting pointer need look again only after one.
  uint64_t arrangement() const { return arrangement_; }

 private:
  friend class Object;

  void CreateRoots();
  Node& Add(Kind kind, std::string name, Properties properties);
  // Records the node's clip if it has none of that name.
  void CheckClip(const Node& node) const;
  void Delete(Node& node);
  bool Overlap(Node& a, Node& b);

  Engine& engine_;
  std::unique_ptr<Timeline> timeline_;
  // The entry of a deleted object stays, empty, to tell it from one that never existed.
  NameHashMap<std::unique_ptr<Node>> nodes_;
  Node* root_ = nullptr;
  std::vector<Node*> text_edits_;
  uint64_t arrangement_ = 0;
  uint64_t attachments_ = 0;  // see Node::IsUnderRoot
};

}  // namespace wh
