#pragma once

#include "game/core/module.h"

namespace wh {

// The morphing objects hidden in the locations: "obj_col_<num>", from 1 to kCollectableCount.
class Collectables : public Module {
 public:
  explicit Collectables(Level& level) : Module(level, "common_impl") {}

  void Init() override;

  // The click on one; scene data has it too.
  void GetCollectable(int num);
  // After a level load: deletes those that are collected.
  void RemoveCollectable() const;
  bool IsCollectableAvailible(int num) const;

 private:
  void PlayCollection(int num) const;
};

}  // namespace wh
