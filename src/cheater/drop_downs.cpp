/*
 * Runs the drop-down lists for jumping to a room and for completing events. ButtonDown is the one
 * place that opens and closes them, and Close works by pressing the button of the open list again.
 * The record builders pair each row with a press handler, which acts and then closes the list, and
 * a hover handler, which needs the row's number on screen.
 */
#include "cheater/drop_downs.h"

#include "cheater/progress.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"

namespace wh::cheater {
namespace {

constexpr std::string_view kLists[] = {"room", "progress", "execute"};
constexpr double kDoneTint = 0.8;
constexpr double kRoomTint = 0.95;

}  // namespace

DropDowns::DropDowns(Level& level, Listeners listeners)
    : PanelPart(level),
      listeners_(std::move(listeners)),
      rooms_(level, "room", [this] { return RoomRecords(); }),
      progress_(level, "progress", [this] { return ProgressRecords(); }) {}

void DropDowns::Init() {
  rooms_.Init();
  progress_.Init();
  Bind("ButtonDown", [this](const std::string& list) { ButtonDown(list); });
  Bind("Close", [this] { Close(); });
  Bind("ProgressCheckDown", [this] { ProgressCheckDown(); });
}

void DropDowns::ButtonDown(std::string_view list) {
  // Read before the loop below changes visibility: a press on the open list's own button gives
  // false, and the loop then closes all three.
  const bool opens = !Obj("cheater_{}_list", list).visible();
  Obj("cheater_close").SetInput(opens);
  if (opens && list == "room") rooms_.Show();
  if (opens && list == "progress") progress_.Show();

  for (const std::string_view each : kLists) {
    const bool is_open = opens && each == list;
    SetShown(Obj("cheater_{}_list", each), is_open);
    // Taking the blue out of a white button turns it yellow while its list is open.
    SetChannel(Obj("spr_cheater_{}_back", each), &Color::b, is_open ? 0 : 1);
  }
  listeners_.toggled();
}

void DropDowns::Close() {
  for (const std::string_view list : kLists) {
    // At most one list is open, so the search can end at the first.
    if (Obj("cheater_{}_list", list).visible()) return ButtonDown(list);
  }
}

std::vector<ColumnList::Record> DropDowns::RoomRecords() {
  std::vector<ColumnList::Record> records;
  for (const std::string& room : level_.game.room_names) {
    const std::string prefix = GetObjectPrefix(room);
    const std::string number = std::to_string(records.size() + 1);
    const auto go = [this, room] {
      level_.rooms.GotoRoom(room);
      Close();
    };
    records.push_back({room, prefix == "ho" ? 1 : kRoomTint, prefix == "mg" ? 1 : kRoomTint, go,
                       [this, number](bool entered) { Highlight("room", number, entered); }});
  }
  return records;
}

std::vector<ColumnList::Record> DropDowns::ProgressRecords() {
  std::vector<ColumnList::Record> records;
  const auto& names = level_.game.progress_names;
  for (size_t at = 0; at < names.size(); ++at) {
    const bool is_open = IsOpen(level_, names[at]);
    // An event that is neither open nor done stays out even when show_done_ is set.
    if (!is_open && !(show_done_ && IsDone(level_, names[at]))) continue;
    // The row number and the position differ once events are left out: if positions 0 and 1 are
    // hidden, position 2 gets row 1, yet a press must still report 2.
    const int number = std::ssize(records) + 1;
    const auto complete = [this, at] {
      listeners_.event_chosen(at);
      Close();
    };
    records.push_back({names[at], 1, is_open ? 1 : kDoneTint, complete,
                       [this, number](bool entered) { ProgressMouseOver(number, entered); }});
  }
  return records;
}

// Lights all that a press would complete; the left arrow stands for what is paged out of view.
void DropDowns::ProgressMouseOver(int number, bool entered) const {
  Highlight("progress", "arrow_left", entered);
  for (int row = progress_.first_in_view(); row <= number; ++row) {
    SetChannel(progress_.Row(row), &Color::r, entered ? 0 : 1);
  }
}

void DropDowns::ProgressCheckDown() {
  // The flag flips before the list is shown again, because ProgressRecords filters by it.
  show_done_ = !show_done_;
  Obj("txt_cheater_progress_check").SetLiteral(show_done_ ? "hide done" : "show done");
  progress_.Show();
}

}  // namespace wh::cheater
