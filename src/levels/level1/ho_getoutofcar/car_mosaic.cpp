/*
 * Turns drags and clicks on mosaic pieces into changes of the saved layout and animates the
 * result. DropPic and RotatePic read the rules from the record, change that copy, store it and
 * then play the move with the input locked. PutDown and CheckWin follow when the move is over, and
 * CheckWin frees the input again unless the mosaic is complete.
 */
#include "levels/level1/ho_getoutofcar/car_mosaic.h"

#include "engine/input/pointer.h"
#include "game/mechanics/hidden_objects.h"

namespace wh::level1 {

using namespace steps;

namespace {

// In radians: a piece with a count of 2 stands at -1.57, a quarter turn.
constexpr double kEighthTurn = -0.785;
constexpr double kTurnTime = 0.22;
constexpr double kPlaceTime = 0.3;
constexpr double kPauseAfterFixing = 0.2;
constexpr Vec2 kMiddle{-9, -67};

std::string Sprite(int piece) { return Name("spr_getoutofcar_puzzle_{}", piece); }
std::string Marker(int place) { return Name("obj_getoutofcar_puzzle_hint_{}", place); }

}  // namespace

CarMosaicRules CarMosaic::rules() const {
  const ProgressRecord& record = scene_.record();
  return CarMosaicRules::From(record.state2, record.state_pos).value_or(CarMosaicRules());
}

void CarMosaic::Draw() const {
  const CarMosaicRules mosaic = rules();
  for (int piece = 1; piece <= CarMosaicRules::kPieces; ++piece) {
    cmn_.Obj(Marker(piece)).SetPos(CarMosaicRules::PlacePos(piece));
    cmn_.Obj(Sprite(piece)).SetPos(mosaic.pos(piece)).SetAngle(kEighthTurn * mosaic.turns(piece));
    PutDown(piece);
  }
}

void CarMosaic::PutDown(int piece) const {
  // Reads the record, so a change has to be stored before this is called.
  const bool fixed = rules().IsFixed(piece);
  cmn_.Obj(Sprite(piece))
      .SetInput(!fixed)
      .AttachTo(fixed ? "obj_getoutofcar_rihgt_place" : "obj_getoutofcar_mosaic_parts");
}

void CarMosaic::StartDrag(int piece) const {
  cmn_.Run(Sfx("aud_ho_getoutofcar_mmg_take"), Attach(Sprite(piece), kFly));
}

void CarMosaic::DropPic(int piece) const {
  CarMosaicRules mosaic = rules();
  // Places are measured from the field's centre, so the centre is taken off the pointer's
  // position.
  const auto [takes_place, displaced] =
      mosaic.Drop(piece, cmn_.level.engine.pointer().pos() - kFieldCentre);
  Store(mosaic);

  const Object sprite = cmn_.Obj(Sprite(piece));
  const Vec2 goal = mosaic.pos(piece);
  if (displaced != 0) cmn_.Obj(Sprite(displaced)).MoveTo(mosaic.pos(displaced), kPlaceTime);
  // A refused piece flies back, since its goal is then its old position.
  cmn_.Run(
      Lock(),
      MoveTo(sprite.name(), goal, takes_place ? kPlaceTime : FlightTime(sprite.pos(), goal)),
      Sfx("aud_ho_getoutofcar_drop"), [=, this] { PutDown(piece); },
      Wait(mosaic.IsFixed(piece) ? kPauseAfterFixing : 0), [this] { CheckWin(); });
}

void CarMosaic::RotatePic(int piece) const {
  CarMosaicRules mosaic = rules();
  // Taken before the turn, so the animation goes one eighth onward whatever count Turn stores.
  const double angle = kEighthTurn * mosaic.turns(piece);
  mosaic.Turn(piece);
  Store(mosaic);
  cmn_.Run(
      Lock(), Sfx("aud_ho_getoutofcar_mmg_click"), Attach(Sprite(piece), kFly),
      Animate(Sprite(piece), Prop::kAngle,
              {{0, kLinear, angle}, {kTurnTime, kLinear, angle + kEighthTurn}}),
      [=, this] { PutDown(piece); }, [this] { CheckWin(); });
}

void CarMosaic::CheckWin() const {
  const CarMosaicRules mosaic = rules();
  const Object task = cmn_.Obj(TaskObject("mosaic"));
  const int place = mosaic.FirstWrongPlace();
  scene_.double_hint.clear();
  if (place == 0) {
    cmn_.Run(Lock(), Put(task.name(), kMiddle));
    return cmn_.level.ho.HoTaskFind(task.name(), "mosaic", {.caption = FindCaption::kName});
  }
  // The piece that the hint shows comes to the top, or a hand that follows it could take another.
  cmn_.Obj(Sprite(place)).Detach();
  PutDown(place);

  // A piece that only wants turning is shown by the panel's hint, any other along with its place.
  const bool wants_turning = mosaic.PieceOn(place) == place;
  task.SetInput(wants_turning).SetPos(CarMosaicRules::PlacePos(place));
  if (!wants_turning) scene_.double_hint.push_back({{{Sprite(place)}, {Marker(place)}}});
  cmn_.Run(Unlock());
}

}  // namespace wh::level1
