#include "levels/level4/rm_outsidestation.h"

#include <string_view>

#include "engine/scene/object.h"
#include "game/port/port.h"
#include "levels/level4/items/items.h"
#include "levels/level4/rm_outsidestation/station_window.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kRoom[] = "rm_outsidestation";
constexpr char kStationGate[] = "grm_outsidestation_lvl4policestation";
constexpr char kStreetGate[] = "grm_outsidestation_lvl4street";
constexpr char kFireClick[] = "obj_outsidestation_clk_putoutfire";
constexpr char kHydrant[] = "obj_outsidestation_hydrant";
constexpr char kScale[] = "anm_outsidestation_scale";

Step LightGate(std::string focus) {
  return [focus](Cmn& cmn) { cmn.level.port.GrmEventLightOn(focus); };
}

const Names& TapeUses() {
  static const Names uses("use_electricaltapefire", "use_electricaltapeladle");
  return uses;
}

// The tape stays in the bag after the first of its two uses: say so, lest it look refused.
Step TapeLeft() { return If(!AllDone(TapeUses()), {Remark("outsidestation_tape_left")}); }

// Whether the dragged item was let go with its middle, where the pointer holds it, over the
// target's area.
Condition IsOver(std::string dragged, std::string target) {
  return Condition([dragged = std::move(dragged), target = std::move(target)](const Cmn& cmn) {
    const Object area = cmn.Obj(target);
    const std::optional<Rect> rect = area.input_rect();
    const std::optional<Transform> inward = area.ToField().Inverse();
    return rect && inward && rect->Contains(inward->Apply(cmn.Obj(dragged).AbsolutePos()));
  });
}

// Taken and not yet used up.
Condition Holds(const std::string& taken, const std::string& used) {
  return Done(taken) && !Done(used);
}

}  // namespace

OutsideStation::OutsideStation(Level& level) : Location(level, "level4", kRoom) {}
OutsideStation::~OutsideStation() = default;

void OutsideStation::Declare() {
  FirstVisit().Inv(SetObjective(43)).Then(ShowObjective());
  DeclareFinds();
  DeclareDoor();
  DeclareDrain();
  DeclareBoard();
  DeclareScale();
  DeclareWindow();
  DeclareFire();
  DeclareLadleTape();
  DeclareWayOn();
}

// What lies about the square for the taking.
void OutsideStation::DeclareFinds() {
  Place& view = here();
  view.Pickup("stationkey");
  view.Pickup("ladle").Complex();
  view.Pickup("ribbon");
  view.Pickup("lvl4safecode");
  view.Pickup("firemanfigurine1");
  // The broken figurine's star lights once all three of its shards are in the bag.
  const Names shards("get_figshard1", "get_figshard2", "get_figshard3");
  view.Pickup("figshard2")
      .PartOf("figshard", 3)
      .Inv(If(OthersDone(shards, "get_figshard2") && !Done("use_figshard"),
              {SetMarker("brokenfigurine", true)}));
  // The tin is the figurine's last need once the shards are all found, used or not.
  view.Pickup("tin").Inv(If(AllDone(shards), {SetMarker("brokenfigurine", true)}));
  view.Pickup("puzzlepiece3").PartOf("puzzlepiece", 4);
  // Named in the story, but nothing on the way to the chapter's end asks for them here.
  for (const char* unused : {"get_amuletfish", "get_lvl4shovel", "use_ruler"}) {
    view.Event(unused).Unhinted();
  }
}

// The key unlocks the station's door, and the way in opens.
void OutsideStation::DeclareDoor() {
  here()
      .Use("stationkey")
      .Inv(CountMapTask(kRoom))
      .Plays(Play("anm_outsidestation_door", "func_door_open"))
      .End(Rest("anm_outsidestation_door", "func_door_open"), Reveal(kStationGate),
           LightGate("grm_outsidestation_lvl4policestation_focus"));
}

// The handcuffs lie deep in the drain, out of reach of anything but the lengthened ladle.
void OutsideStation::DeclareDrain() {
  Place& view = here();
  view.Use("elongatedladle")
      .Plays(Play("anm_outsidestation_drain_ladle", "func_use_ladle"))
      .End(Delete("anm_outsidestation_drain_ladle", "spr_outsidestation_drain_glint"),
           Reveal("spr_outsidestation_handcuffs"));
  handcuffs_ = &view.Pickup("handcuffs");
}

// Three empty hooks on the notice board for the station's awards; all three hung, its drawer gives.
// A dragged award covers more than one row of the board, so the row that its middle is let go over
// is the one that takes it, or says which award hangs there.
void OutsideStation::DeclareBoard() {
  Place& view = here();
  const char* hooks[] = {"award1", "award2", "goldengunaward"};
  const Names awards("use_award1", "use_award2", "use_goldengunaward");
  for (const char* item : hooks) {
    UseEvent& use = view.Use(item);
    use.Requires(IsOver(Name("inv_{}", item), Name("obj_outsidestation_use_{}", item)));
    use.End(Show(Name("spr_outsidestation_board_{}", item)),
            If(AllDone(awards), {Delete("spr_outsidestation_board_drawer_closed"),
                                 Show("spr_outsidestation_board_drawer_open"),
                                 Reveal("spr_outsidestation_lvl4switch")}));
  }
  view.Pickup("lvl4switch").CountsMapTask();
  // Each hook keeps the outline of its own award; anything else hung there says which that is.
  for (const char* item :
       {"award1", "award2", "goldengunaward", "silverstarfish", "goldenstarfish"}) {
    const std::string dragged = Name("inv_{}", item);
    Steps rows;
    for (const char* hook : hooks) {
      rows.push_back(If(IsOver(dragged, Name("obj_outsidestation_use_{}", hook)),
                        {Remark(Name("outsidestation_board_wants_{}", hook))}));
    }
    const Condition on_a_row = IsOver(dragged, "obj_outsidestation_use_award1") ||
                               IsOver(dragged, "obj_outsidestation_use_award2") ||
                               IsOver(dragged, "obj_outsidestation_use_goldengunaward");
    view.Refuses(item, "obj_outsidestation_board", CommonSfx("aud_game_use_stuff_wrong"),
                 If(on_a_row, rows, {Remark("outsidestation_board_which_hook")}));
  }
}

// The old weighing scale: its pan, its weight and the mark of the right weight drawn on its dial
// open the box under it. A sack weighs its right side down; the pan hangs on the bare hook on the
// left, the weight in it balances the beam, and the needle then stands where the mark goes.
void OutsideStation::DeclareScale() {
  Place& view = here();
  const Names parts("use_scalepan", "use_weight", "use_marker");
  const struct {
    const char* item;
    const char* after;
  } steps_in_turn[] = {{"scalepan", nullptr}, {"weight", "use_scalepan"}, {"marker", "use_weight"}};
  for (const auto& [item, after] : steps_in_turn) {
    UseEvent& use = view.Use(item);
    if (after != nullptr) use.Requires(after);
    // The weight in the pan brings the beam level.
    if (std::string_view(item) == "weight") {
      use.Plays(Show("spr_outsidestation_scale_weight"), Play(kScale, "func_balance"))
          .End(Rest(kScale, "func_balance"));
    }
    use.End(Show(Name("spr_outsidestation_scale_{}", item)),
            If(AllDone(parts),
               {Delete("spr_outsidestation_scale_box_closed"),
                // Open, the box no longer says that it is locked.
                Delete("obj_outsidestation_scale_box"), Show("spr_outsidestation_scale_box_open"),
                Reveal("spr_outsidestation_lvl4lever")}));
  }
  view.Pickup("lvl4lever").CountsMapTask();

  // What the scale still wants, in its order: a click anywhere on it says so, and so does a drop
  // that comes too early or on the sack's side.
  const Step wants = If(!Done("use_scalepan"), {Remark("obj_outsidestation_use_scalepan")},
                        {If(!Done("use_weight"), {Remark("obj_outsidestation_use_weight")},
                            {If(!Done("use_marker"), {Remark("obj_outsidestation_use_marker")},
                                {Remark("outsidestation_scale_done")})})});
  view.Touch("scale", wants);
  const auto refuse = [&view](const char* item, const char* target, const char* remark) {
    view.Refuses(item, target, CommonSfx("aud_game_use_stuff_wrong"), Remark(remark));
  };
  refuse("weight", "obj_outsidestation_use_scalepan", "outsidestation_scale_weight_no_pan");
  refuse("weight", "obj_outsidestation_use_weight", "outsidestation_scale_weight_no_pan");
  refuse("weight", "obj_outsidestation_scale_sack", "outsidestation_scale_weight_on_sack");
  refuse("scalepan", "obj_outsidestation_scale_sack", "outsidestation_scale_pan_on_sack");
  refuse("marker", "obj_outsidestation_use_marker", "outsidestation_scale_mark_unbalanced");
}

// The shutter is pulled down with the lasso, the glass is made whole with the four pieces, and
// then its panes are turned until the star shows.
void OutsideStation::DeclareWindow() {
  Place& window = AddZone("stationwindow");
  window_ = &Puzzle::Add<StationWindow>(window);
  window.Use("lasso")
      .Plays(Play("anm_stationwindow_shutter", "func_use_lasso"))
      .End(Delete("anm_stationwindow_shutter", "spr_outsidestation_window_shutter"),
           If(Done("use_puzzlepiece"), {Enable("obj_stationwindow_game")}))
      .Then(If(Done("use_puzzlepiece"), {window_->Begin()}));
  window.Use("puzzlepiece")
      .Requires(HasAllParts("puzzlepiece", 4))
      .Plays(FadeIn("obj_stationwindow_glass", 0.5))
      .End(Show("obj_stationwindow_glass", "spr_outsidestation_window_glass"),
           Delete("spr_stationwindow_hole"),
           If(Done("use_lasso"), {Enable("obj_stationwindow_game")}))
      .Then(If(Done("use_lasso"), {window_->Begin()}));
  window_->win()
      .Inv(CountMapTask(kRoom))
      .End(Show("spr_stationwindow_glow", "spr_outsidestation_window_light"),
           Disable("obj_stationwindow_game"), Reveal("spr_stationwindow_triangle1"));
  window.Pickup("triangle1").PartOf("triangle", 3);
  window.EmptiedBy("get_triangle1");
}

// The fire across the road: the hose on the hydrant that the wrench opened, its leak taped, and
// then it can be put out, but only when the way beyond is worth taking: with the ampoule and the
// handcuffs in the bag, since the town closes behind.
void OutsideStation::DeclareFire() {
  Place& view = here();
  const Condition hose_ready = Done("use_firehose", "use_electricaltapefire", "use_lvl4wrenchfire");
  const Condition stops =
      Holds("get_ampoulewithparalyzingsolution", "use_ampoulewithparalyzingsolution");
  const Condition holds = Holds("get_handcuffs", "use_handcuffs");
  const Condition ready = hose_ready && stops && holds;
  const Step offer = If(ready && !Done("clk_putoutfire"), {Reveal(kFireClick)});
  // Said as the last of them comes, live: the fire is now the way on.
  const Step announce = If(ready && !Done("clk_putoutfire"), {Remark("outsidestation_fire_ready")});
  view.OnPreOpen(offer);
  handcuffs_->Then(offer, announce);
  // The hydrant's valve is rusted shut until the wrench turns it; then water runs at its outlet,
  // and once the hose is on, at the hose's joint until the tape binds it.
  view.Use("lvl4wrench", "use_lvl4wrenchfire")
      .On("obj_outsidestation_use_lvl4wrenchfire")
      .Sound("aud_use_lvl4wrenchfire")
      .Plays(Play("anm_outsidestation_valve", "func_use_wrench"))
      .End(Rest("anm_outsidestation_valve", "func_use_wrench"))
      .Then(offer, announce);
  view.Use("firehose")
      .Requires("use_lvl4wrenchfire")
      .End(Show("spr_outsidestation_fire_hose", "spr_outsidestation_fire_leak"),
           Delete("spr_outsidestation_hydrant_water"),
           Reveal("obj_outsidestation_use_electricaltapefire"))
      .Then(offer, announce);
  view.Use("electricaltape", "use_electricaltapefire")
      .On("obj_outsidestation_use_electricaltapefire")
      .Requires("use_firehose")
      .Sound("aud_use_electricaltapefire")
      .SharedBy(TapeUses())
      .End(Show("spr_outsidestation_fire_tape"), Delete("spr_outsidestation_fire_leak"))
      .Then(offer, If(ready, {announce}, {TapeLeft()}));
  // With the hose ready, what the way beyond still asks for, naming the kind of thing missing.
  const Step beyond = If(stops, {Remark("outsidestation_fire_wants_hold")},
                         {If(holds, {Remark("outsidestation_fire_wants_stop")},
                             {Remark("outsidestation_fire_unready")})});
  // The wrench off its valve and the lever anywhere on the hydrant say what it wants instead,
  // or, done with, what the fire still waits for.
  const Step wants =
      If(!Done("use_firehose"), {Remark("obj_outsidestation_use_firehose")},
         {If(!Done("use_electricaltapefire"), {Remark("obj_outsidestation_use_electricaltapefire")},
             {If(ready, {Remark("outsidestation_hydrant_ready")}, {beyond})})});
  view.Refuses("lvl4wrench", kHydrant, CommonSfx("aud_game_use_stuff_wrong"),
               Remark("outsidestation_hydrant_wrench"));
  view.Refuses("lvl4lever", kHydrant, CommonSfx("aud_game_use_stuff_wrong"),
               If(!Done("use_lvl4wrenchfire"), {Remark("outsidestation_hydrant_lever")}, {wants}));
  // A click on the hydrant, or on the wrench left on its valve, says the same.
  view.Touch("hydrant", If(!Done("use_lvl4wrenchfire"),
                           {Remark("obj_outsidestation_use_lvl4wrenchfire")}, {wants}));
  // Until it is offered, the fire says what it still waits for: water, then what the way beyond
  // asks for, naming the kind of thing still missing.
  view.Touch("fire", If(!hose_ready, {Remark("obj_outsidestation_fire_remark")}, {beyond}));
  ClickEvent& fire = view.Click("putoutfire");
  fire.Plays(Play("anm_outsidestation_fire", "func_put_out"))
      .End(Delete("anm_outsidestation_fire", "spr_outsidestation_fire_hose",
                  "spr_outsidestation_fire_tape"))
      .Then(GotoRoom("rm_outsidenightmarehouse"));
}

// The tape binds the ladle's joint, by the same rule as its other two parts.
void OutsideStation::DeclareLadleTape() {
  ladle_ = std::make_unique<Place>(
      level_, Place::Address{Place::Kind::kCloseUp, "level4", kRoom, {}, "inv_complex_ladle"});
  ladle_->Use("electricaltape", "use_electricaltapeladle")
      .On("obj_complex_ladle_use_electricaltapeladle")
      .Sound("aud_use_electricaltapeladle")
      .SharedBy(TapeUses())
      .Plays(Play("anm_complex_ladle_tape"), LadleAssembly("use_electricaltapeladle"))
      .End(Rest("anm_complex_ladle_tape"), LadleAssembledIfWhole())
      .Then(TapeLeft());
  ladle_->Finish();
}

// Back from the altar with the handcuffs used, the road to the street is clear.
void OutsideStation::DeclareWayOn() {
  here().Event("clk_outsidestationafter").End(Reveal(kStreetGate));
  OnOpen(If(
      Done("use_handcuffs") && !Done("clk_outsidestationafter"),
      {MarkAndFire("clk_outsidestationafter"), LightGate("grm_outsidestation_lvl4street_focus")}));
}

}  // namespace wh::level4
