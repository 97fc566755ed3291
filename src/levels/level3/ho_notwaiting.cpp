#include "levels/level3/ho_notwaiting.h"

#include "game/mechanics/texts.h"

namespace wh::level3 {

using namespace steps;

namespace {

// The picture panel's order, which also decides which seven can be clicked first.
const std::vector<std::string> kItems = {"rope", "umbrella", "boot", "scarf",   "flask", "bracelet",
                                         "tin",  "mug",      "hat",  "glasses", "teddy", "thermos"};

constexpr char kKnife[] = "spr_notwaiting_knife";
constexpr char kTouchAnimation[] = "anm_notwaiting_knife_1";
constexpr char kKnifeAnimation[] = "anm_notwaiting_knife_2";
constexpr char kTouch[] = "obj_notwaiting_knife_touch";
constexpr char kNote[] = "obj_notwaiting_note";
constexpr char kFlower[] = "spr_bonus_32";
// The side margin of the wide screen. The knife's holder stands at minus this, so that the knife
// keeps its place when it is moved for its flight.
constexpr double kWideShift = 171;

}  // namespace

NotWaiting::NotWaiting(Level& level)
    : HiddenObjectScene(level, {.chapter = "level3",
                                .name = "ho_notwaiting",
                                .location = "rm_evacuationcamp",
                                .stages = 2,
                                .loose = {"obj_notwaiting_items"}}) {}

// The camp's own ambience, whose file bears this spelling.
std::string NotWaiting::Ambience() const { return "aud_ho_nowating_env"; }

void NotWaiting::Declare() {
  Bind("touch_skeleton", [this] { TouchSkeleton(); });
  Bind("show_note", [this] { ShowNote(); });
  win_event_.Inv(AddItem("lvl3knife", "spr_notwaiting_win"), [](Cmn& cmn) {
    cmn.Obj("spr_evacuationcamp_ho_items").IfPresent().Delete();
    cmn.Obj("spr_evacuationcamp_ho_hand_1").IfPresent().Delete();
    cmn.Obj("spr_evacuationcamp_ho_hand_2").IfPresent().SetAlpha(1);
  });
}

TaskList NotWaiting::Tasks(int stage) {
  if (stage != 2) return {};
  Obj(kKnife).SetInput(true);
  return {{"knife", 1, false, {{kKnife}}}};
}

void NotWaiting::ShowPanel() {
  if (!record().start) level_.ho.InitHo(short_name());
  if (IsComplete()) return level_.ho.DialogHo_Show();
  if (stage() == 2) return level_.panels.TaskPanelShow(Tasks(2));

  std::vector<HoItem> items;
  for (const std::string& item : kItems) {
    level_.panels.ItemPanelItemAdd(items, item, false, Name("spr_notwaiting_{}", item));
  }
  level_.panels.ItemPanelShow(std::move(items));
}

void NotWaiting::DrawScene() {
  const bool is_past_first = stage() > 1;
  Obj(kKnifeAnimation).SetAlpha(is_past_first);
  cmn_.Run(is_past_first ? Rest(kKnifeAnimation) : Rewind(kKnifeAnimation));
  Obj(kTouchAnimation).SetAlpha(!is_past_first);
  Obj(kTouch).SetInput(!is_past_first);
}

void NotWaiting::PrepareReplay() { Obj(kFlower).IfPresent().SetAlpha(0).SetInput(false); }

void NotWaiting::Open() {
  HiddenObjectScene::Open();
  if (cmn_.IsReplay() || state().lvl1_tutor_skip) return;
  cmn_.Run(Tutorial("tutor_30", {512, 450}, {{{0, 180}, 3.14}}));
}

void NotWaiting::PreClose() {
  HiddenObjectScene::PreClose();
  level_.panels.ItemPanelHide();
}

void NotWaiting::Close() { level_.texts.HideNote({.fade = false}); }

// The skeleton lets go of the knife; the word panel then asks for it.
void NotWaiting::BeginStage(int stage) {
  if (stage != 2) return;
  cmn_.Run(Lock(), Sfx("aud_ho_notwaiting_win"), Disable(kTouch), Hide(kTouchAnimation),
           Show(kKnifeAnimation), Play(kKnifeAnimation), Unlock(),
           [this] { level_.panels.ChangeItemPanelToTaskPanel(Tasks(2)); });
}

void NotWaiting::ItemFound(const std::string& item) {
  const std::string sprite = Name("spr_notwaiting_{}", item);
  Obj(sprite + "_shadow").IfPresent().Delete();
  if (item != "knife") return level_.ho.HoItemFind(sprite);
  // The knife hangs in the skeleton's hand: it takes its place in the field before it flies, and
  // its caption rises where it was.
  const Object knife = Obj(kKnife);
  const Vec2 at = knife.AbsolutePos();
  knife.SetPos({at.x + kWideShift, at.y}).SetAngle(knife.AbsoluteAngle());
  level_.ho.HoTaskFind(kKnife, "knife", {.caption = FindCaption::kName, .name_pos = at});
}

void NotWaiting::TouchSkeleton() {
  cmn_.Run(Disable(kTouch), Sfx("aud_ho_notwaiting_hand"), Play(kTouchAnimation), Enable(kTouch));
}

void NotWaiting::ShowNote() { level_.texts.ShowNote(kNote); }

}  // namespace wh::level3
