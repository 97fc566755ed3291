#pragma once

#include "levels/level1/ho_getoutofcar/car_mosaic_rules.h"
#include "levels/level1/ho_getoutofcar/car_stage.h"

namespace wh::level1 {

// The car's fourth stage: the pieces are dragged onto their places, and turned by clicks.
class CarMosaic : public CarStage {
 public:
  using CarStage::CarStage;

  // The start layout, in the record.
  void Start() const { Store(CarMosaicRules()); }
  void Draw() const;
  void StartDrag(int piece) const;
  void DropPic(int piece) const;
  void RotatePic(int piece) const;
  // Reports a complete mosaic as found. Otherwise it aims the hint and frees the input.
  void CheckWin() const;

 private:
  // The saved layout, or the start when that is missing or malformed.
  CarMosaicRules rules() const;
  void Store(const CarMosaicRules& rules) const {
    scene_.record().state2 = rules.State2();
    scene_.record().state_pos = rules.StatePos();
  }
  // Takes a piece off the top layer, for good when it is right.
  void PutDown(int piece) const;
};

}  // namespace wh::level1
