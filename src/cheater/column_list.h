#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cheater/panel_part.h"

namespace wh::cheater {

// A long list, laid out in columns and paged sideways one column at a time. Its rows and columns
// are made once, numbered from 1, and reused by every later drawing.
class ColumnList : public PanelPart {
 public:
  static constexpr int kLineMaxCount = 35;
  static constexpr int kColumnMaxCount = 5;

  struct Record {
    std::string text;
    double color_g = 1;
    double color_b = 1;
    Callback event_mdown;
    std::function<void(bool entered)> event_hover;
  };
  // Gives the whole list, afresh for each drawing.
  using Filler = std::function<std::vector<Record>()>;

  // `type` is "room" or "progress".
  ColumnList(Level& level, std::string type, Filler filler)
      : PanelPart(level), type_(std::move(type)), filler_(std::move(filler)) {}

  void Init() override;

  // Draws the list from its start.
  void Show();
  // The number of the first row in view.
  int first_in_view() const { return shift_ * kLineMaxCount + 1; }
  Object Row(int number) const { return Obj("spr_cheater_{}_{}", type_, number); }

 private:
  Object Caption(int number) const { return Obj("txt_cheater_{}_{}", type_, number); }
  Object Column(int number) const { return Obj("cheater_{}_column_{}", type_, number); }
  Object Container() const { return Obj("cheater_{}_names", type_); }
  Object Arrow(std::string_view side) const { return Obj("obj_cheater_{}_arrow_{}", type_, side); }

  void MoveList(int columns);
  void Draw() const;
  void DetachColumns() const;
  Object CreateColumn(int number) const;
  void CreateRecord(int number, const Record& record) const;

  std::string type_;
  Filler filler_;
  int shift_ = 0;  // columns paged out to the left
};

}  // namespace wh::cheater
