#pragma once

#include "story/hidden_object_scene.h"

namespace wh::level1 {

// The heap in the stroller, cleared one thing at a time down to the leopard figurine. Every other
// thing wants its missing part from the panel first.
class InStroller : public HiddenObjectScene {
 public:
  explicit InStroller(Level& level);

  void PreOpen() override;
  void Open() override;

 private:
  void Declare() override;
  TaskList Tasks(int stage) override;
  void DrawScene() override;
  void ItemFound(const std::string& task) override;
  void PrepareReplay() override { doll_eyes_ = {}; }

  void ItemUse(const std::string& task);
  void LeoFound() const;
  void MoveDollEyes();

  Vec2 doll_eyes_;  // where they look, as an offset from the middle
};

}  // namespace wh::level1
