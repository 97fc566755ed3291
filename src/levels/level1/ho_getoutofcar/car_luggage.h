#pragma once

#include "game/interface/panels/task_list.h"
#include "levels/level1/ho_getoutofcar/car_stage.h"

namespace wh::level1 {

// The car's third stage: twelve things, each of which moves aside and sends a part of the mosaic
// to the door's lock.
class CarLuggage : public CarStage {
 public:
  using CarStage::CarStage;

  static TaskList Tasks();

  void Draw() const;
  void ItemFound(const std::string& task) const;
};

}  // namespace wh::level1
