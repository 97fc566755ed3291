#pragma once

#include "levels/level1/ho_getoutofcar/car_stage.h"

namespace wh::level1 {

// The car's second stage: two torn pictures, each joined by a click on both of its halves. The
// selected half is the first of the scene's `changed_name`, where the hint looks for it.
class CarPairs : public CarStage {
 public:
  using CarStage::CarStage;

  static std::vector<HoScene::Pair> Halves();

  // The record's `complete`: a flag for the calendar and one for the portrait, 1 once joined.
  void Start() const;
  void Draw() const;
  void PairItemFound(const std::string& picture, int half) const;
  // Ends the pulse, and calls off a join that is under way.
  void Leave() const;

 private:
  std::string& selected() const { return scene_.changed_name->front(); }
  void Select(const std::string& sprite) const;
  void Deselect() const;
  void Join(const std::string& picture) const;
  void Remove(std::string_view picture) const;
  std::vector<int> Joined() const;
};

}  // namespace wh::level1
