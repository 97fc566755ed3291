#pragma once

#include <string>

#include "story/hidden_object_scene.h"

namespace wh::level4 {

// Inside the bush on the town square: twelve things in one list. Six of them show only once a thing
// of the bush itself is dragged to its place; the win gives the tin soldier for the ladle.
class InsideBush : public HiddenObjectScene {
 public:
  struct Use;

  explicit InsideBush(Level& level);

 private:
  void Declare() override;
  TaskList Tasks(int stage) override;

  void DeclareUse(const Use& use);
  void StartDrag(const std::string& object) const;
  void Found(const std::string& object, const std::string& task);
  void TouchKitten();
};

}  // namespace wh::level4
