#pragma once

#include <string>

#include "story/hidden_object_scene.h"

namespace wh::level4 {

// Inside the kiosk on the street: sixteen stages of one thing each. Every other stage asks for a
// picture from the panel to be put in its place; the win gives the two-pronged fork.
class InsideKiosk : public HiddenObjectScene {
 public:
  explicit InsideKiosk(Level& level);

  void PreOpen() override;
  void Close() override;

 private:
  void Declare() override;
  TaskList Tasks(int stage) override;
  void DrawScene() override;
  void PrepareReplay() override;

  void ItemUse(const std::string& task);
  void TouchPlace(const std::string& task);

  // The track of the last visit, which a replay has switched back by the time the scene closes.
  Track cur_progress_ = Track::kExt;
};

}  // namespace wh::level4
