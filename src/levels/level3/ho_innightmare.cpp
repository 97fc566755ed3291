/*
 * Runs a hidden object scene in two stages: first twelve items are found, then the doll's parts
 * are dragged onto the doll. In the story the panel waits until the memory flower has been used,
 * while a replay shows it at once; both ways meet in SetHoStart. The record keeps which parts are
 * placed, and DrawScene rebuilds the doll from it. CheckWin follows each part that lands and also
 * runs on opening and at the start of stage two: it either aims the hint at a loose part or
 * reports the puzzle as done. Win then leads to the result window or back into the story.
 */
#include "levels/level3/ho_innightmare.h"

#include "engine/base/random.h"
#include "engine/input/pointer.h"
#include "engine/services/phone_bridge.h"
#include "game/interface/extras/result_window.h"
#include "game/mechanics/texts.h"

namespace wh::level3 {

using namespace steps;
using namespace doll;

namespace {

// The picture panel's order, which also decides which seven can be clicked first.
const std::vector<std::string> kItems = {"leg1",  "facepart1", "chest", "leg2",
                                         "skirt", "facepart2", "hand1", "facepart3",
                                         "hat",   "necklace",  "hand2", "hair"};

constexpr char kStage1[] = "obj_innightmare_stage_1";
constexpr char kStage2[] = "obj_innightmare_stage_2";
constexpr char kLoose[] = "obj_innightmare_doll_parts";
constexpr char kOnDoll[] = "obj_innightmare_doll_right";
constexpr char kDragged[] = "obj_innightmare_doll_parts_fly";
constexpr char kPuzzleHint[] = "obj_innightmare_puzzle_hint";
constexpr char kPuzzle[] = "obj_innightmare_puzzle";
constexpr char kVeil[] = "obj_innightmare_back_2";
constexpr char kFlowerAnimation[] = "anm_innightmare_use_flower";
constexpr char kFlowerPlace[] = "obj_innightmare_use_memoryflower";
// The turtles and the spoken phrases need a timer each, since both can be running at once.
constexpr char kTurtleTimer[] = "tmr_innightmare_timer";
constexpr char kPhraseTimer[] = "tmr_innightmare_timer_voc";
constexpr char kTake[] = "assets/levels/level1/audio/sfx/aud_ho_getoutofcar_mmg_take";
constexpr char kDrop[] = "assets/levels/level1/audio/sfx/aud_ho_getoutofcar_drop";
// The hair and the necklace hang under holders at -171, and keep their place when they leave them.
constexpr double kWideShift = 171;

constexpr double kStageFadeTime = 0.5;
constexpr double kSnapTime = 0.2;
constexpr int kTurtleLeast = 20;
constexpr int kTurtleMost = 40;
constexpr double kPhraseTimes[] = {5.5, 4.3};

std::string Part(int part) { return Name("spr_innightmare_doll_part_{}", part); }

// The gates of the terminal's forecourt that lead into Sarah's going once she has woken.
constexpr std::array<const char*, 6> kForecourtGates = {
    "gzz_outsideterminal_infobooth", "gzz_outsideterminal_roadtoinstitute",
    "gzz_outsideterminal_holeinbus", "gzz_outsideterminal_militarycar",
    "grm_outsideterminal_terminal",  "grm_outsideterminal_evacuationcamp"};

}  // namespace

InNightmare::InNightmare(Level& level)
    : HiddenObjectScene(level, {.chapter = "level3",
                                .name = "ho_innightmare",
                                .location = "rm_outsideterminal",
                                .stages = 2,
                                .loose = {"obj_innightmare_items"},
                                .takes_drags = true}) {}

// The three flags live only as long as the scene object and start afresh here; what must outlast
// it is kept in the record.
void InNightmare::Declare() {
  win_inprogress_ = turtle_progress_ = voc_progress_ = false;
  win = [this] { Win(); };
  ho_hint_progress_names = {"use_memoryflower"};
  Bind("StartDrag", [this](int part) { StartDrag(part); });
  Bind("DropPic", [this](int part) { DropPic(part); });

  // The extras replay the scene without the chapter's inventory, and without the flower.
  if (level_.game.room_names.empty()) return DeclareWin();
  // The veil stays opaque for two seconds and is gone at five, while the flower's animation plays.
  // The panel and the first phrase come only after the use has ended.
  place_.Use("memoryflower")
      .Plays(Meanwhile(Animate(kVeil, Prop::kAlpha,
                               {{0, kLinear, 1.0}, {2, kLinear, 1.0}, {5, kLinear, 0.0}})),
             Show(kFlowerAnimation), Play(kFlowerAnimation))
      .End(Delete(kVeil, kFlowerAnimation))
      .Then([this] {
        SetHoStart();
        PlayVoc(1);
      });
  place_.Event("opn_innightmare").Inv(SetObjective(20));
  DeclareWin();
}

void InNightmare::DeclareWin() {
  win_event_.Inv(SetObjective(21), OpenOnMap("rm_evacuationcamp"), OpenOnMap("rm_insidetent"),
                 OpenOnMap("rm_terminal"));
  // Changes the forecourt for the time after the win. Each gate that is present gets an empty
  // press handler and a release handler that leads to the same event, in place of its own
  // destination.
  win_event_.PhaseIn("rm_outsideterminal", "forecourt", [](Cmn& cmn) {
    cmn.Obj("spr_militarycar_skeleton").IfPresent().Delete();
    cmn.Obj("obj_militarycar_note_small").IfPresent().Delete();
    cmn.Obj("obj_outsideterminal_clk_outsideterminalgone").IfPresent().SetInput(true);
    cmn.Obj("anm_outsideterminal_sarah").IfPresent().SetAlpha(1);
    for (const char* gate : kForecourtGates) {
      const Object object = cmn.Obj(gate).IfPresent();
      if (!object) continue;
      object.On(Trigger::kPress, {});
      object.On(Trigger::kRelease,
                cmn.level.engine.handlers().Parse("rm_outsideterminal.clk_outsideterminalgone"));
    }
  });
}

bool InNightmare::IsFlowerUsed() const { return cmn_.IsEventDone("use_memoryflower"); }

// A voc_played of 0 means that the second phrase is still to come; PlayVoc sets it to 1.
void InNightmare::StartRecord() {
  record().state = StartState();
  record().voc_played = 0;
}

// Reading also writes: what ReadState makes of the saved numbers goes back into the record.
// ShowPanel calls this for that effect alone and drops the result.
DollState InNightmare::State() {
  const DollState state = ReadState(record().state.Numbers(kParts, 0, kParts));
  record().state = state;
  return state;
}

// More than a getter: asking for stage two's tasks also moves the input from the first stage's
// layer to the second's. Stage one has no tasks, as its items go to the item panel.
TaskList InNightmare::Tasks(int stage) {
  if (stage != 2) return {};
  Obj(kStage1).SetInput(false);
  Obj(kStage2).SetInput(true);
  return {{"puzzle", 1, false, {{kPuzzleHint}}}};
}

// The replay has no flower to use: the veil goes at once.
void InNightmare::PrepareReplay() {
  // Left set from an earlier run, this flag would make Win return before it shows the result
  // window.
  win_inprogress_ = false;
  // The rebuild has stopped the turtles' timer, so the next Open starts them again.
  turtle_progress_ = false;
  ho_hint_progress_names.clear();
  for (const char* gone : {kVeil, kFlowerAnimation, kFlowerPlace}) Obj(gone).IfPresent().Delete();
  Obj(kStage1).SetInput(true);
  Obj(kStage2).SetAlpha(0).SetInput(false);
}

void InNightmare::ShowPanel() {
  if (!record().start) level_.ho.InitHo(short_name());
  State();
  if (cmn_.IsReplay()) return SetHoStart();
  // The ending is left to Open, after the room switch.
  if (IsComplete()) return;
  if (IsFlowerUsed()) SetHoStart();
}

// Shows the panel that fits the saved stage, so it serves a fresh start as well as a return in the
// middle of the scene. In any stage other than 1 and 2 it does nothing.
void InNightmare::SetHoStart() {
  if (stage() == 1) {
    double_hint.clear();
    std::vector<HoItem> items;
    for (const std::string& item : kItems) {
      level_.panels.ItemPanelItemAdd(items, item, false, Name("spr_innightmare_{}", item));
    }
    Obj(kStage1).SetInput(true);
    Obj(kStage2).SetAlpha(0).SetInput(false);
    return level_.panels.ItemPanelShow(std::move(items));
  }
  if (stage() == 2) {
    TaskList tasks = Tasks(2);
    // A scene resumed in stage two doesn't pass through the fade in BeginStage, so the layer is
    // made visible here.
    Obj(kStage2).SetAlpha(1);
    level_.panels.TaskPanelShow(std::move(tasks));
  }
}

// Layer, position and input are all set from the state, so a part that was being dragged returns
// to its loose place, and a placed one can't be picked up.
void InNightmare::DrawScene() {
  const DollState state = State();
  for (int part = 1; part <= kParts; ++part) {
    const bool placed = IsOnDoll(state, part);
    const PartPlaces& places = kPicPos[part - 1];
    Obj(Part(part))
        .AttachTo(placed ? kOnDoll : kLoose)
        .SetPos(placed ? places.on_doll : places.loose)
        .SetInput(!placed);
  }
}

void InNightmare::Open() {
  HiddenObjectScene::Open();
  if (!cmn_.IsReplay() && !cmn_.IsEventDone("opn_innightmare")) {
    cmn_.Run(MarkAndFire("opn_innightmare"), Remark("innightmare_open"), ShowObjective());
  }
  // The exchange starts the turtles' loop on the first opening only; from then on the loop keeps
  // itself going.
  if (!std::exchange(turtle_progress_, true)) AnimateTurtle(1);
  // DropPic records a part before its animation ends, so the doll may be complete in the record
  // with the task still unreported. This check catches that case.
  if (!IsComplete()) CheckWin();
}

void InNightmare::PreClose() {
  HiddenObjectScene::PreClose();
  level_.panels.ItemPanelHide();
}

void InNightmare::ItemFound(const std::string& item) {
  const std::string sprite = Name("spr_innightmare_{}", item);
  Obj(sprite + "_shadow").IfPresent().Delete();
  // These two are moved before the search takes them out of their holders: an absolute x of 100 is
  // set as 271, and the absolute angle becomes the sprite's own.
  if (item == "hair" || item == "necklace") {
    const Object object = Obj(sprite);
    const Vec2 at = object.AbsolutePos();
    object.SetPos({at.x + kWideShift, at.y}).SetAngle(object.AbsoluteAngle());
  }
  level_.ho.HoItemFind(sprite, {.caption = FindCaption::kNone});
  // The second phrase goes with the first find in the story. If the opening phrase is still
  // running it is not lost: voc_played stays 0, and a later find plays it.
  if (!cmn_.IsReplay() && !voc_progress_ && record().voc_played.number().value_or(0) == 0) {
    PlayVoc(2);
  }
}

// Input is locked while the second stage fades in. CheckWin then sets up the hint for the first
// loose part.
void InNightmare::BeginStage(int stage) {
  if (stage != 2) return;
  cmn_.Run(Lock(), Fade(kStage2, 0, 1, kStageFadeTime), Unlock(), [this] {
    level_.panels.ChangeItemPanelToTaskPanel(Tasks(2));
    CheckWin();
  });
}

void InNightmare::StartDrag(int part) {
  if (part < 1 || part > kParts) return;
  cmn_.Run(Sfx(kTake), Attach(Part(part), kDragged));
}

// The raised point serves both as the sprite's position and for the hit test, so what the player
// sees decides the hit. The lock taken here lasts through the movement; a miss releases it at the
// end of its steps, a hit leaves that to CheckWin.
void InNightmare::DropPic(int part) {
  if (part < 1 || part > kParts) return;
  const Vec2 drop = RaisedDrop(engine().pointer().pos(), engine().options().platform,
                               engine().phone().IsTablet());
  const Object sprite = Obj(Part(part));
  sprite.SetPos(drop);
  cmn_.Run(Lock());
  const PartPlaces& places = kPicPos[part - 1];
  if (CheckHit(part, drop)) {
    // A placed part is stored as its own number, so part 3 puts 3 at index 2. This is saved before
    // the snap, so leaving during the animation doesn't lose the part.
    DollState state = State();
    state[part - 1] = part;
    record().state = state;
    return cmn_.Run(MoveTo(sprite.name(), places.on_doll, kSnapTime), [this, part] {
      Obj(Part(part)).AttachTo(kOnDoll).SetInput(false);
      CheckWin();
      cmn_.Run(Sfx(kDrop));
    });
  }
  // The return time depends on the straight distance: 30 across and 40 down make 50. The part
  // rejoins the loose layer only after it has arrived.
  const double distance = std::hypot(drop.x - places.loose.x, drop.y - places.loose.y);
  cmn_.Run(MoveTo(sprite.name(), places.loose, ReturnTime(distance)), Sfx(kDrop),
           Attach(sprite.name(), kLoose), Unlock());
}

// Callers may arrive with the input locked, so each way out unlocks it except the finished doll,
// which stays locked until Win.
void InNightmare::CheckWin() {
  if (stage() != 2) return cmn_.Run(Unlock());
  const int loose = FirstLoose(State());
  if (loose != 0) {
    // The hint pairs the loose part with its goal, and the goal's marker is moved to that part's
    // place on the doll.
    double_hint = {{{{Part(loose)}, {kPuzzleHint}}}};
    Obj(kPuzzleHint).SetInput(true).SetPos(kPicPos[loose - 1].on_doll);
    return cmn_.Run(Unlock());
  }
  double_hint.clear();
  cmn_.Run(Lock());
  level_.ho.HoTaskFind(kPuzzle, "puzzle", {.caption = FindCaption::kNone});
}

void InNightmare::PlayVoc(int phrase) {
  voc_progress_ = true;
  // Marked as the phrase starts, so one that is cut short is not played again.
  if (phrase == 2) record().voc_played = 1;
  cmn_.Run(Voice(Name("aud_3lvl_ho_nightmare_{}_voc", phrase)), [phrase](Cmn& cmn) {
    cmn.level.texts.ShowDlgBbt(Name("innightmare_phrase_{}", phrase));
  });
  // The times follow the phrases: 5.5 seconds for the first, 4.3 for the second. Until the timer
  // ends, ItemFound starts no other phrase.
  Obj(kPhraseTimer).StartTimer(kPhraseTimes[phrase - 1], [this] {
    voc_progress_ = false;
    cmn_.Run(HideRemark());
  });
}

// The sides alternate, as 3 - 1 is 2 and 3 - 2 is 1. The next wait of 20 to 40 seconds begins when
// the animation ends, so the two turtles never overlap.
void InNightmare::AnimateTurtle(int side) {
  const int seconds = engine().random().Between(kTurtleLeast, kTurtleMost);
  Obj(kTurtleTimer).StartTimer(seconds, [this, side] {
    Obj(Name("anm_innightmare_turtle_{}", side)).SetFrame(0).Play([this, side] {
      AnimateTurtle(3 - side);
    });
  });
}

// Unlocking comes before the guard, so even a repeated call releases the lock from CheckWin. The
// guard lets the ending run once.
void InNightmare::Win() {
  cmn_.Run(Unlock());
  if (std::exchange(win_inprogress_, true)) return;
  if (cmn_.IsReplay()) {
    if (auto* result = level_.Find<ResultWindow>()) result->ShowAnim();
    return;
  }
  // The event is marked ahead of the video, and the root turns black between the video and the
  // room change.
  cmn_.Run(
      MarkAndFire(win_event_.name()), StopAmbience(), Video("gotout"),
      [this] {
        root().SetColor({0, 0, 0});
      },
      GotoRoom("rm_outsideterminal"), Remark("terminal_after_vid_gotout"), ShowObjective());
}

}  // namespace wh::level3
