/*
 * Records each object before its children and rebuilds in the same order, so a parent exists again
 * before anything is attached to it.
 */
#include "story/scene_snapshot.h"

namespace wh {

void SceneSnapshot::Take(Scene& scene, const std::string& root) {
  const Object object = scene[root];
  if (!object) return;
  entries_.push_back({root, object.parent(), object.kind(), *object.Snapshot()});
  for (const std::string& child : object.children()) Take(scene, child);
}

void SceneSnapshot::TakeIfGone(Scene& scene, const std::string& name) {
  const Object object = scene[name];
  if (!object) return;
  entries_.push_back({name, object.parent(), object.kind(), *object.Snapshot(), true});
}

void SceneSnapshot::Rebuild(Scene& scene) const {
  for (const Entry& entry : entries_) {
    const Object object = scene[entry.name];
    // An object from TakeIfGone that still exists keeps its present state and parent.
    if (object && entry.only_if_gone) continue;
    if (!object) scene.Create(entry.kind, entry.name);
    // Animations stop first, or a running one could overwrite the restored properties.
    object.StopAnimations().Restore(entry.properties);
    entry.parent.empty() ? object.Detach() : object.AttachTo(entry.parent);
  }
}

}  // namespace wh
