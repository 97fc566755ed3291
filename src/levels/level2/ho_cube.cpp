/*
 * Runs a scene with two sides and two stages. A find sets a flag in the record, and the thing can
 * then be dropped on the opposite side; a placing is an event, marked done in ShowPlacing and
 * fired once its animation has played, and its subscriber rewrites the scene. CheckHint derives
 * the hints anew from those flags, the marks and the side shown, so it has to run after a find or
 * a turn. When all the placings are marked, CheckWin advances the record and Stage2 brings in the
 * heart.
 */
#include "levels/level2/ho_cube.h"

#include <algorithm>
#include <array>

#include "game/core/event_queue.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/items.h"
#include "game/mechanics/texts.h"
#include "story/highlight.h"

namespace wh::level2 {

using namespace steps;

namespace {

// A thing picked up on one side and placed from the panel. "obj_cube_<name>" stands at hint_at
// while its own side is shown, and at kHiddenHint otherwise.
struct Item {
  std::string_view name;
  int found_on;  // it is placed on the other side
  Vec2 hint_at;
};

constexpr std::array<Item, 7> kItems = {{
    {"bridge", 2, {948, 485}},
    {"car", 1, {757, 336}},
    {"boat", 2, {918, 194}},
    {"bench", 1, {846, 336}},
    {"roof", 2, {805, 493}},
    {"block", 1, {635, 132}},
    {"memorial", 2, {288, 482}},
}};

// Uncovered by a placement, and placed on the same side.
struct Uncovered {
  // These pieces lie in the scene as "spr_cube_<name>" and never pass through the item panel. One
  // counts as work to do once its uncovered_by is placed: "pier" waits for "roof", which is itself
  // placed on side 1.
  std::string_view name;
  int side;
  bool has_shadow;
  std::string_view uncovered_by;
};

constexpr std::array<Uncovered, 5> kUncovered = {{
    {"pier", 1, true, "roof"},
    {"sign", 1, true, "boat"},
    {"clock", 1, false, "memorial"},
    {"semafor", 2, true, "bench"},
    {"police", 2, false, "block"},
}};

// The placings, in the order that the hint offers them.
struct Placing {
  std::string_view name;
  std::string_view sound;
  int typ;  // 1 plays "anm_cube_use_<name>", any other fades "obj_cube_use_<name>" in
};

// ShowPlacing takes its typ from the caller while the subscriber reads it here, so the two must
// agree, or the animation played would differ from the picture left standing. The seven items come
// before the five uncovered pieces, so each piece follows the one that uncovers it.
constexpr std::array<Placing, 12> kPlacings = {{
    {"bridge", "aud_ho_cube_insert_bridge", 0},
    {"car", "aud_ho_cube_insert_car", 0},
    {"boat", "aud_ho_cube_insert_boat", 1},
    {"bench", "aud_ho_cube_insert_bench", 1},
    {"roof", "aud_ho_cube_insert_part_roof", 1},
    {"block", "aud_ho_cube_insert_stone_fence", 1},
    {"memorial", "aud_ho_cube_insert_stone_fence", 1},
    {"pier", "aud_ho_cube_insert_wood_fence", 0},
    {"sign", "aud_ho_cube_insert_stand", 0},
    {"clock", "aud_ho_cube_insert_stone_clocks", 0},
    {"semafor", "aud_ho_cube_insert_traffic_light", 0},
    {"police", "aud_ho_cube_insert_police", 0},
}};

constexpr char kRoot[] = "ho_cube";
constexpr char kTurnButton[] = "spr_cube_button_turn";
constexpr char kTurnFocus[] = "obj_cube_button_turn_focus";
constexpr char kTurnCall[] = "anm_cube_button_turn_call";
constexpr char kBack[] = "anm_cube_back";
constexpr char kHeartGet[] = "anm_cube_heart_get";
constexpr char kHeartWin[] = "anm_cube_heart_win";
constexpr char kHeart[] = "spr_cube_heart";
constexpr char kWinCube[] = "obj_cube_win_cube";
constexpr char kCarrier[] = "obj_cube_fly";
constexpr char kTimer[] = "tmr_cube_timer";
constexpr Vec2 kHiddenHint = {527, 70};
// Scenes that re-place a found object keep its parent at this x.
constexpr double kWideShift = 171;

constexpr double kSideFade = 0.2;
constexpr double kTurnVideo = 0.65;
constexpr double kPlacedFade = 0.3;
constexpr double kShadowFade = 0.15;
constexpr double kFocusFade = 0.3;
constexpr double kTurnButtonFade = 0.3;
constexpr double kHeartPause = 0.5;

std::string Event(std::string_view name) { return Name("use_lvl2ho{}", name); }
std::string Side(int side) { return Name("obj_cube_side_{}", side); }
// 3 - 1 is 2 and 3 - 2 is 1; any other number would give no side.
int Other(int side) { return 3 - side; }

// Null means that the name is not a panel item, which DeclarePlacing and UseItem2 use to tell the
// two kinds of piece apart.
const Item* FindItem(std::string_view name) {
  const auto* item = std::ranges::find(kItems, name, &Item::name);
  return item == kItems.end() ? nullptr : item;
}

// The side on which an uncovered object is placed; 0 for any other name.
int FindItemSide(std::string_view name) {
  const auto* object = std::ranges::find(kUncovered, name, &Uncovered::name);
  return object == kUncovered.end() ? 0 : object->side;
}

// The side on which an item is placed: 2 for one found on side 1, else 1.
int FindItemSide2(std::string_view name) {
  const Item* item = FindItem(name);
  return item && item->found_on == 1 ? 2 : 1;
}

// False for the panel's items too, so the "_sh" objects are touched for uncovered pieces alone.
// The items' own shadows are named "_shadow" and go in ItemFound.
bool HasShadow(std::string_view name) {
  const auto* object = std::ranges::find(kUncovered, name, &Uncovered::name);
  return object != kUncovered.end() && object->has_shadow;
}

}  // namespace

HoCube::HoCube(Level& level)
    : HiddenObjectScene(level, {.chapter = "level2",
                                .name = kRoot,
                                .location = "rm_nearchapel",
                                .stages = 2,
                                .loose = {"obj_cube_items"},
                                .takes_drags = true}) {}

void HoCube::Declare() {
  use_ho_items = true;
  DeclarePlacing();
  Bind("HeartFound", [this] { HeartFound(); });
  Bind("FocusTurn", [this](int in) { FocusTurn(in != 0); });
  Bind("TurnCube", [this] { TurnCube(); });
  Bind("ClickSide", [this] { ClickSide(); });
  Bind("StartDrag", [this](const std::string& name) { StartDrag(name); });
  // The uncovered pieces arrive through "use_item" and the panel's items through "use_item2"; each
  // handler refuses a name of the other kind.
  Bind("use_item", [this](const std::string& name, int typ) { UseItem(name, typ); });
  Bind("use_item2", [this](const std::string& name, int typ) { UseItem2(name, typ); });
  win_event_.Inv(AddItem("heartshard2", "spr_cube_win"));
}

// Each placing's one subscriber serves live play, at the end of its animation, and the load.
void HoCube::DeclarePlacing() {
  for (const Placing& placing : kPlacings) {
    const std::string name(placing.name);
    const std::string event = Event(name);
    place_.Marks(event);
    // CheckWin and ItemFound go through this list to see what is placed, so an event missing from
    // it would not be waited for.
    ho_hint_progress_names.push_back(event);
    HintRecord hint = place_.Hint(HintRecord::Type::kUse);
    hint.inv_obj = FindItem(name) ? Name("itm_cube_{}", name) : Name("spr_cube_{}", name);
    hint.use_place = Name("obj_cube_apply_{}", name);
    // Type and use_place are only starting values: CheckHint rewrites both for the side shown.
    level_.game.hint[event] = hint;

    Steps placed = {Delete(hint.use_place)};
    // An item's inv_obj is its "itm_cube_" entry, which UseItem2 reports through HoItemUse, so
    // just the uncovered piece is deleted here.
    if (!FindItem(name)) placed.push_back(Delete(hint.inv_obj));
    if (HasShadow(name)) placed.push_back(Delete(hint.inv_obj + "_sh"));
    if (placing.typ == 1) {
      const std::string animation = Name("anm_cube_use_{}", name);
      placed.push_back(InOrder(Rest(animation), Enable(animation)));
    } else {
      placed.push_back(Show(Name("obj_cube_use_{}", name)));
    }
    level_.queue.AddSubscriber(
        event,
        [this, event, all = InOrder(placed)] {
          // The done mark decides whether the scene changes. ShowPlacing therefore marks the event
          // before firing it; the other way round, the drop area would stay and the placed picture
          // would not be set.
          if (cmn_.IsEventDone(event)) cmn_.Run(all);
        },
        kRoot);
  }
}

TaskList HoCube::Tasks(int stage) {
  // The first stage has no tasks because ShowPanel lists its things in the item panel instead.
  if (stage != 2) return {};
  return {{"heart", 1, false, {{kHeart}}}};
}

void HoCube::ShowPanel() {
  if (!record().start) level_.ho.InitHo(short_name());
  // Called for its repair alone: the result is dropped, but from here on the record holds seven
  // valid flags.
  ItemsFound();
  if (IsComplete()) return level_.ho.DialogHo_Show();
  if (stage() == 2) return level_.panels.TaskPanelShow(Tasks(2));

  std::vector<HoItem> items;
  for (const Item& item : kItems) {
    level_.panels.ItemPanelItemAdd(items, item.name, false, Name("obj_cube_{}", item.name));
  }
  Obj("int_taskpanel").SetInput(false);
  level_.panels.ItemPanelShow(std::move(items));
}

// Sets the whole picture from the stage and the side, so that it comes out right whatever an
// earlier visit left. In the heart stage both sides, the back and the turn button are hidden, and
// the winning picture alone takes input.
void HoCube::DrawScene() {
  CheckHint();
  const bool is_heart = stage() > 1;
  for (int side = 1; side <= 2; ++side) {
    Obj(Side(side))
        .SetAlpha(!is_heart && side == current_side_)
        .SetInput(!is_heart && side == current_side_);
  }
  Obj(kTurnButton).SetAlpha(!is_heart).SetInput(!is_heart);
  Obj(kHeartGet).SetAlpha(0).SetFrame(0).SetPlaying(false);
  Obj(kHeartWin).SetAlpha(is_heart).SetInput(is_heart);
  Obj(kBack).SetAlpha(!is_heart).SetPlaying(!is_heart);
}

// Stage 1 ends by the cube's own count of its placings, never by an emptied panel.
void HoCube::BeginStage(int /*stage*/) {}

void HoCube::Open() {
  HiddenObjectScene::Open();
  // A placing is marked before its animation and the stage moves on after it. A record left
  // between the two has all twelve done in stage 1, and this call carries it on to the heart.
  if (stage() == 1 && !IsComplete()) CheckWin();
  // Nothing on the screen tells that a thing found here is laid on the other side: until the
  // first is placed, each entry says so.
  const bool none_placed = std::ranges::none_of(
      kPlacings, [this](const Placing& placing) { return cmn_.IsEventDone(Event(placing.name)); });
  if (stage() == 1 && none_placed) cmn_.Run(Remark("cube_open"));
}

void HoCube::PreClose() {
  HiddenObjectScene::PreClose();
  level_.panels.ItemPanelHide();
}

// Marks and flags are reset together. A placing left done would count towards the win at once, and
// a flag left at 1 would offer a thing that has not been found in this replay.
void HoCube::PrepareReplay() {
  for (const Placing& placing : kPlacings) {
    ProgressRecord& placed = state().played().records[Event(placing.name)];
    placed.done = false;
    placed.start = false;
  }
  record().items_found.assign(kItems.size(), 0);
}

// Returns the record's own list, so callers write through it. A list of another length, or one
// holding anything but 0 and 1, becomes seven zeros: six flags, or a 2 among seven, both lose all
// the finds. A new, empty record is filled in the same way.
std::vector<int>& HoCube::ItemsFound() {
  std::vector<int>& found = record().items_found;
  const bool is_sound = found.size() == kItems.size() &&
                        std::ranges::all_of(found, [](int flag) { return flag == 0 || flag == 1; });
  if (!is_sound) found.assign(kItems.size(), 0);
  return found;
}

// The name must be one of kItems, because the position found is used as an index without a check.
// Callers pass names taken from that table.
bool HoCube::IsFound(const std::string& item) {
  const auto* found = std::ranges::find(kItems, item, &Item::name);
  return ItemsFound()[found - kItems.begin()] == 1;
}

// The hint follows the side on screen: what can be done here, or else the turn button.
void HoCube::CheckHint() {
  // Example with side 1 shown: "car" is found here, so its hint is a click on it, and once found,
  // the turn button. "bridge" is found on side 2, so its hint is the turn button until it is
  // found, and then a use on its outline here.
  const int shown = current_side_;
  const auto rewrite = [this](std::string_view name, bool is_use, const std::string& place) {
    HintRecord& hint = level_.game.hint[Event(name)];
    hint.type = is_use ? HintRecord::Type::kUse : HintRecord::Type::kClick;
    hint.use_place = place;
  };
  for (const Item& item : kItems) {
    const std::string name(item.name);
    const bool here = item.found_on == shown;
    Obj("obj_cube_{}", name).SetPos(here ? item.hint_at : kHiddenHint);
    if (here) {
      rewrite(name, false, IsFound(name) ? kTurnButton : Name("obj_cube_{}", name));
    } else if (IsFound(name)) {
      rewrite(name, true, Name("obj_cube_apply_{}", name));
    } else {
      rewrite(name, false, kTurnButton);
    }
  }
  // Whether a piece is uncovered yet is not asked here; the order of kPlacings already offers the
  // uncovering item first.
  for (const Uncovered& object : kUncovered) {
    const bool here = object.side == shown;
    rewrite(object.name, here, here ? Name("obj_cube_apply_{}", object.name) : kTurnButton);
  }
  CallTurn();
}

bool HoCube::HasFindsOn(int side) {
  return std::ranges::any_of(kItems, [this, side](const Item& item) {
    return item.found_on == side && !IsFound(std::string(item.name));
  });
}

bool HoCube::HasPlacingsOn(int side) {
  const auto placed = [this](std::string_view name) { return cmn_.IsEventDone(Event(name)); };
  const bool items = std::ranges::any_of(kItems, [&](const Item& item) {
    // An item is placed opposite to where it was found, hence the unequal sides: "roof", found on
    // side 2, is work for side 1 from its find until its placing.
    return item.found_on != side && IsFound(std::string(item.name)) && !placed(item.name);
  });
  const bool uncovered = std::ranges::any_of(kUncovered, [&](const Uncovered& object) {
    return object.side == side && placed(object.uncovered_by) && !placed(object.name);
  });
  return items || uncovered;
}

void HoCube::ClickSide() {
  if (stage() != 1) return;
  // SaySideLeft stays silent while there are things left to find, so a click answers for that case
  // itself.
  if (HasFindsOn(current_side_)) return cmn_.Run(Remark("cube_look"));
  SaySideLeft();
}

void HoCube::SaySideLeft() {
  if (stage() != 1 || HasFindsOn(current_side_)) return;
  // What can be done on this side goes before the call to turn, so the player is not sent away
  // from a piece that could be laid here.
  if (HasPlacingsOn(current_side_)) return cmn_.Run(Remark("cube_place"));
  if (HasPlacingsOn(Other(current_side_)) || HasFindsOn(Other(current_side_))) {
    return cmn_.Run(Remark("cube_turn"));
  }
  // Everything is placed: the line of what was still wanting has had its day.
  cmn_.Run(HideRemark());
}

// Depends on the side, the flags and the marks, so it runs from CheckHint after a find or a turn,
// and from ShowPlacing after a placing, which does not call CheckHint.
void HoCube::CallTurn() {
  const int other = Other(current_side_);
  const bool only_there = stage() == 1 && !HasFindsOn(current_side_) &&
                          !HasPlacingsOn(current_side_) &&
                          (HasFindsOn(other) || HasPlacingsOn(other));
  Obj(kTurnCall).SetAlpha(only_there ? 1 : 0);
}

void HoCube::ItemFound(const std::string& item) {
  const auto* found = std::ranges::find(kItems, item, &Item::name);
  if (found == kItems.end()) return;
  Obj("spr_cube_{}_shadow", item).IfPresent().Delete();
  // The entry's line has done its work once a thing is found.
  cmn_.Run(HideRemark());
  // Set before CheckHint, which reads it. The flag stays 1 after the thing is placed, so the count
  // below is 1 for the first find of a play and not again later.
  ItemsFound()[found - kItems.begin()] = 1;
  level_.ho.HoItemFind(Name("spr_cube_{}", item));
  CheckHint();
  // A found thing stays in the panel, coloured in, which reads as done: the first one says where
  // it goes.
  const bool first = std::ranges::count(ItemsFound(), 1) == 1;
  const bool none_placed = std::ranges::none_of(
      ho_hint_progress_names, [this](const auto& event) { return cmn_.IsEventDone(event); });
  if (first && none_placed) return cmn_.Run(Remark("cube_found"));
  SaySideLeft();
}

void HoCube::FocusTurn(bool in) {
  level_.cursors.Set(in ? CURSOR_HAND : CURSOR_DEFAULT);
  FadeHighlight(Obj(kTurnFocus), in, kFocusFade);
}

void HoCube::TurnCube() {
  const int old_side = current_side_;
  // The side changes before the video starts, so the hints and the side tests of a drop already go
  // by the new one; the lock covers the time in which the picture still lags behind.
  current_side_ = Other(old_side);
  CheckHint();
  const std::string video = Name("vid_cube_side_{}", old_side);
  const std::string from = Side(old_side);
  const std::string to = Side(current_side_);
  // The old side fades out as the video fades in over 0.2 s; the timer then lets the video run for
  // 0.65 s, and the new side fades in while the video fades out.
  cmn_.Run(
      Lock(), Sfx("aud_ho_cube_move"), Attach(video, kRoot), Meanwhile(Fade(from, 1, 0, kSideFade)),
      Meanwhile(Fade(video, 0, 1, kSideFade)), Start(video),
      [this](Cmn&, Callback next) { Obj(kTimer).StartTimer(kTurnVideo, next); },
      Meanwhile(Fade(to, 0, 1, kSideFade)), Fade(video, 1, 0, kSideFade), Unlock(),
      [this, video, from, to] {
        // Rewound and detached, so that the next turn away from this side starts the video from
        // its first frame.
        Obj(video).Detach().SetFrame(0).SetPlaying(false);
        // Input passes to the new side here, after the video has gone, and leaves the old one,
        // which would otherwise still take clicks while invisible.
        Obj(to).SetAlpha(1).SetInput(true);
        Obj(from).SetAlpha(0).SetInput(false);
      });
}

void HoCube::StartDrag(const std::string& name) {
  const Object picture = Obj("spr_cube_{}", name);
  // Read before the change of parent and set again after it, so that the picture does not jump
  // when the carrier takes it.
  const Vec2 at = picture.AbsolutePos();
  cmn_.Run(Sfx("aud_ho_cube_take_object"));
  picture.AttachTo(kCarrier).SetAbsolutePos(at);
  if (HasShadow(name)) cmn_.Run(Fade(Name("spr_cube_{}_sh", name), 1, 0, kShadowFade));
}

void HoCube::UseItem(const std::string& name, int typ) {
  const std::string picture = Name("spr_cube_{}", name);
  // Being over the outline is not enough: the piece must also belong to the side shown. A name
  // that is not an uncovered piece gives side 0, which matches neither.
  const bool right = level_.items.ApplyObj(picture, Name("obj_cube_apply_{}", name)) &&
                     FindItemSide(name) == current_side_;
  if (right) {
    cmn_.Run(Delete(picture));
    return ShowPlacing(name, typ);
  }
  level_.texts.WrongApply();
  // Undoes StartDrag: the picture goes from the carrier back to its own holder, at the holder's
  // origin, and its shadow returns.
  Obj(picture).AttachTo(Name("obj_cube_{}", name)).SetPos({});
  if (HasShadow(name)) cmn_.Run(Fade(Name("spr_cube_{}_sh", name), 0, 1, kShadowFade));
}

void HoCube::UseItem2(const std::string& name, int typ) {
  // FindItem comes first because FindItemSide2 answers 1 even for an unknown name. "car", found on
  // side 1, is accepted on side 2 alone.
  const bool right =
      FindItem(name) &&
      level_.items.ApplyObj(Name("itm_cube_{}", name), Name("obj_cube_apply_{}", name)) &&
      FindItemSide2(name) == current_side_;
  if (!right) return level_.texts.WrongApply();
  level_.ho.HoItemUse(name);
  ShowPlacing(name, typ);
}

// The placing is done at once; what it changes in the scene waits for its animation.
void HoCube::ShowPlacing(const std::string& name, int typ) {
  // The name must be in kPlacings, since the result is used unchecked. Both callers have looked it
  // up in kItems or kUncovered by then, and all those names are listed there.
  const auto* placing = std::ranges::find(kPlacings, name, &Placing::name);
  const std::string event = Event(name);
  cmn_.Run(Lock(), Sfx(std::string(placing->sound)), Mark(event),
           typ == 1 ? Play(Name("anm_cube_use_{}", name))
                    : Fade(Name("obj_cube_use_{}", name), 0, 1, kPlacedFade),
           Fire(event), [this] {
             // CheckWin comes last because it ends the lock taken above: it either unlocks at once
             // or goes on into Stage2, which unlocks after its pause.
             CallTurn();
             SaySideLeft();
             CheckWin();
           });
}

void HoCube::CheckWin() {
  const bool all = std::ranges::all_of(
      ho_hint_progress_names, [this](const auto& event) { return cmn_.IsEventDone(event); });
  if (!all) return cmn_.Run(Unlock());
  // Advanced before the winning animation, so a scene left while it plays reopens in stage 2 with
  // the heart already out.
  ++record().stage->current;
  Stage2();
}

// The side shown and the back are hung on the winning cube for as long as the animation plays.
// Afterwards they return to the root, where later visits and a replay expect them.
void HoCube::Stage2() {
  const std::string side = Side(current_side_);
  cmn_.Run(
      Lock(), Sfx("aud_ho_cube_win_ho"), Attach(side, kWinCube), Attach(kBack, kWinCube),
      Show(kHeartGet), Meanwhile(Fade(kTurnButton, 1, 0, kTurnButtonFade)), Play(kHeartGet),
      [this, side] {
        level_.panels.ChangeItemPanelToTaskPanel(Tasks(2));
        Obj(side).AttachTo(kRoot);
        Obj(kBack).AttachTo(kRoot).SetAlpha(0).SetPlaying(false);
        // From here on the values are those that DrawScene sets for the heart stage, so a reopened
        // scene looks the same as one just won.
        for (int each = 1; each <= 2; ++each) Obj(Side(each)).SetAlpha(0).SetInput(false);
        Obj(kTurnButton).SetAlpha(0).SetInput(false);
        Obj(kHeartGet).SetAlpha(0).SetFrame(0);
        Obj(kHeartWin).SetAlpha(1).SetInput(true);
      },
      [this](Cmn&, Callback next) { Obj(kTimer).StartTimer(kHeartPause, next); }, Unlock());
}

// The heart leaves its parent, which stands at -171, so its own place is its place in the field
// plus that; the caption rises from where it stood.
void HoCube::HeartFound() {
  const Object heart = Obj(kHeart);
  // A second call after the heart has gone does nothing.
  if (!heart) return;
  Obj("spr_cube_heart_shadow").IfPresent().Delete();
  const Vec2 at = heart.AbsolutePos();
  // A heart seen at x 500 is set to 671, which under a parent at -171 is 500 again. The caption
  // gets the unshifted position.
  heart.SetPos({at.x + kWideShift, at.y}).SetAngle(heart.AbsoluteAngle());
  level_.ho.HoTaskFind(kHeart, "heart", {.caption = FindCaption::kPlain, .name_pos = at});
}

}  // namespace wh::level2
