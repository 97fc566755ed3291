#include "levels/level4/rm_townoutskirts.h"

#include "game/interface/widgets.h"
#include "game/mechanics/character_buttons.h"
#include "levels/level4/rm_townoutskirts/bridge_search.h"
#include "story/conversation.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kSilverLock[] = "anm_abandonedlodge_lock_silver";
constexpr char kGoldLock[] = "anm_abandonedlodge_lock_gold";
constexpr char kLodgeDoor[] = "anm_abandonedlodge_door";
constexpr char kIvy[] = "anm_bridgemechanism_ivy";
constexpr char kBoxDoor[] = "anm_bridgemechanism_door";
constexpr char kLever[] = "anm_bridgemechanism_lever";
constexpr char kRust[] = "anm_bridgemechanism_rust";
// The oil dissolves the rust above everything else in the box.
constexpr double kRustLayer = 25;
constexpr char kPanel[] = "obj_bridgemechanism_ho_panel";
// The search's things, out of sight until the box works, so that they are not taken for its parts.
constexpr char kSearchItems[] = "obj_bridgemechanism_ho_items";
constexpr char kBridge[] = "anm_lvl4neartown_bridge";
constexpr char kRaised[] = "anm_lvl4neartown_bridge_2";
constexpr char kTalk[] = "clk_townoutskirtsdlg";
constexpr char kTalkArea[] = "obj_outsidestation_clk_townoutskirtsdlg";
constexpr char kTalkArea2[] = "obj_outsidestation_clk_townoutskirtsdlg_2";

// The five repairs of the control box; the last of them brings up the search's panel.
const Names kRepairs("use_lvl4switch", "use_lvl4lever", "use_cosmeticoil", "use_lvl4gear",
                     "use_bicyclechain");
// Everything in the lodge: it is done with once all of it is taken, in whichever order.
const Names kLodgeFinds("get_signboard", "get_triangle2", "get_lvl4gear3", "get_bicyclechain");

Step TakeIfLeft(const PickupEvent& pickup) { return If(!Done(pickup.name()), {pickup.Perform()}); }

// The search's panel, up and ready, and its things taking clicks.
Step PanelUp() {
  return InOrder(Enable("obj_bridgemechanism_ho_items"), Disable("obj_bridgemechanism_touch_gears"),
                 [](Cmn& cmn) {
                   cmn.Obj(kPanel).SetY(0).SetAlpha(1);
                   cmn.Obj(kSearchItems).SetAlpha(1);
                 });
}

// The panel up, after a load too, when this repair is the last of the five.
Step Repaired(const std::string& use) { return If(OthersDone(kRepairs, use), {PanelUp()}); }

// The live rise of the panel, when this repair is the last of the five.
Step PanelRise(const std::string& use) {
  return If(OthersDone(kRepairs, use),
            {Enable("obj_bridgemechanism_ho_items"), Disable("obj_bridgemechanism_touch_gears"),
             Meanwhile(Animate(kPanel, Prop::kY, {{0, kLinear, 100.0}, {0.5, kLinear, 0.0}})),
             Meanwhile(Fade(kSearchItems, 0, 1, 0.5)), Fade(kPanel, 0, 1, 0.5)});
}

// The end of the chapter: the room goes dark, the bar and buttons go, and the credits roll.
Step Finale() { return InOrder(StopAmbience(), Video("lvl4outro"), EndStory()); }

}  // namespace

void TownOutskirts::Declare() {
  DeclareOpening();
  DeclareLodge();
  DeclareBridgeMechanism();
  DeclareEnding();
}

void TownOutskirts::DeclareOpening() {
  FirstVisit().Inv(SetObjective(51)).Then(ShowObjective());
  // The chapter ended here: whenever it is entered again, the dark room, the outro and the
  // credits, and no talk again.
  const Condition ended = Done(kTalk) && !InReplay();
  OnPreOpen(If(ended, {Lock(), StoryUnderWay(false), StopAmbience(), DarkenForTheEnd()}));
  OnOpen(If(ended, {Unlock(), Finale()}));
}

void TownOutskirts::DeclareLodge() {
  Place& lodge = AddZone("abandonedlodge");
  lodge.Pickup("signboard").End(Delete("spr_townoutskirts_sign"));
  lodge.Pickup("triangle2").PartOf("triangle", 3).End(Delete("spr_townoutskirts_triangle"));
  lodge.Pickup("lvl4gear3").PartOf("lvl4gear", 4).End(Delete("spr_townoutskirts_lvl4gear3"));
  lodge.Pickup("bicyclechain").End(Delete("spr_townoutskirts_bicyclechain"));
  // The lodge stays open for whatever is still in it: the signboard and the triangle piece are
  // wanted elsewhere too.
  lodge.EmptiedBy(kLodgeFinds);

  // Each starfish turns its lock; the second of them opens the door.
  const struct {
    const char* star;
    const char* lock;
    const char* clip;
    const char* shown;
    const char* moved;
    const char* other;
  } locks[] = {
      {"silverstarfish", kSilverLock, "func_silver_star_use", "spr_townoutskirts_star_silver",
       "spr_townoutskirts_lock_1_silver", "use_goldenstarfish"},
      {"goldenstarfish", kGoldLock, "func_gold_star_use", "spr_townoutskirts_star_gold",
       "spr_townoutskirts_lock_2_gold", "use_silverstarfish"}};
  const Steps door_open = {Show("spr_townoutskirts_abandonedlodge_door_open",
                                "spr_townoutskirts_lvl4gear3", "spr_townoutskirts_bicyclechain"),
                           Rest(kLodgeDoor), Enable(kLodgeDoor),
                           Reveal("obj_abandonedlodge_inside")};
  for (const auto& lock : locks) {
    const Condition other_done = Done(lock.other);
    lodge.Use(lock.star)
        .Sound("aud_use_starfish")
        .Plays(Rewind(lock.lock, lock.clip), Play(lock.lock, lock.clip),
               If(other_done, {Sfx("aud_zz_abandonedlodge_open_door"), Play(kLodgeDoor)}))
        .End(
            Show(lock.shown),
            [moved = std::string(lock.moved)](Cmn& cmn) { cmn.Obj(moved).SetX(76); },
            Rest(lock.lock, lock.clip), If(other_done, door_open));
  }

  lodge.Handler("touch_abandonedlodge_door", Lock(), Sfx("aud_xx_zz_abandonedlodge_door"),
                Remark("obj_abandonedlodge_use_starfish"),
                If(!Done("use_silverstarfish"), {Start(kSilverLock)}),
                If(!Done("use_goldenstarfish"), {Start(kGoldLock)}), Wait(0.3), Unlock());
}

// The bridge's control box, grown over with ivy: cleared and opened, it takes five repairs, which
// bring up an item search; the search won, the bridge rises.
void TownOutskirts::DeclareBridgeMechanism() {
  Place& box = AddZone("bridgemechanism");
  search_ = &Puzzle::Add<BridgeSearch>(box);
  const ClickEvent& door = DeclareBoxOpening(box);
  DeclareRepairs(box, Done(door.name()));
  DeclareSearchWon(box);
  DeclareBoxTouches(box);
  DeclareRaisedBridge();
}

// The weedkiller clears the ivy, and the box's door can be opened. Each takes the amulet piece that
// still lies in its way.
const ClickEvent& TownOutskirts::DeclareBoxOpening(Place& box) {
  const PickupEvent& wings = box.Pickup("amuletwings").End(Delete("spr_townoutskirts_amuletwings"));
  const PickupEvent& skydiver =
      box.Pickup("amuletskydiver").End(Delete("spr_townoutskirts_amuletskydiver"));

  box.Use("herbicide")
      .Plays(TakeIfLeft(wings), Rewind(kIvy, "func_use_herbicide"),
             Play(kIvy, "func_use_herbicide"))
      .End(Delete("spr_townoutskirts_ivy"), Reveal("obj_bridgemechanism_clk_opendoor"),
           Enable("spr_bridgemechanism_amuletskydiver"), Show("gfx_bridgemechanism_amuletskydiver"),
           Rest(kIvy, "func_use_herbicide"));

  ClickEvent& door = box.Click("openbridgemechanismdoor").At("obj_bridgemechanism_clk_opendoor");
  door.Sound("aud_clk_openbridgemechanismdoor")
      .Plays(TakeIfLeft(skydiver), Show(kBoxDoor), Rewind(kBoxDoor, "func_open_door"),
             Play(kBoxDoor, "func_open_door"))
      .End(Delete("obj_bridgemechanism_clk_opendoor"), Rest(kBoxDoor, "func_open_door"),
           Reveal("obj_bridgemechanism_use_lvl4lever", "obj_bridgemechanism_use_cosmeticoil",
                  "obj_bridgemechanism_use_bicyclechain", "obj_bridgemechanism_use_lvl4gear",
                  "obj_bridgemechanism_touch_gears"),
           Show("spr_townoutskirts_door_open", "spr_townoutskirts_box_elements",
                "spr_townoutskirts_ho_item", "spr_townoutskirts_rust"));
  // The repairs go behind the door: held to it while it is shut, they say so.
  for (const char* part : {"lvl4lever", "cosmeticoil", "bicyclechain", "lvl4gear", "lvl4switch"}) {
    box.Refuses(part, "obj_bridgemechanism_clk_opendoor", CommonSfx("aud_game_use_stuff_wrong"),
                Remark("bridgemechanism_door_shut"));
  }
  return door;
}

// Behind the door: the oil for the rust, then the switch, and the lever, the gears and the chain,
// in any order.
void TownOutskirts::DeclareRepairs(Place& box, const Condition& door_open) {
  box.Use("cosmeticoil")
      .Requires(door_open)
      .Plays([](Cmn& cmn) { cmn.Obj(kRust).SetLayer(kRustLayer); }, Rewind(kRust, "func_use_oil"),
             Play(kRust, "func_use_oil"), PanelRise("use_cosmeticoil"))
      .End(Delete(kRust, "spr_townoutskirts_rust"), Reveal("obj_bridgemechanism_use_lvl4switch"),
           Repaired("use_cosmeticoil"));
  box.Use("lvl4switch")
      .Requires("use_cosmeticoil")
      .Plays(FadeIn("anm_bridgemechanism_switcher", 0.3), PanelRise("use_lvl4switch"))
      .End(Show("anm_bridgemechanism_switcher", "spr_townoutskirts_switch"),
           Repaired("use_lvl4switch"));
  box.Use("lvl4lever")
      .Requires(door_open)
      .Plays(FadeIn("spr_bridgemechanism_lever", 0.3), Rewind(kLever, "func_lever_on"),
             Play(kLever, "func_lever_on"), Rewind("anm_bridgemechanism_cover"),
             Play("anm_bridgemechanism_cover"), PanelRise("use_lvl4lever"))
      .End(Show("spr_bridgemechanism_lever", "spr_townoutskirts_lever"),
           Rest(kLever, "func_lever_on"), Rest("anm_bridgemechanism_cover"),
           Repaired("use_lvl4lever"));
  const Names gears("spr_bridgemechanism_gear_1", "spr_bridgemechanism_gear_2",
                    "spr_bridgemechanism_gear_3", "spr_bridgemechanism_gear_4");
  box.Use("lvl4gear")
      .Requires(door_open && HasAllParts("lvl4gear", 4))
      .Plays(Meanwhile(FadeIn(gears[0], 0.3)), Meanwhile(FadeIn(gears[1], 0.3)),
             Meanwhile(FadeIn(gears[2], 0.3)), FadeIn(gears[3], 0.3), PanelRise("use_lvl4gear"))
      .End(Show(gears), Show("spr_townoutskirts_gear_4_4"), Repaired("use_lvl4gear"));
  const Names chain("anm_bridgemechanism_chain_on", "spr_bridgemechanism_ho_item_6_shadow",
                    "spr_bridgemechanism_ho_item_6");
  box.Use("bicyclechain")
      .Requires(door_open)
      .Plays(Meanwhile(FadeIn(chain[1], 0.3)), Meanwhile(FadeIn(chain[2], 0.3)),
             FadeIn(chain[0], 0.3), PanelRise("use_bicyclechain"))
      .End(Show(chain), Show("spr_townoutskirts_chain"), Repaired("use_bicyclechain"));
}

// The search won: the box is done with, and the driver can be talked to. Its closing raises the
// bridge.
void TownOutskirts::DeclareSearchWon(Place& box) {
  search_->win()
      .End(Delete(box.gate(), "spr_bridgemechanism_red_button", "obj_bridgemechanism_ho_items",
                  kPanel, "obj_bridgemechanism_ho_fly", "spr_townoutskirts_ho_item"),
           Show("spr_bridgemechanism_green_button", "spr_townoutskirts_green_lamp"),
           If(!Done(kTalk), {Reveal(kTalkArea, kTalkArea2)}))
      .Then(Lock(), CloseZone());
  box.OnClose(If(Done(search_->win().name()) && !Done("opn_townoutskirtsafter"), {RaiseBridge()}));
}

void TownOutskirts::DeclareBoxTouches(Place& box) {
  // Shaken, the ivy goes back to its slow sway.
  box.Touch("ivy", Sfx("aud_xx_zz_bridgemechanism_herbicide"),
            Remark("obj_bridgemechanism_use_herbicide"), Play(kIvy, "func_click_ivy"),
            Start(kIvy, "func_ivy"));
  box.Touch("lever", Sfx("aud_xx_zz_bridgemechanism_tool"), Remark("obj_bridgemechanism_use_tool"),
            Play(kLever, "func_touch_lever"));
  box.Touch("rust", Sfx("aud_xx_zz_bridgemechanism_rust"), Remark("obj_bridgemechanism_use_tool"),
            Play(kRust, "func_touch_rust"));
  box.Touch("gears", Sfx("aud_xx_zz_bridgemechanism_gears"),
            Play("anm_bridgemechanism_gear", "func_click_gear"));
}

// The raised bridge, and a load that finds the search won and the bridge still down.
void TownOutskirts::DeclareRaisedBridge() {
  here().Event("opn_townoutskirtsafter").End(Delete(kBridge), Show(kRaised));
  OnPreOpen(
      If(Done(search_->win().name()) && !Done("opn_townoutskirtsafter") && !InReplay(), {Lock()}));
  OnOpen(If(Done(search_->win().name()) && !Done("opn_townoutskirtsafter") && !InReplay(),
            {RaiseBridge()}));
}

Step TownOutskirts::RaiseBridge() {
  return InOrder(Lock(), Mark("opn_townoutskirtsafter"), Sfx("aud_rm_townoutskirts_bridge_up"),
                 Play(kBridge), Show(kRaised), Rewind(kRaised), Delete(kBridge),
                 Voice("aud_4lvl_derez_4_voc"), Say("townoutskirts_phrase"), Wait(4.6), Unlock(),
                 Fire("opn_townoutskirtsafter"), HideRemark(),
                 Remark("townoutskirts_after_bridge"));
}

// The last talk with the driver, then the outro and the credits.
void TownOutskirts::DeclareEnding() {
  ClickEvent& talk_click = here().Click("townoutskirtsdlg").At(kTalkArea2);
  Conversation& talk = Conversation::Add(
      here(), {.name = "driver3",
               .lines = {{"phrase_1", "aud_4lvl_fiber_3_voc", 7.1, 1},
                         {"phrase_2", "aud_4lvl_derez_5_voc", 10.1},
                         {"phrase_3", "aud_4lvl_fiber_4_voc", 1.2, 2},
                         {"phrase_4", "aud_4lvl_derez_6_voc", 4.3},
                         {"phrase_5", "aud_4lvl_fiber_5_voc", 5, 3}},
               .handover = {FadeOut("obj_townoutskirts_dialog_driver3", 0.6)},
               .after = {InterfaceInput(true), Unlock(), talk_click.FirePhase("end"),
                         talk_click.FirePhase("tsk"),
                         [this] { level_.character_buttons.current_dialog.clear(); }, Finale()},
               .skip_by_name = true,
               .lock_only_when_skipped = true});
  talk_click.Script(talk_click.FirePhase("beg"), Mark(talk_click.name()), talk.Begin())
      .Beg(Delete(kTalkArea, kTalkArea2, "spr_townoutskirts_driver"))
      .End(Delete("obj_townoutskirts_dialog_driver3"))
      .Phase("tsk", StoryUnderWay(false));
}

}  // namespace wh::level4
