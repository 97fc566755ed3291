#include "levels/level3/rm_terminal/fountain_search.h"

#include <optional>

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kList[] = "obj_drinkingfountain_ho_int";
constexpr char kArea[] = "obj_drinkingfountain_under";
constexpr char kWinPanel[] = "obj_drinkingfountain_ho_win";
constexpr char kWire[] = "spr_drinkingfountain_bentwire";
constexpr char kFocus[] = "spr_drinkingfountain_ho_button_focus";
constexpr double kListIn = -2;
constexpr double kListOut = 160;
constexpr Color kStruck = {0.4, 0.4, 0.4};
constexpr Color kUnstruck = {1, 1, 1};

std::string Sprite(int index) {
  return Name("spr_drinkingfountain_{}", kFountainThings.at(index - 1));
}
std::string Line(int index) { return Name("txt_drinkingfountain_ho_{}", index); }
std::string Strike(int index) { return Name("spr_drinkingfountain_ho_line_{}", index); }

// The brush and the valve come before the search in the story, so the hint in the zone takes
// whichever of them is still there: its record is the one that leads on meanwhile.
struct WaitingThing {
  const char* event;
  const char* own;  // the thing it points at by itself
};
std::optional<WaitingThing> LeadingPickup(const Cmn& cmn) {
  for (const WaitingThing pickup :
       {WaitingThing{"get_paintbrush", "spr_drinkingfountain_paintbrush"},
        WaitingThing{"get_valve", "spr_drinkingfountain_valve"}}) {
    if (!cmn.IsEventDone(pickup.event)) return pickup;
  }
  return {};
}

}  // namespace

void FountainSearch::Init() {
  win().HintsAt(Sprite(1));
  Bind("ItemFind", [this](const std::string& name) { ItemFind(name); });
  Bind("FocusButtonOk", [this](int inout) { Hover(kFocus, inout == 1); });

  win()
      .End(Delete(kArea, kList), Reveal(kWinPanel))
      // The wire is the win's, though it waits on the panel to be taken.
      .Then(Mark("get_bentwire"), PointHintAtWire(true), [this] { win_shown = true; });
}

Step FountainSearch::PointHintAtWire(bool at_wire) const {
  return [at_wire](Cmn& cmn) {
    auto& hints = cmn.level.game.hint;
    if (const auto pickup = LeadingPickup(cmn)) {
      hints[pickup->event].get_obj = at_wire ? kWire : pickup->own;
      return;
    }
    HintRecord& wire = hints["use_bentwire"];
    if (at_wire) {
      wire.type = HintRecord::Type::kClick;
      wire.use_place = kWire;
      wire.room = "rm_terminal";
      wire.zz = "zz_drinkingfountain";
      wire.zz_gate = "gzz_terminal_drinkingfountain";
    } else {
      wire.type = HintRecord::Type::kUse;
      wire.use_place = "obj_stand_use_bentwire";
      wire.room = "rm_insidetent";
      wire.zz = "zz_stand";
      wire.zz_gate = "gzz_insidetent_stand";
    }
  };
}

void FountainSearch::Draw() {
  const FountainSearchRules found = rules();
  for (int index = 1; index <= FountainSearchRules::kItems; ++index) {
    if (!found.IsFound(index)) continue;
    Obj(Sprite(index)).IfPresent().Delete();
    Obj(Sprite(index) + "_sh").IfPresent().Delete();
    Obj(Line(index)).SetColor(kStruck);
    Obj(Strike(index)).SetAlpha(1);
  }
}

void FountainSearch::Proceed() { cmn_.Run(PointHint(), Unlock()); }

// Once begun, the search is what the hint leads to: the brush and the valve wait until it is won,
// as they wait while the wire lies on its panel.
Step FountainSearch::PointHint() const {
  return [this](Cmn& cmn) {
    const int next = rules().FirstHidden();
    if (next == 0) return;
    cmn.Run(HintAt("win_drinkingfountain", Sprite(next)));
    if (const auto pickup = LeadingPickup(cmn)) {
      cmn.level.game.hint[pickup->event].get_obj = Sprite(next);
    }
  };
}

void FountainSearch::ItemFind(const std::string& name) {
  FountainSearchRules found = rules();
  const int index = FountainThing(name);
  if (IsSettled() || !cmn_.IsEventDone("clk_valve") || !found.Find(index)) return;
  const std::string sprite = Sprite(index);
  const std::string shadow = sprite + "_sh";
  const Keys fade = {{0, kLinear, 1}, {0.8, kLinear, 1}, {1.2, kLinear, 0}};
  Move(found, Sfx("aud_mmg_zz_drinkingfountain_click"), Disable(sprite),
       Meanwhile(Animate(sprite, Prop::kScale,
                         {{0, kLinear, 1},
                          {0.2, kLinear, 1.1},
                          {0.4, kLinear, 1},
                          {0.6, kLinear, 1.1},
                          {0.8, kLinear, 1}})),
       Meanwhile(Animate(shadow, Prop::kAlpha, fade)),
       Meanwhile(
           Animate(Line(index), Prop::kColor,
                   {{0, kLinear, kUnstruck}, {0.8, kLinear, kUnstruck}, {1.2, kLinear, kStruck}})),
       Meanwhile(Animate(Strike(index), Prop::kAlpha,
                         {{0, kLinear, 0}, {0.8, kLinear, 0}, {1.2, kLinear, 1}})),
       Animate(sprite, Prop::kAlpha, fade), Delete(sprite, shadow));
}

// The list sinks away and the panel with the wire comes up in its place.
Steps FountainSearch::Finale() {
  return {Sfx("aud_mmg_zz_drinkingfountain_hide"), Show(kList),
          Animate(kList, Prop::kY, {{0, kLinear, kListIn}, {0.6, kLinear, kListOut}}),
          Sfx("aud_mmg_zz_drinkingfountain_win"), Fade(kWinPanel, 0, 1, 0.5)};
}

}  // namespace wh::level3
