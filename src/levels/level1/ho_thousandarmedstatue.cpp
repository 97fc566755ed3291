#include "levels/level1/ho_thousandarmedstatue.h"

#include <algorithm>

#include "engine/services/screen.h"
#include "game/interface/focus_fade.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/texts.h"
#include "game/port/port.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kOpening[] = "opn_thousandarmedstatue";
constexpr char kBack[] = "obj_thousandarmedstatue_back";
constexpr char kShutBag[] = "anm_thousandarmedstatue_hand_bag";
constexpr char kOpenBag[] = "anm_thousandarmedstatue_hand_bag_2";
constexpr char kIdleClip[] = "func_stg2_hand";

constexpr int kPalmStage = 1;
constexpr int kHandStage = 2;
constexpr int kTimeStage = 3;
// Symbols 1 to 4 are on the palms, three times each; 5 to 8 are on the hand, once each.
constexpr int kSymbolsOfStage = 4;
constexpr int kSymbols = 8;

constexpr double kRightViewX = -682;
constexpr Vec2 kHandView{-341, -765};
constexpr double kStatueX = 853;  // on the background: what is left of it is in the left view
constexpr Vec2 kBesideRightGate{939, 360};
constexpr Vec2 kBesideLeftGate{770, 360};
constexpr double kWideHintShift = 170;
constexpr double kLeftGateX = 0, kWideLeftGateX = -171;
constexpr double kRightGateX = 1024, kWideRightGateX = 1196;

constexpr double kScrollTime = 1;
constexpr double kPanRest = 0.5;
constexpr double kToMiddleTime = 0.7;
constexpr double kDescentTime = 1.2;
constexpr double kLightTime = 0.3;

int PiecesOf(int symbol) { return symbol <= kSymbolsOfStage ? 3 : 1; }
std::string TaskOf(int symbol) { return Name("symbol{}", symbol); }
std::string Light(int symbol, int piece) {
  return Name("spr_thousandarmedstatue_symbol{}{}", symbol, piece);
}
// What the hint points at, and what flies to the panel.
std::string Marker(int symbol, int piece) {
  return Name("obj_thousandarmedstatue_symbol{}{}", symbol, piece);
}

}  // namespace

ThousandArmedStatue::ThousandArmedStatue(Level& level)
    : HiddenObjectScene(level, {.chapter = "level1",
                                .name = "ho_thousandarmedstatue",
                                .location = "rm_talesofthepast",
                                .stages = kTimeStage}) {}

void ThousandArmedStatue::Declare() {
  for (int symbol = 1; symbol <= kSymbols; ++symbol) tasks_img.insert(TaskOf(symbol));
  const auto side = [](const std::string& word) {
    return word == "left" ? Side::kLeft : Side::kRight;
  };
  Bind("SymbolFound", [this](int symbol, int piece) { SymbolFound(symbol, piece); });
  Bind("MoveBack", [=, this](const std::string& to) { MoveBack(side(to)); });
  Bind("FocusGate", [=, this](const std::string& gate, int in) { FocusGate(side(gate), in != 0); });

  place_.Event(kOpening);
  win_event_.Inv(AddItem("timesymbol", "spr_thousandarmedstatue_win"),
                 Delete("spr_talesofthepast_armed_rabbit"), CountMapTask("rm_talesofthepast"),
                 SetObjective(8));
}

void ThousandArmedStatue::PreOpen() {
  HiddenObjectScene::PreOpen();
  is_replayed_ = cmn_.IsReplay();
  cmn_.Run(If(!Done(kOpening), {Lock(), [this] { HideGates(); }}));
}

void ThousandArmedStatue::Open() {
  HiddenObjectScene::Open();
  cmn_.Run(If(!Done(kOpening),
              {Mark(kOpening), MoveTo(kBack, {kRightViewX, 0}, kScrollTime), Wait(kPanRest),
               MoveTo(kBack, {}, kScrollTime), [this] { LightGates(); }, Unlock()}));
}

// A replay is back on the story's track by now, so the track cannot tell which this was.
void ThousandArmedStatue::Close() {
  level_.texts.HideNote({.fade = false});
  if (!is_replayed_ && record().done) cmn_.Run(ShowObjective());
}

TaskList ThousandArmedStatue::Tasks(int stage) {
  if (stage == kTimeStage) return SimpleTasks({"time"});
  TaskList tasks;
  for (int nth = 1; nth <= kSymbolsOfStage; ++nth) {
    const int symbol = (stage - 1) * kSymbolsOfStage + nth;
    Task& task = tasks.emplace_back(Task{TaskOf(symbol), PiecesOf(symbol), false, {}});
    for (int piece = 1; piece <= task.count; ++piece) task.hint.push_back({Marker(symbol, piece)});
  }
  return tasks;
}

void ThousandArmedStatue::BeginStage(int stage) {
  const Steps descend = {MoveTo(kBack, {kHandView.x, 0}, kToMiddleTime),
                         MoveTo(kBack, kHandView, kDescentTime)};
  const Steps open_bag = {Play(kShutBag, "func_stg2_open_bag"), [this] { DrawBag(true); }};
  // The panel frees the input when it has its new list.
  cmn_.Run(Lock(), stage == kHandStage ? descend : open_bag,
           [this, stage] { HiddenObjectScene::BeginStage(stage); });
}

void ThousandArmedStatue::StartRecord() {
  std::vector<Layout> flags;
  for (int symbol = 1; symbol <= kSymbols; ++symbol)
    flags.emplace_back(std::vector<int>(PiecesOf(symbol), 0));
  record().state = flags;
}

std::vector<std::vector<int>> ThousandArmedStatue::FoundFlags() const {
  std::vector<std::vector<int>> flags;
  for (int symbol = 1; symbol <= kSymbols; ++symbol) {
    const int count = PiecesOf(symbol);
    const Layout* const list = record().state.Entry(symbol - 1, kSymbols);
    flags.push_back(list ? list->Numbers(count, 0, 1).value_or(std::vector<int>(count, 0))
                         : std::vector<int>(count, 0));
  }
  return flags;
}

// A find counts too where a damaged record has lost its flag, or the piece could be found twice.
bool ThousandArmedStatue::IsFound(int symbol, int piece) const {
  return FoundFlags()[symbol - 1][piece - 1] == 1 ||
         std::ranges::count(record().found, Marker(symbol, piece), &FoundObject::object) > 0;
}

void ThousandArmedStatue::DrawScene() {
  for (int symbol = 1; symbol <= kSymbols; ++symbol) {
    for (int piece = 1; piece <= PiecesOf(symbol); ++piece) {
      const bool is_found = IsFound(symbol, piece);
      Obj(Light(symbol, piece)).SetAlpha(is_found).SetInput(!is_found);
    }
  }
  Obj(kBack).SetPos(stage() == kPalmStage ? Vec2{BackX(), 0} : kHandView);
  SetGates();
  LightGates();
  DrawBag(stage() >= kTimeStage);
}

void ThousandArmedStatue::DrawBag(bool open) {
  for (int symbol = kSymbolsOfStage + 1; symbol <= kSymbols; ++symbol) {
    Obj(Marker(symbol, 1) + "_con").AttachTo(open ? kOpenBag : kShutBag);
  }
  Obj("spr_thousandarmedstatue_time").SetInput(open);
  Obj(kShutBag).SetAlpha(!open);
  Obj(kOpenBag).SetAlpha(open).SetInput(open);
  cmn_.Run(open ? Rewind(kShutBag, kIdleClip) : Start(kShutBag, kIdleClip));
}

void ThousandArmedStatue::SymbolFound(int symbol, int piece) {
  cmn_.Run(Sfx("aud_ho_thousandarmedstatue_click"));
  Obj(Light(symbol, piece)).SetInput(false).FadeTo(1, kLightTime);
  std::vector<std::vector<int>> flags = FoundFlags();
  flags[symbol - 1][piece - 1] = 1;
  record().state = std::vector<Layout>(flags.begin(), flags.end());
  level_.ho.HoTaskFind(Marker(symbol, piece), TaskOf(symbol), {.caption = FindCaption::kNone});
  // At once, or a scroll could begin under the descent.
  if (stage() != kPalmStage) LightGates();
}

void ThousandArmedStatue::MoveBack(Side to) {
  back_pos_ = to;
  LightGates();
  ChangeHint();
  cmn_.Run(Locked(MoveTo(kBack, {BackX(), 0}, kScrollTime)));
}

void ThousandArmedStatue::FocusGate(Side side, bool entered) const {
  const CursorKind arrow = side == Side::kLeft ? CURSOR_LEFT : CURSOR_RIGHT;
  level_.cursors.Set(entered ? arrow : CURSOR_DEFAULT);
  FadeFocus(Obj(Gate(side).name() + "_focus"), entered);
}

void ThousandArmedStatue::SetGates() const {
  ChangeHint();
  const bool wide = engine().screen().is_wide();
  Gate(Side::kLeft).SetX(wide ? kWideLeftGateX : kLeftGateX);
  Gate(Side::kRight).SetX(wide ? kWideRightGateX : kRightGateX);
}

// The hint for a piece in the other view points at the gate that leads there.
void ThousandArmedStatue::ChangeHint() const {
  const double shift = engine().screen().is_wide() ? kWideHintShift : 0;
  const Vec2 beside_gate = back_pos_ == Side::kLeft ? kBesideRightGate + Vec2{shift, 0}
                                                    : kBesideLeftGate - Vec2{shift, 0};
  for (int symbol = 1; symbol <= kSymbolsOfStage; ++symbol) {
    for (int piece = 1; piece <= PiecesOf(symbol); ++piece) {
      const Vec2 pos = Obj(Light(symbol, piece)).pos();
      const Side side = pos.x < kStatueX ? Side::kLeft : Side::kRight;
      Obj(Marker(symbol, piece)).SetPos(side == back_pos_ ? pos : beside_gate);
    }
  }
}

// Only the gate to the other view is open, and only in the first stage.
void ThousandArmedStatue::LightGates() const {
  for (const Side side : {Side::kLeft, Side::kRight}) {
    const bool open = stage() == kPalmStage && side != back_pos_;
    const std::string focus = Gate(side).SetInput(open).SetAlpha(open).name() + "_focus";
    open ? level_.port.GrmEventLightOn(focus) : level_.port.GrmEventLightOff(focus);
  }
}

// The opening pan shows the other view too, while the input is held: no arrow stands there to be
// clicked, pointing the wrong way, until the pan has come back and the scene takes clicks.
void ThousandArmedStatue::HideGates() const {
  for (const Side side : {Side::kLeft, Side::kRight}) {
    level_.port.GrmEventLightOff(Gate(side).SetInput(false).SetAlpha(0).name() + "_focus");
  }
}

Object ThousandArmedStatue::Gate(Side side) const {
  return Obj("grm_thousandarmedstatue_{}", side == Side::kLeft ? "left" : "right");
}

double ThousandArmedStatue::BackX() const { return back_pos_ == Side::kLeft ? 0 : kRightViewX; }

}  // namespace wh::level1
