#include "levels/level4/rm_townoutskirts/bridge_search.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kFly[] = "obj_bridgemechanism_ho_fly";
constexpr char kPanel[] = "obj_bridgemechanism_ho_panel";
constexpr char kSwitcher[] = "anm_bridgemechanism_switcher";
constexpr char kRed[] = "spr_bridgemechanism_red_button";
constexpr char kGreen[] = "spr_bridgemechanism_green_button";
constexpr char kChain[] = "anm_bridgemechanism_chain_on";
const Names kRepairs("use_lvl4switch", "use_lvl4lever", "use_cosmeticoil", "use_lvl4gear",
                     "use_bicyclechain");

struct Flight {
  Vec2 from;
  Vec2 to;
  double scale;
};
// Where each thing lies in the box and where it goes on the panel, in the flight layer's frame.
constexpr std::array<Flight, BridgeSearchRules::kItems> kFlights = {{
    {{-16, -171}, {-190, 210}, 0.75},
    {{-146, -16}, {-114, 210}, 1},
    {{139, 104}, {-30, 210}, 0.8},
    {{19, 94}, {48, 211}, 1},
    {{121, -72}, {124, 210}, 0.9},
    {{-137, 89}, {193, 210}, 0.65},
}};

std::string Item(int item) { return Name("spr_bridgemechanism_ho_item_{}", item); }
std::string Stroke(int item) { return Item(item) + "_stroke"; }
std::string Shadow(int item) { return Item(item) + "_shadow"; }
// Only the two last things cast a shadow.
bool HasShadow(int item) { return item >= 5; }

}  // namespace

double BridgeSearch::FlightTime(Vec2 from, Vec2 to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  return std::min(1.0, std::sqrt(dx * dx + dy * dy) * 0.003);
}

void BridgeSearch::Init() {
  win().HintsAt(Item(1));
  cmn_.level.engine.handlers().Bind("rm_townoutskirts.zz_bridgemechanism.ChooseItem",
                                    [this](int item) { ChooseItem(item); });
  PlayableWhen(AllDone(kRepairs));
}

Step BridgeSearch::PointHint() {
  // Once all are found the hint keeps the first.
  return [this] { cmn_.Run(HintAt(win().name(), Item(std::max(1, rules().FirstHidden())))); };
}

void BridgeSearch::Draw() {
  // Until the box is mended its things lie as the scene has them, the chain not yet among them.
  if (!AllDone(kRepairs).Holds(cmn_)) return;
  const BridgeSearchRules now = rules();
  for (int item = 1; item <= BridgeSearchRules::kItems; ++item) {
    const bool left = !now.IsFound(item);
    Obj(Stroke(item)).SetAlpha(left ? 1 : 0);
    Obj(Item(item)).SetAlpha(left ? 1 : 0).SetInput(left);
    if (!left && HasShadow(item)) Obj(Shadow(item)).SetAlpha(0);
  }
  cmn_.Run(PointHint());
}

void BridgeSearch::ChooseItem(int item) {
  BridgeSearchRules after = rules();
  if (!after.Find(item)) return;
  const Flight& flight = kFlights.at(item - 1);
  const double time = FlightTime(flight.from, flight.to);
  Steps shadow;
  if (HasShadow(item)) shadow.push_back(Meanwhile(Fade(Shadow(item), 1, 0, 0.15)));
  Move(after, Sfx("aud_miniho_zz_bridgemechanism_click"), PointHint(), shadow,
       Attach(Item(item), kFly), Put(Item(item), flight.from),
       Meanwhile(Animate(Item(item), Prop::kPos,
                         {{0, kEaseInOut, flight.from}, {time, kEaseInOut, flight.to}})),
       Animate(Item(item), Prop::kScale, {{0, kLinear, 1.0}, {time, kLinear, flight.scale}}),
       Meanwhile(FadeOut(Item(item), 0.5)), FadeOut(Stroke(item), 0.5), Disable(Item(item)));
}

void BridgeSearch::Proceed() { cmn_.Run(Unlock()); }

// The panel goes, the switch turns, the red light goes out and the green one comes on, and the
// chain runs.
Steps BridgeSearch::Finale() {
  return {
      Sfx("aud_miniho_zz_bridgemechanism_move"),
      Meanwhile(Animate(kPanel, Prop::kY, {{0, kLinear, 0.0}, {0.5, kLinear, 100.0}})),
      Fade(kPanel, 1, 0, 0.5),
      Sfx("aud_zz_bridgemechanism_win_after_mmg"),
      Rewind(kSwitcher),
      Play(kSwitcher),
      Meanwhile(Fade(kRed, 1, 0, 0.3), Rewind(kChain), Play(kChain)),
      Animate(kGreen, Prop::kAlpha, {{0, kLinear, 0.0}, {0.3, kLinear, 1.0}, {1, kLinear, 1.0}})};
}

}  // namespace wh::level4
