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

  // The record's `state`: a flag for each thing, in the order of the tasks, 1 once it is found.
  void Start() const;
  void Draw() const;
  void ItemFound(const std::string& task) const;

 private:
  std::vector<int> Flags() const;
};

}  // namespace wh::level1
