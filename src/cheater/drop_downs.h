#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "cheater/column_list.h"

namespace wh::cheater {

// The panel's three drop-downs, "room", "progress" and "execute", of which at most one is open.
class DropDowns : public PanelPart {
 public:
  struct Listeners {
    std::function<void(size_t position)> event_chosen;
    Callback toggled;
  };

  DropDowns(Level& level, Listeners listeners);

  void Init() override;

 private:
  void ButtonDown(std::string_view list);
  void Close();

  std::vector<ColumnList::Record> RoomRecords();
  std::vector<ColumnList::Record> ProgressRecords();
  void ProgressMouseOver(int number, bool entered) const;
  void ProgressCheckDown();

  Listeners listeners_;
  ColumnList rooms_;
  ColumnList progress_;
  bool show_done_ = false;
};

}  // namespace wh::cheater
