/*
 * Turns the board's tasks into what the word panel's slots show. WriteAll clears and rewrites
 * every slot, while Write, WriteCount and Strike change a single one. Words are set first, then
 * fitted, then moved aside for a portrait, and the strike line comes last because it is measured
 * from the result. Portraits and pictures belong to the scene and are remembered while they hang
 * here, so that the next WriteAll can detach them.
 */
#include "game/interface/panels/task_lines.h"

#include <algorithm>
#include <cmath>

#include "engine/content/strings.h"
#include "game/mechanics/ho_scene.h"
#include "game/port/port.h"

namespace wh {
namespace {

constexpr Color kTaskColor{1, 1, 1};
constexpr Color kMarkedColor{0.517647, 0.835294, 0.960784};
constexpr Color kCompletedColor{0.552941, 0.454902, 0.443137};

constexpr double kFontSize = 17;
constexpr double kLongWordsFontSize = 14;  // German and French
constexpr double kColumnTextWidth = 150;
constexpr double kPanelTextWidth = 600;
constexpr double kPortraitGap = 5;
constexpr double kHalfColumn = 81;
constexpr double kHalfRow = 11;

constexpr double kStrikeTime = 0.3;
constexpr double kStrikeAlpha = 0.7;
constexpr double kStrikeOverhang = 8;
constexpr double kStrikeThickness = 2;

constexpr char kBlock[] = "obj_int_taskpanel_tasks";

// "incave_comb" of "tsk_incave_comb".
std::string BaseOf(const Task& task) { return GetObjectName(task.name); }

}  // namespace

bool TaskLines::IsTaskImg(const HoScene& scene, const Task& task) {
  return scene.tasks_img.contains(GetObjectPostfix(task.name));
}

void TaskLines::WriteAll(const HoScene& scene, const TaskBoard& board) {
  for (const std::string& name : std::exchange(borrowed_, {})) {
    // An object that has since been moved out of the block keeps its new place.
    if (Obj(name).IsInside(kBlock)) Obj(name).Detach();
  }
  // Must be set before the writing below, because Fit chooses between wrapping and shrinking by
  // it.
  is_single_ = board.filled_slots() == 1;
  for (int slot = 1; slot <= TaskBoard::kSlots; ++slot) {
    Clear(slot);
    if (slot <= board.filled_slots()) Write(scene, slot, board.InSlot(slot));
  }
  SetTaskPos(board.filled_slots());
}

void TaskLines::Write(const HoScene& scene, int slot, const Task& task) {
  if (IsTaskImg(scene, task)) {
    SetTaskImg(scene, slot, task);
  } else {
    SetTask(scene, slot, task);
  }
}

void TaskLines::WriteCount(const HoScene& scene, int slot, const Task& task) const {
  if (IsTaskImg(scene, task)) {
    Obj("txt_{}_task_img_count", BaseOf(task)).IfPresent().SetLiteral(Name("x {}", task.count));
  } else {
    // The count is asked for even at 1, whereas SetTask leaves it out for a task that starts with
    // a single object.
    SetWords(scene, slot, task, true);
  }
}

void TaskLines::ShowUnmarked(int slot) const { Word(slot).SetColor(kTaskColor); }

void TaskLines::Strike(int slot, Callback done) const {
  const Object effect = level_.scene.Create(Kind::kParticles, Slot(slot).name() + "_effect");
  effect.SetPicture("assets/interface/resources/fx/ho_item_list").SetPlaying(true);
  effect.SetInput(false).AttachTo(Slot(slot).name());
  // The sparkles take 0.6 seconds and then delete themselves. `done` belongs to the line and runs
  // after 0.3, while they are still fading.
  effect.Animate(Prop::kAlpha,
                 {{0, kLinear, 0}, {kStrikeTime, kLinear, 1}, {2 * kStrikeTime, kLinear, 0}},
                 [effect] { effect.Delete(); });
  // The line is laid again here, since the words may have changed length with their count.
  LayLine(slot).SetAlpha(0).FadeTo(kStrikeAlpha, kStrikeTime, kLinear, std::move(done));
}

void TaskLines::ClearColumn(int column, double seconds) const {
  // Column 3 means slots 3, 7 and 11. Unfilled slots are included, which does no harm as they are
  // already invisible.
  for (int slot = column; slot <= TaskBoard::kSlots; slot += TaskBoard::kColumns) {
    Word(slot).FadeTo(0, seconds);
    Line(slot).FadeTo(0, seconds);
  }
}

bool TaskLines::IsAnimating() const {
  for (int slot = 1; slot <= TaskBoard::kSlots; ++slot) {
    if (Line(slot).IsAnimating(Prop::kAlpha) || Slot(slot).IsAnimating(Prop::kAlpha)) return true;
  }
  return false;
}

void TaskLines::Clear(int slot) const {
  // Offset and wrapping are reset too, because a portrait or a lone task may have changed them for
  // the previous words.
  Word(slot).StopAnimations().SetAlpha(0).SetX(0).SetWrap(0);
  Line(slot).StopAnimations().SetAlpha(0);
}

void TaskLines::SetTask(const HoScene& scene, int slot, const Task& task) {
  const bool is_open = task.count > 0;
  // A mark outranks the other colours; without one, the count decides between open and completed.
  const Color color = task.marked ? kMarkedColor : is_open ? kTaskColor : kCompletedColor;
  Word(slot).SetColor(color).SetAlpha(1);
  SetWords(scene, slot, task, task.count > 1);
  Fit(slot);
  if (scene.is_voice && is_open) PlacePortrait(scene, task);
  // A task that is already finished gets its line at once, without the animation of Strike.
  LayLine(slot).StopAnimations().SetAlpha(is_open ? 0 : kStrikeAlpha);
}

void TaskLines::SetTaskImg(const HoScene& scene, int slot, const Task& task) {
  const Object picture = Obj("spr_{}_task_img", BaseOf(task));
  // Words of the slot's previous task must go, as the picture takes their place. A finished
  // picture task leaves the slot empty.
  Clear(slot);
  if (task.count <= 0) return picture.Delete();
  Borrow(picture, slot);
  WriteCount(scene, slot, task);
}

void TaskLines::SetTaskPos(int filled_slots) const {
  // Six tasks make 2 rows with 2 gaps. The second row moves right by 2 * 81 = 162 to stand
  // centred, and the block moves by -11 to centre both rows. The other rows go back to 0, since an
  // earlier list may have shifted them.
  const int rows = std::max(1, (filled_slots + TaskBoard::kColumns - 1) / TaskBoard::kColumns);
  const int gaps = rows * TaskBoard::kColumns - filled_slots;
  for (int row = 1; row <= TaskBoard::kRows; ++row) {
    Obj("{}_line_{}", kBlock, row).SetX(row == rows ? kHalfColumn * gaps : 0);
  }
  Obj(kBlock).SetY(-kHalfRow * (rows - 1));
}

// The patterns take the task's words, its count and a spoken task's ending.
void TaskLines::SetWords(const HoScene& scene, int slot, const Task& task, bool with_count) const {
  const Strings& strings = engine().strings();
  std::string pattern = "str_int_taskpanel_pattern";
  if (with_count) pattern += scene.is_voice ? "_multiple_voice" : "_multiple";

  std::string key = task.name;
  std::string ending;
  // A finished spoken task takes its words from a separate "_complete" string. An open one gets an
  // ending only if the strings have one.
  if (scene.is_voice && task.count <= 0) {
    key += "_complete";
  } else if (scene.is_voice && strings.Has(key + "_end")) {
    ending = strings.Get(key + "_end");
  }
  Word(slot).SetText(pattern, {strings.Get(key), std::to_string(task.count), ending});
}

// A lone task may wrap across the panel; among others, a long one shrinks into its column.
void TaskLines::Fit(int slot) const {
  const std::string language = level_.port.ios_lang();
  const double size = language == "de" || language == "fr" ? kLongWordsFontSize : kFontSize;
  // Full size is restored before measuring, or words that were shrunk earlier would distort the
  // width.
  const Object word = Word(slot).SetFontSize(size);
  const double width = word.DrawnSize().x;
  if (is_single_) {
    word.SetWrap(kPanelTextWidth - 2 * word.x());
  } else if (width > kColumnTextWidth) {
    // Words 200 wide at size 17 get floor(17 * 150 / 200) = 12. Rounding down keeps them from
    // exceeding the column.
    word.SetFontSize(std::floor(size * kColumnTextWidth / width));
  }
}

Object TaskLines::LayLine(int slot) const {
  const Object word = Word(slot);
  const Vec2 size{word.DrawnSize().x + kStrikeOverhang, kStrikeThickness};
  return Line(slot).SetX(word.x()).SetSize(size).SetColor(kCompletedColor);
}

// Portrait and words form one group, centred on the first slot.
void TaskLines::PlacePortrait(const HoScene& scene, const Task& task) {
  const Object portrait = Obj("obj_{}_portrait", BaseOf(task));
  const std::vector<FoundObject>& found = scene.record().found;
  // The portrait of the latest find gives way to the new one, unless the same task is still being
  // searched for.
  if (!found.empty()) {
    const Object last = Obj("obj_{}_{}_portrait", scene.short_name(), found.back().task);
    if (last.name() != portrait.name()) last.IfPresent().Delete();
  }

  const std::optional<Rect> frame = portrait.input_rect();
  if (!frame) return;
  // Wrapping is switched off so that the width is that of a single line.
  const Object word = Word(1).SetWrap(0);
  const double taken = frame->w + kPortraitGap;
  const double width = std::min(word.DrawnSize().x + taken, kPanelTextWidth);
  // A portrait 55 wide takes 60 with its gap. Beside words 200 wide the group measures 260, so the
  // portrait goes to -102 and the words to 30. Longer words wrap in what the portrait leaves of
  // the 600.
  portrait.SetX(-std::floor((width - frame->w) / 2));
  word.SetWrap(kPanelTextWidth - taken).SetX(std::floor(taken / 2));
  Borrow(portrait, 1);
}

void TaskLines::Borrow(const Object& object, int slot) {
  object.AttachTo(Slot(slot).name());
  borrowed_.insert(object.name());
}

}  // namespace wh
