#pragma once

#include "levels/level1/ho_getoutofcar/car_luggage.h"
#include "levels/level1/ho_getoutofcar/car_mosaic.h"
#include "levels/level1/ho_getoutofcar/car_pairs.h"
#include "story/hidden_object_scene.h"

namespace wh::level1 {

// Where a new game begins: the inside of the crashed car, and five stages to get its door open.
class GetOutOfCar : public HiddenObjectScene {
 public:
  explicit GetOutOfCar(Level& level);

  void PreOpen() override;
  void Open() override;
  void PreClose() override;
  void BeginStage(int stage) override;

 private:
  void Declare() override;
  TaskList Tasks(int stage) override;
  void DrawScene() override;
  void ItemFound(const std::string& task) override;
  void PrepareReplay() override { changed_name.emplace(); }
  void StartRecord() override;

  bool IsFirstEntry() const;
  void PlayIntro();
  void BringToLife();
  void PlayElectricSound();
  void Win();

  CarPairs pairs_{*this, cmn_};
  CarLuggage luggage_{*this, cmn_};
  CarMosaic mosaic_{*this, cmn_};
  bool win_inprogress_ = false;
  bool door_inprogress_ = false;
};

}  // namespace wh::level1
