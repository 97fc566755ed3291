#include "levels/level4/ho_beasthouse.h"

#include <algorithm>
#include <vector>

namespace wh::level4 {

using namespace steps;

namespace {

// The picture panel's order, which also decides which seven can be clicked first.
const std::vector<std::string> kItems = {"necklace", "footprint", "axe",      "scissors", "tape",
                                         "mirror",   "hairbrush", "umbrella", "hat",      "bag",
                                         "hook",     "shoe",      "secateurs"};

constexpr char kUmbrella[] = "umbrella";
constexpr char kBag[] = "bag";
// The cobweb across the mouth of the umbrella stand, which goes with the umbrella.
constexpr char kUmbrellaWeb[] = "spr_beasthouse_umbrella_bl";
// The umbrella and the bag hang under holders at minus the wide screen's margin.
constexpr double kWideShift = 171;
// Each is drawn out of what holds it before it flies: the umbrella out of its stand, the bag out
// of its chest.
constexpr Vec2 kUmbrellaLift = {6, -125};
constexpr Vec2 kBagLift = {-8, -79};

}  // namespace

BeastHouse::BeastHouse(Level& level)
    : HiddenObjectScene(level, {.chapter = "level4",
                                .name = "ho_beasthouse",
                                .location = "rm_outsidenightmarehouse",
                                .stages = 1,
                                .loose = {"obj_beasthouse_items"}}) {}

void BeastHouse::Declare() { win_event_.Inv(AddItem("axe", "spr_beasthouse_win")); }

TaskList BeastHouse::Tasks(int /*stage*/) { return {}; }

void BeastHouse::StartRecord() { record().state = std::vector<int>{0}; }

// A damaged mark is read from the finds, so that the cobweb never hangs over an empty stand.
bool BeastHouse::IsUmbrellaTaken() {
  if (const auto mark = record().state.Numbers(1, 0, 1)) return mark->front() == 1;
  const bool taken = std::ranges::any_of(record().found, [](const FoundObject& find) {
    return find.item == "itm_beasthouse_umbrella";
  });
  record().state = std::vector<int>{taken ? 1 : 0};
  return taken;
}

void BeastHouse::ShowPanel() {
  if (!record().start) level_.ho.InitHo(short_name());
  std::vector<HoItem> items;
  for (const std::string& item : kItems) {
    level_.panels.ItemPanelItemAdd(items, item, false, Name("spr_beasthouse_{}", item));
  }
  if (IsComplete()) return level_.ho.DialogHo_Show();
  level_.panels.ItemPanelShow(std::move(items));
}

void BeastHouse::DrawScene() {
  if (IsUmbrellaTaken()) Obj(kUmbrellaWeb).IfPresent().Delete();
}

void BeastHouse::PreClose() {
  HiddenObjectScene::PreClose();
  level_.panels.ItemPanelHide();
}

void BeastHouse::ItemFound(const std::string& item) {
  const std::string sprite = Name("spr_beasthouse_{}", item);
  Obj(sprite + "_shadow").IfPresent().Delete();
  if (item != kUmbrella && item != kBag) return level_.ho.HoItemFind(sprite);

  // The caption rises where the thing lay, and the thing flies from where it is drawn out to.
  const Object object = Obj(sprite);
  const Vec2 at = object.AbsolutePos();
  const double angle = object.angle();
  Vec2 lift = kBagLift;
  if (item == kUmbrella) {
    Obj(kUmbrellaWeb).IfPresent().Delete();
    record().state = std::vector<int>{1};
    lift = kUmbrellaLift;
  }
  object.SetPos({at.x + kWideShift + lift.x, at.y + lift.y}).SetAngle(angle);
  level_.ho.HoItemFind(sprite, {.name_pos = at});
}

}  // namespace wh::level4
