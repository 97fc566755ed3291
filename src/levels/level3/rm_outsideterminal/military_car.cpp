#include "levels/level3/rm_outsideterminal/military_car.h"

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/port/port.h"
#include "story/tracks.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr char kZone[] = "zz_militarycar";
constexpr char kGame[] = "obj_militarycar_game";
constexpr char kFront[] = "obj_militarycar_front";
constexpr char kDrag[] = "obj_militarycar_drag";
constexpr char kFly[] = "obj_militarycar_fly";
constexpr double kFocusTime = 0.3;
constexpr double kStageFade = 0.5;
constexpr double kReturnDelay = 0.4;
constexpr double kRearrange = 0.5;

std::string Layer(int stage) { return Name("obj_militarycar_game_stage_{}", stage); }
std::string Fixed(int stage) { return Name("obj_militarycar_game_stage_{}_fixed", stage); }
std::string Border(int stage) { return Name("spr_militarycar_game_frame_{}", stage); }
std::string Number(int stage) { return Name("spr_militarycar_game_number_{}", stage); }
std::string Area(int stage) { return Name("obj_militarycar_game_area_{}", stage); }
std::string Piece(int stage, int piece) {
  return Name("spr_militarycar_game_poligon_{}_{}", stage, piece);
}

// A phone's finger hides the piece it carries, so the drop is tested above it.
double TouchLift(PlatformName platform, bool tablet) {
  if (platform == PlatformName::kAndroid) return 100;
  if (platform == PlatformName::kIos) return tablet ? 50 : 75;
  return 0;
}

}  // namespace

void MilitaryCar::Init() {
  zone_pos_ = Obj(kZone).pos();
  // A carried or landing piece keeps its colour: its own flash and fading are under way.
  Bind("OnPoligonFocus", [this](int piece, int on) {
    if (dragged_ == 0) OnPoligonFocus(piece, on != 0);
  });
  Bind("StartDrag", [this](int piece) { StartDrag(piece); });
  Bind("DragPoligon", [this] { DragPoligon(); });
  Bind("DropPoligon", [this] { DropPoligon(); });
  PlayableWhen(Done("use_valve", "use_machinedecoder"));
}

Step MilitaryCar::OpenMg() {
  return InOrder(Lock(), Fade(kGame, 0, 1, 0.5), Unlock(), Begin(), Disable(kFront), Reveal(kGame));
}

Vec2 MilitaryCar::Base() const {
  const Vec2 pointer = engine().pointer().pos();
  return {pointer.x - zone_pos_.x, pointer.y - zone_pos_.y};
}

Vec2 MilitaryCar::DragPoint(Vec2 base) const {
  return Rules::Clamp({base.x + offset_.x, base.y + offset_.y});
}

Vec2 MilitaryCar::DropPoint(Vec2 base) const {
  const double lift = TouchLift(engine().options().platform, level_.port.isTablet());
  return DragPoint({base.x, base.y - lift});
}

void MilitaryCar::Draw() {
  const Rules now = rules();
  stage_ = now.stage();
  dragged_ = 0;
  for (int stage = 1; stage <= Rules::kStages; ++stage) {
    const bool current = stage == stage_;
    // The first stage stays in sight under the second, without input.
    const bool seen = current || stage < stage_;
    Obj(Layer(stage)).StopAnimations().SetInput(current).SetAlpha(seen ? 1 : 0);
    Obj(Number(stage)).StopAnimations().SetAlpha(seen ? 1 : 0);
    Obj(Border(stage)).StopAnimations().SetAlpha(current ? 1 : 0);
    Obj(Fixed(stage)).StopAnimations().SetAlpha(current ? 1 : 0);
    if (!seen) continue;
    for (int piece = 1; piece <= Rules::Pieces(stage); ++piece) {
      Obj(Piece(stage, piece))
          .StopAnimations()
          .AttachTo(Layer(stage))
          .SetPos(Rules::PlaceOf(stage, piece, now.place(stage, piece)))
          .SetColor({0, 1, 1});
    }
  }
}

// The red channel lights a piece: 0 at rest, 1 under the pointer.
void MilitaryCar::OnPoligonFocus(int piece, bool on) const {
  if (piece < 1 || piece > Rules::Pieces(stage_)) return;
  const Object shown = Obj(Piece(stage_, piece));
  const Color color = shown.color();
  level_.cursors.ShowCursor(on ? CURSOR_GET : CURSOR_DEFAULT);
  const double seconds = (on ? 1 - color.r : color.r) * kFocusTime;
  shown.Animate(Prop::kColor, {{0, kEaseOut, color},
                               {seconds, kEaseOut, Color{on ? 1.0 : 0.0, color.g, color.b}}});
}

// The piece keeps its place, and what that place blocks, until it is dropped.
void MilitaryCar::StartDrag(int piece) {
  if (IsSettled() || dragged_ != 0 || piece < 1 || piece > Rules::Pieces(stage_)) return;
  cmn_.Run(Lock(), Sfx("aud_mmg_zz_militarycar_take"));
  dragged_ = piece;
  level_.cursors.ShowCursor(CURSOR_DEFAULT);
  engine().pointer().StartDrag(kDrag);
  // The piece stays under the pointer where it was grasped, so that it lands where it is seen
  // let go, rather than jumping aside by its table offset.
  offset_ = Obj(Piece(stage_, piece)).pos() - Base();
  Obj(Piece(stage_, piece)).AttachTo(kFly);
}

void MilitaryCar::DragPoligon() const {
  if (dragged_ == 0) return;
  Obj(Piece(stage_, dragged_)).SetPos(DragPoint(Base()));
}

void MilitaryCar::DropPoligon() {
  if (dragged_ == 0) return;
  Drop(-1, false, Base());
}

void MilitaryCar::Drop(int target, bool home, Vec2 base) {
  const int piece = dragged_;
  const int stage = stage_;
  const std::string shown = Piece(stage, piece);
  cmn_.Run(Lock());
  const Vec2 at = DropPoint(base);
  Obj(shown).SetPos(at);
  if (target == -1 && !home) target = rules().DropPlace(stage, piece, at);

  if (target != -1) {
    level_.cursors.ShowCursor(CURSOR_DEFAULT);
    Rules after = rules();
    after.Put(stage, piece, target);
    const Vec2 place = Rules::PlaceOf(stage, piece, target);
    // Home or a wrong place can solve nothing, so the win test that ends the move finds nothing.
    Move(
        after, MoveTo(shown, place, Rules::FlightTime(at, place)),
        Sfx("aud_mmg_zz_militarycar_right"), [this, piece] { OnPoligonFocus(piece, false); },
        Attach(shown, Layer(stage)), [this] { dragged_ = 0; });
    return;
  }

  if (home || !Obj(shown).Overlaps(Area(stage))) {
    const Vec2 place = Rules::PlaceOf(stage, piece, 1);
    OnPoligonFocus(piece, false);
    Obj(shown).AttachTo(Layer(stage));
    Rules after = rules();
    after.Put(stage, piece, 1);
    Store(after);
    dragged_ = 0;
    const double seconds = Rules::FlightTime(at, place);
    cmn_.Run(Animate(shown, Prop::kPos, {{0, kEaseInOut, at}, {seconds, kEaseInOut, place}}),
             Unlock(), Sfx("aud_mmg_zz_militarycar_drop"));
    return;
  }

  // On the board but on no free place: a red flash, and home from where it was dropped. A red
  // burst round the piece makes the flash plain on every piece's colours.
  const Color color = Obj(shown).color();
  cmn_.Run(Sfx("aud_mmg_zz_militarycar_wrong"),
           Meanwhile(Animate(shown, Prop::kColor,
                             {{0, kLinear, Color{color.r, 1, 1}},
                              {0.2, kLinear, Color{color.r, 0.5, 0.5}},
                              {0.4, kLinear, Color{color.r, 1, 1}}})),
           Meanwhile(Animate(shown + "_miss", Prop::kAlpha,
                             {{0, kLinear, 0.0}, {0.1, kEaseOut, 1.0}, {0.4, kEaseIn, 0.0}})),
           Wait(kReturnDelay), [this, base] { Drop(-1, true, base); });
}

void MilitaryCar::Proceed() {
  if (stage_ == 1 && rules().stage() == 2) {
    stage_ = 2;
    // The first stage's pieces take no press from now on, and the second's once they are in.
    Obj(Layer(1)).SetInput(false);
    cmn_.Run(Sfx("aud_mmg_zz_militarycar_step"), Meanwhile(ChangeStage(), Enable(Layer(2))));
  }
  PuzzleOf::Proceed();
}

Step MilitaryCar::ChangeStage() {
  return InOrder(Meanwhile(Animate(Border(1), Prop::kAlpha, Over(kStageFade, 1, 0))),
                 Meanwhile(Animate(Fixed(1), Prop::kAlpha, Over(kStageFade, 1, 0))),
                 Meanwhile(Animate(Fixed(2), Prop::kAlpha, Over(kStageFade, 0, 1))),
                 Meanwhile(Animate(Border(2), Prop::kAlpha, Over(kStageFade, 0, 1))),
                 Meanwhile(Animate(Number(2), Prop::kAlpha, Over(kStageFade, 0, 1))),
                 Animate(Layer(2), Prop::kAlpha, Over(kStageFade, 0, 1)));
}

Steps MilitaryCar::FlyPieces(int stage, const Rules& before, const Rules& after) const {
  Steps flights;
  for (int piece = 1; piece <= Rules::Pieces(stage); ++piece) {
    const int from = before.place(stage, piece);
    const int to = after.place(stage, piece);
    if (from == to) continue;
    flights.push_back(
        Meanwhile(Animate(Piece(stage, piece), Prop::kPos,
                          {{0, kEaseInOut, Rules::PlaceOf(stage, piece, from)},
                           {kRearrange, kEaseInOut, Rules::PlaceOf(stage, piece, to)}})));
  }
  return flights;
}

void MilitaryCar::Reset() {
  if (IsSettled()) return;
  const Rules before = rules();
  Rules after = before;
  after.SendHome(stage_);
  // With every piece at home nothing moves.
  if (after == before) return;
  Move(after, FlyPieces(stage_, before, after), Wait(kRearrange));
}

Steps MilitaryCar::ShowSkip(const Rules& before) {
  const Rules solved = Rules::Solved();
  Steps steps;
  if (stage_ == 1) {
    steps = FlyPieces(1, before, solved);
    steps.push_back(Wait(kRearrange));
    steps.push_back([this] { stage_ = 2; });
    steps.push_back(ChangeStage());
  }
  const Steps second = FlyPieces(2, before, solved);
  steps.insert(steps.end(), second.begin(), second.end());
  steps.push_back(Wait(kRearrange));
  return steps;
}

// The board goes, and the door swings open.
Steps MilitaryCar::Finale() {
  const Keys linger = {{0, kLinear, 1.0}, {0.5, kLinear, 0.0}, {1.5, kLinear, 0.0}};
  return {Sfx("aud_mmg_zz_militarycar_win"),
          Meanwhile(Animate(Border(2), Prop::kAlpha, linger)),
          Animate(Fixed(2), Prop::kAlpha, linger),
          Animate(kGame, Prop::kAlpha, Over(0.5, 1, 0)),
          Sfx("aud_zz_militarycar_open_door_after_mmg"),
          Meanwhile(Animate(kFront, Prop::kScaleX, Over(0.5, 1, 0))),
          Meanwhile(Animate(kFront, Prop::kX, Over(0.5, 0, -256))),
          Animate(kFront, Prop::kAlpha, Over(0.5, 1, 0))};
}

}  // namespace wh::level3
