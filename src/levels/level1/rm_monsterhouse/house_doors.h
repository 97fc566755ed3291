#pragma once

#include <optional>

#include "levels/level1/rm_monsterhouse/house_doors_rules.h"
#include "story/puzzle.h"

namespace wh::level1 {

// The puzzle on the monster house's doors. With each stage, the nurse in the mirror becomes more
// herself.
class HouseDoors : public PuzzleOf<HouseDoorsRules> {
 public:
  explicit HouseDoors(Place& zone) : PuzzleOf(zone, "housedoors") {}

  void Init() override;
  void Reset() override;

 private:
  struct Symbol {
    int pair = 0;
    int number = 0;

    std::string Area() const { return Name("obj_housedoors_symbol_{}_{}", pair, number); }
    std::string Side(bool open) const {
      return Name("spr_housedoors_symbol_{}_{}_{:d}", pair, number, open);
    }
    std::string Highlight() const { return Name("spr_housedoors_symbol_{}_{}_win", pair, number); }
    bool operator==(const Symbol&) const = default;
  };

  static std::vector<Symbol> Symbols();
  static Step Flip(Symbol symbol, bool open);

  void FocusSymbol(Symbol symbol, bool on) const;
  void ChooseSymbol(Symbol symbol);
  void Match(Symbol first, Symbol second);
  void ClickEye(int eye);
  void DrawEye(int eye) const;

  void Draw() override;
  Steps Finale() override;
  Steps ShowReset(const HouseDoorsRules& before) override;
  Steps ShowSkip(const HouseDoorsRules& before) override;

  // The one that lies open without its twin. It is not saved.
  std::optional<Symbol> chosen_;
};

}  // namespace wh::level1
