/*
 * Keeps the nodes in one map by name, which owns them, while the links between parent and child
 * shape the tree. Creating a node replaces the map's entry and ties the node to the scene's
 * counters; deleting one moves its whole subtree out of the map but leaves the empty entries
 * behind. Textures, text layouts and video sources are made on first use and kept on the node.
 * Stepping and pausing are handed to the timeline.
 */
#include "engine/scene/scene.h"

#include <utility>

#include "engine/base/unknown_names.h"
#include "engine/content/pictures.h"
#include "engine/draw/text_layout.h"
#include "engine/engine.h"
#include "engine/scene/clips.h"
#include "engine/scene/node.h"
#include "engine/scene/timeline.h"
#include "engine/scene/videos.h"

namespace wh {

Scene::Scene(Engine& engine) : engine_(engine), timeline_(std::make_unique<Timeline>(*this)) {
  CreateRoots();
}

Scene::~Scene() = default;

Object Scene::Create(Kind kind, std::string name, Properties properties) {
  Object object = (*this)[name];
  // The handle is returned all the same, but an empty name makes no node, and the application's
  // root cannot be replaced.
  if (name.empty() || name == kApplicationRoot) return object;
  // Delete also takes out the old node's descendants and its entry in `text_edits_`; overwriting
  // the slot alone would leave them there.
  if (Node* old = Find(name)) Delete(*old);

  Node& node = Add(kind, std::move(name), std::move(properties));
  CheckClip(node);
  if (node.props.playing) {
    PoseClip(*this, node);
    timeline_->StartPlaying(node);
  }
  return object;
}

void Scene::SetLevelPaused(bool paused) { timeline_->set_level_paused(paused); }

bool Scene::level_paused() const { return timeline_->level_paused(); }

double Scene::last_pose_time() const { return timeline_->last_pose_time(); }

void Scene::Step(double seconds) { timeline_->Step(seconds); }

void Scene::Clear() {
  // Destroyed last: what their callbacks hold may use the scene as it goes.
  const auto old_nodes = std::exchange(nodes_, {});
  text_edits_.clear();
  SetLevelPaused(false);
  // Raised, not reset: a value remembered from before the clearing must not match one after it.
  ++arrangement_;
  CreateRoots();
}

Node* Scene::Find(std::string_view name) const {
  const auto found = nodes_.find(name);
  return found == nodes_.end() ? nullptr : found->second.get();
}

Node* Scene::FindOrRecord(std::string_view name) const {
  const auto found = nodes_.find(name);
  // An entry that a deletion left empty gives null here, without being recorded.
  if (found != nodes_.end()) return found->second.get();
  if (!name.empty()) engine_.unknown().Record("object", name);
  return nullptr;
}

Node& Scene::root() const { return *root_; }

const std::vector<Node*>& Scene::text_edits() const { return text_edits_; }

Texture* Scene::TextureOf(Node& node) {
  if (node.props.picture.empty()) return nullptr;
  // A null result is kept too, so a missing picture is not looked up again each time.
  if (!node.texture) node.texture = engine_.pictures().Get(node.props.picture);
  return *node.texture;
}

const TextLayout& Scene::LayoutOf(Node& node) {
  if (!node.text_layout) {
    node.text_layout = std::make_shared<TextLayout>(LayOutText(engine_, node.props.text));
  }
  return *node.text_layout;
}

VideoSource& Scene::VideoOf(Node& node) {
  if (!node.video) node.video = std::make_unique<VideoSource>(OpenVideoSource(engine_, node.props));
  return *node.video;
}

void Scene::CreateRoots() {
  const auto add = [&](const char* name, Node* parent, Properties properties) {
    Node& node = Add(Kind::kContainer, name, std::move(properties));
    node.SetParent(parent);
    return &node;
  };
  root_ = add(kApplicationRoot, nullptr, {});
  add(kLevelRoot, root_, {.layer = 0});
  add(kWidgetRoot, add(kInterfaceRoot, root_, {.layer = 1}), {});
  add(kFlightLayer, root_, {.layer = 2, .input = false});
}

Node& Scene::Add(Kind kind, std::string name, Properties properties) {
  // The slot must be found before the name is moved into the node.
  std::unique_ptr<Node>& slot = nodes_[name];
  slot = std::make_unique<Node>(kind, std::move(name), std::move(properties));
  slot->arrangement_ = &arrangement_;
  slot->attachments_ = &attachments_;
  if (kind == Kind::kTextEdit) text_edits_.push_back(slot.get());
  return *slot;
}

void Scene::CheckClip(const Node& node) const {
  if (node.props.clip.empty() || ClipOf(node.props)) return;
  engine_.unknown().Record("clip", Name("{}:{}", node.name, node.props.clip));
}

void Scene::Delete(Node& node) {
  if (&node == root_) return;
  node.SetParent(nullptr);
  std::vector<std::unique_ptr<Node>> subtree;
  subtree.push_back(std::move(nodes_.at(node.name)));
  // The list grows while it is walked, as each node taken adds its children, hence the index:
  // push_back would invalidate iterators. The nodes are destroyed together on return, when neither
  // the map nor `text_edits_` refers to them any more.
  for (size_t i = 0; i < subtree.size(); ++i) {
    const Node* taken = subtree[i].get();
    if (taken->kind == Kind::kTextEdit) std::erase(text_edits_, taken);
    for (const Node* child : taken->children())
      subtree.push_back(std::move(nodes_.at(child->name)));
  }
}

}  // namespace wh
