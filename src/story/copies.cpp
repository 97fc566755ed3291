/*
 * Clones an object and, recursively, its children, then points the copy's clips at the copies
 * instead of the originals.
 */
#include "story/copies.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/names.h"

namespace wh {

Object CopyWithClips(Scene& scene, const std::string& original, const std::string& name,
                     const std::string& parent) {
  // "obj_bag_slot_2" gives "_slot_2". A child's new name ends in the same suffix, so the recursion
  // finds it again. Without two underscores in the name, substr can throw.
  const std::string suffix = name.substr(name.rfind('_', name.rfind('_') - 1));
  NameMap<std::string> renamed{{original, name}};
  const Object copy = scene[original].Clone(name).AttachTo(parent);
  for (const std::string& child : scene[original].children()) {
    renamed[child] = child + suffix;
    CopyWithClips(scene, child, child + suffix, name);
  }
  if (std::optional<Properties> props = copy.Snapshot(); props && props->clips) {
    // A new vector is edited because the snapshot holds its clips by pointer.
    auto clips = std::make_shared<std::vector<Clip>>(*props->clips);
    for (Clip& clip : *clips) {
      for (Clip::Move& move : clip.moves) {
        if (const auto found = renamed.find(move.object); found != renamed.end()) {
          move.object = found->second;
        }
      }
    }
    props->clips = std::move(clips);
    copy.Restore(*props);
  }
  return copy;
}

}  // namespace wh
