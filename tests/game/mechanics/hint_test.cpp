/*
 * Plays the hint button in a running chapter. A press points an effect at the next action, circles
 * a button that leads to it, offers a teleport to another room, or is refused with a message.
 * Rooms, tables and the saved room are set up before the chapter starts; AskHint then presses and
 * waits, and the test reads where the effects landed. A hint that merely shows the way leaves the
 * charge alone, while one at the action itself spends it, so IsSpent tells the two apart. A hidden
 * object scene spends the charge even when there is nothing to show.
 */
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/fixture_level.h"
#include "game/interface/interface.h"
#include "game/interface/panels/attic.h"
#include "game/mechanics/hint_effects.h"
#include "game/mechanics/ho_scene.h"
#include "game/mechanics/input_lock.h"
#include "game/mechanics/items.h"
#include "game/mechanics/texts.h"

namespace wh {
namespace {

constexpr char kHint[] = "obj_int_button_hint_button";
constexpr char kTeleport[] = "obj_int_dialog_hint_teleport";

class HintTest : public FixtureLevelTest {
 protected:
  HintTest() {
    // The teleport window shows the miniback of the room it offers, so the yard and the shed need
    // one. A test that offers another room has to write its own.
    WriteAsset("assets/pictures/minibacks.xml", R"(<pictures><repeat each="yard shed">
      <picture path="assets/levels/fixture/rm_$item/miniback">
        <svg viewBox="-171 0 1366 768"><part name="plank_wall"/><part name="floorboards" y="560"/>
          <part name="door" x="180" y="560"/></svg>
      </picture></repeat></pictures>)");
  }

  void StartIn(std::string room, const std::vector<std::string>& done = {}) {
    // The chapter opens in the room saved in the profile, so this has to be set before the start.
    profile_.played().common.currentroom = std::move(room);
    StartAfter(done);
    StartChapter();
  }
  // The first event of the story.
  void AddFirstEvent(const std::string& event, const HintRecord& record) {
    EditTables([=](ChapterTables& game) {
      // Going in front of the fixture's own events makes this the next thing to do, ahead of the
      // key in the yard.
      game.progress_names.insert(game.progress_names.begin(), event);
      game.declared_events.emplace(event, kFixtureLevel);
    });
    // Tests call this before there is a level, so the lambda keeps copies of the name and the
    // record until one starts.
    OnInit([=](Level& level) { level.game.hint[event] = record; });
  }
  void Enter(std::string_view gate) {
    Click(gate);
    Settle();
  }
  // Lets the last effect end, and the new one land.
  void AskHint() {
    Wait(3);
    Click(kHint);
    Wait(1.1);
  }
  // Sets the time left to 0, which IsSpent reads as ready, so that a test can ask again without a
  // long wait.
  void Recharge() { level().interface.ButtonHintReload(0); }

  bool IsSpent() { return level().interface.ButtonHintGetTime() > 0; }
  // The slot is the place the hint is given in, and it ends the effect's name: rm_yard gives
  // fx_hint_place_rm_yard. The 0.01 leaves room for rounding in the two offsets added together.
  bool CometIsOn(std::string_view slot, std::string_view target) {
    const Object comet = Obj(Name("fx_hint_place_{}", slot));
    const Vec2 off = comet.AbsolutePos() - Obj(target).AbsolutePos();
    return comet && std::abs(off.x) + std::abs(off.y) < 0.01;
  }
  // For a circled button the slot is the button's own name, and the circle is the effect whose
  // name ends in _2.
  bool IsCircled(std::string_view button) {
    return Obj(Name("fx_hint_place_{}_2", button)).IsInside(button);
  }
};

// An empty zone means that the action lies in the room itself. The gate is the object that opens
// the zone: for clk_well the room is rm_yard, the zone zz_well and the gate gzz_yard_well.
HintRecord ClickRecord(std::string room, std::string place, std::string zz = {},
                       std::string gate = {}) {
  HintRecord record;
  record.room = std::move(room);
  record.use_place = std::move(place);
  record.zz = std::move(zz);
  record.zz_gate = std::move(gate);
  return record;
}

// The steps build on one another: the key from the yard opens the chest in the shed, and the chest
// holds the gem. Once the gem is taken the story has nothing left to hint at.
TEST_F(HintTest, LeadsThroughTheWholeChapter) {
  StartChapter();
  AskHint();
  Shot("hint_pickup");
  EXPECT_TRUE(CometIsOn("rm_yard", "spr_yard_key"));
  EXPECT_EQ(Obj("fx_hint_place_rm_yard_2").AbsolutePos(), Obj("spr_yard_key").AbsolutePos());
  EXPECT_TRUE(IsSpent());
  Enter("spr_yard_key");  // through the effect
  // Long enough for the spent button to be ready for the next hint.
  Wait(30);
  EXPECT_FALSE(Obj("obj_hint_place_rm_yard"));

  AskHint();
  Shot("hint_teleport");
  EXPECT_EQ(Obj("spr_int_dialog_hint").picture(), "assets/levels/fixture/rm_shed/miniback");
  Enter(kTeleport);
  ASSERT_EQ(status().room, "rm_shed");
  EXPECT_FALSE(CanClick(kTeleport));

  AskHint();
  EXPECT_TRUE(CometIsOn("rm_shed", "gzz_shed_chest"));
  EXPECT_FALSE(IsSpent()) << "the way there is free";
  Enter("gzz_shed_chest");

  AskHint();
  Shot("hint_use");
  EXPECT_TRUE(CometIsOn("zz_chest", "obj_chest_use_key"));
  // A use is shown by two effects, the comet on the place and particles on the item in the
  // inventory.
  EXPECT_TRUE(Obj("pfx_hint_inv_key").IsInside("inv_key"));
  EXPECT_TRUE(IsSpent());
  Drag("inv_key", "obj_chest_use_key");
  Wait(30);

  AskHint();
  EXPECT_TRUE(CometIsOn("zz_chest", "spr_chest_gem"));
  Enter("spr_chest_gem");
  Wait(30);

  // Forgets the sounds of the earlier hints, which would otherwise satisfy the check below.
  mixer_.played.clear();
  AskHint();
  EXPECT_FALSE(Heard("aud_game_hint"));
  EXPECT_FALSE(IsSpent());
}

TEST_F(HintTest, IsRefusedWhileChargingAndInModesWithoutHints) {
  const auto is_refused_with = [this](std::string_view key) {
    AskHint();
    // The message alone would not prove a refusal, so the effect in the yard must be absent too.
    return Obj("txt_int_dialog").text() == key && !Obj("obj_hint_place_rm_yard");
  };
  // The chapter starts with the button still charging, which is the reason for the first refusal.
  profile_.played().common.hinttimer = 1;
  StartChapter();
  EXPECT_TRUE(is_refused_with("str_hardcore_notready"));
  EXPECT_TRUE(Heard("aud_game_recharging"));

  // With the charge full, the mode is the one reason left for the second refusal.
  Recharge();
  state().gamemode = GameMode::kHardcore;
  Resume();
  Shot("hint_hardcore");
  EXPECT_TRUE(Obj("obj_int_button_hint_hardcore").visible());
  EXPECT_TRUE(is_refused_with("str_hardcore_hint"));
}

// A scripted moment holds the pointer back; the hint button, pressed then, says so rather than
// nothing, gives no hint, and its word goes as the moment ends.
TEST_F(HintTest, SaysToWaitWhenPressedWhileAMomentPlaysOut) {
  StartChapter();
  Wait(3);
  const Vec2 hint = Obj(kHint).AbsolutePos();
  // Presses a point on the screen rather than a named object, because the lock keeps the pointer
  // from the objects.
  const auto press_at = [this](Vec2 at) { Do(Name("click {} {}\nwait 1", at.x, at.y)); };
  const auto is_telling_to_wait = [this] {
    return Obj("int_dialog").alpha() > 0 && Obj("txt_int_dialog").text() == "str_hint_wait";
  };
  level().lock.Lock();
  press_at({500, 300});
  EXPECT_FALSE(is_telling_to_wait()) << "a press beside the hint";
  press_at(hint);
  Shot("hint_wait");
  EXPECT_TRUE(is_telling_to_wait());
  EXPECT_FALSE(Obj("obj_hint_place_rm_yard"));
  // Being told to wait costs no charge, so the hint asked for after the unlock is given at once.
  EXPECT_FALSE(IsSpent());

  level().lock.Unlock();
  Wait(1);
  EXPECT_EQ(Obj("int_dialog").alpha(), 0);
  AskHint();
  EXPECT_TRUE(CometIsOn("rm_yard", "spr_yard_key"));
}

// The rules button, pressed while a scripted moment holds the pointer back, says so too, and
// shows its rules once the moment is over.
TEST_F(HintTest, TheRulesSayToWaitWhenPressedWhileAMomentPlaysOut) {
  StartChapter();
  Wait(3);
  // The yard is not a puzzle, so the test brings up the rules button itself.
  level().interface.ButtonInfoShow();
  Wait(1);
  const Vec2 rules = Obj("obj_int_button_info").AbsolutePos();
  level().lock.Lock();
  Do(Name("click {} {}\nwait 1", rules.x, rules.y));
  EXPECT_GT(Obj("int_dialog").alpha(), 0);
  EXPECT_EQ(Obj("txt_int_dialog").text(), "str_rules_wait");
  level().lock.Unlock();
  Wait(1);
  EXPECT_EQ(Obj("int_dialog").alpha(), 0);
}

TEST_F(HintTest, CirclesTheCloseButtonWhenTheActionLiesUnderTheZone) {
  // The record names no zone: the way to the yard lies in the shed itself, under the chest's zone
  // that the test opens. The zone has to be closed first, and that step is free.
  AddFirstEvent("clk_door", ClickRecord("rm_shed", "grm_shed_yard"));
  StartIn("rm_shed");
  Enter("gzz_shed_chest");
  AskHint();
  Shot("hint_close");
  EXPECT_TRUE(IsCircled(kZoneCloseButton));
  EXPECT_FALSE(IsSpent());
  Enter(kZoneCloseButton);
  EXPECT_EQ(status().zone, "");
}

TEST_F(HintTest, ClosesANoteUnlessItHoldsTheTarget) {
  AddRoom("rm_desk", R"(<obj name="rm_desk"/><obj name="obj_letter" rect="300 300"/>)");
  StartChapter();
  level().texts.ShowNote("obj_letter", {.no_bbt = true});
  // The order matters. The first pass must leave the note open, or the second would have nothing
  // to close. The charge is refilled in both passes because a hint at the key spends it.
  for (const bool holds_target : {true, false}) {
    level().hint_effects.hint_dont_close_note = holds_target;
    Recharge();
    AskHint();
    EXPECT_EQ(level().texts.GetCurrentNote(), holds_target ? "obj_letter" : "");
  }
}

TEST_F(HintTest, TheTeleportIsOfferedOnceUntilClosedAndLeavesAZone) {
  AddFirstEvent("clk_well", ClickRecord("rm_yard", "obj_well", "zz_well", "gzz_yard_well"));
  StartIn("rm_shed");
  Enter("gzz_shed_chest");
  AskHint();
  // The window from the first press is still open. With the sounds cleared, silence after the
  // second press shows that the offer was not made again.
  mixer_.played.clear();
  AskHint();
  EXPECT_FALSE(Heard("aud_game_hint_go_other_zone"));

  Click("obj_int_dialog_hint_close");
  Wait(0.4);
  EXPECT_FALSE(CanClick(kTeleport));
  AskHint();
  // The picture of the room works as the teleport button does. It leads to the yard itself, not
  // into zz_well, and closes the zone left open in the shed.
  Enter("spr_int_dialog_hint");
  EXPECT_EQ(status().room, "rm_yard");
  EXPECT_EQ(status().zone, "");
  EXPECT_FALSE(IsSpent());
}

TEST_F(HintTest, LeadsTowardsARoomNotYetReachedThroughTheWayIn) {
  WriteAsset("assets/pictures/miniback_loft.xml", R"(<pictures>
      <picture path="assets/levels/fixture/rm_loft/miniback">
        <svg viewBox="-171 0 1366 768"><part name="plank_wall"/></svg></picture></pictures>)");
  AddRoom("rm_loft", R"xml(<obj name="rm_loft"><obj name="grm_loft_cellar" pos="500 400"
      rect="160 200" press="common_impl.GotoRoomMDown(loft_cellar)"
      release="common_impl.GotoRoomMUp(loft_cellar, rm_cellar)"/></obj>)xml");
  AddRoom("rm_cellar", R"(<obj name="rm_cellar"><obj name="obj_cellar_lamp" pos="300 300"
      rect="100 100"/></obj>)");
  WriteAsset("assets/interface/maps/fixture.xml", R"(<scene><obj name="obj_int_map_back_fixture">
    <map_room room="yard" pos="200 350"><svg><rect x="-60" y="-50" width="120" height="100"/></svg></map_room>
    <map_room room="shed" pos="400 350"><svg><rect x="-60" y="-50" width="120" height="100"/></svg></map_room>
    <map_room room="loft" pos="600 350"><svg><rect x="-60" y="-50" width="120" height="100"/></svg></map_room>
    <map_room room="cellar" pos="800 350"><svg><rect x="-60" y="-50" width="120" height="100"/></svg></map_room>
  </obj></scene>)");
  EditTables([](ChapterTables& game) {
    // An opened room can be offered by the teleport window. The cellar's entry keeps its defaults,
    // so it counts as not yet open, and the hint falls back on the loft, whose gate leads there.
    game.map_rooms["rm_loft"].opened = true;
    game.map_rooms["rm_cellar"];
  });
  AddFirstEvent("clk_lamp", ClickRecord("rm_cellar", "obj_cellar_lamp"));
  StartIn("rm_yard", {"get_key"});

  AskHint();
  EXPECT_EQ(Obj("spr_int_dialog_hint").picture(), "assets/levels/fixture/rm_loft/miniback")
      << "the cellar is not yet open on the map: the window offers the room before it";
  Enter(kTeleport);
  ASSERT_EQ(status().room, "rm_loft");

  Wait(0.5);  // the window fades out
  AskHint();
  Shot("hint_way_in");
  EXPECT_TRUE(CometIsOn("rm_loft", "grm_loft_cellar"));
  EXPECT_FALSE(CanClick(kTeleport));
  EXPECT_FALSE(IsSpent()) << "the way there is free";
  Enter("grm_loft_cellar");
  ASSERT_EQ(status().room, "rm_cellar");

  AskHint();
  EXPECT_TRUE(CometIsOn("rm_cellar", "obj_cellar_lamp"));
  EXPECT_TRUE(IsSpent());
}

// Checks that a target outside the visible part of a zone is reached by scrolling first. The zone
// shows a window of 512 by 512 on a larger back, with obj_rail_near in view at the start and
// obj_rail_far in view after the scroll.
class ScrollHintTest : public HintTest {
 protected:
  // `objects` holds the back, and one place in view at each end.
  void ExpectScrollsOutAndBack(std::string_view objects, std::string_view out,
                               std::string_view back) {
    AddRoom("rm_pier", Name(R"(<obj name="rm_pier"/>
      <obj name="zz_rail" crop="512 512" rect="512 512">
        <obj name="obj_rail_background">{}</obj>
      </obj>)",
                            objects));
    AddFirstEvent("clk_rail", ClickRecord("rm_pier", "obj_rail_far", "zz_rail"));
    StartIn("rm_pier");
    // The record has no gate and the room holds none, so the zone is opened directly.
    level().zones.GotoSubRoom("zz_rail");
    Settle();

    const std::string button = Name("{}{}", kScrollButtonPrefix, out);
    AskHint();
    Shot(Name("hint_scroll_{}", out));
    EXPECT_TRUE(IsCircled(button));
    EXPECT_FALSE(IsSpent());
    Enter(button);
    AskHint();
    EXPECT_TRUE(CometIsOn("zz_rail", "obj_rail_far"));

    Recharge();
    // Changes the record in the running level. The zone now stands at its far end, so the near
    // place is out of view and the hint has to circle the button for the way back.
    level().game.hint["clk_rail"].use_place = "obj_rail_near";
    AskHint();
    EXPECT_TRUE(IsCircled(Name("{}{}", kScrollButtonPrefix, back)));
  }
};

// The back is 1024 wide around x 256, so it spans -256 to 768 while the window shows -256 to 256.
// The near place at -100 is in view and the far one at 600 is not. A scroll by 512 to the left
// brings the far one to 88 and takes the near one to -612.
TEST_F(ScrollHintTest, ScrollsAWideZoneBeforePointing) {
  ExpectScrollsOutAndBack(R"(
    <spr name="spr_rail_back" shape="rect" tint="wood" size="1024 512" pos="256 0"/>
    <obj name="obj_rail_near" pos="-100 0"/> <obj name="obj_rail_far" pos="600 0"/>)",
                          "right", "left");
}

// The back spans -512 to 256 in height and the window shows -256 to 256, so the far place at -400
// lies above it. A scroll by 256 brings it to -144 and moves the near one from 100 to 356, out of
// view.
TEST_F(ScrollHintTest, ScrollsATallZoneBeforePointing) {
  ExpectScrollsOutAndBack(R"(
    <spr name="spr_rail_back" shape="rect" tint="wood" size="512 768" pos="0 -128"/>
    <obj name="obj_rail_near" pos="0 100"/> <obj name="obj_rail_far" pos="0 -400"/>)",
                          "top", "down");
}

TEST_F(HintTest, LeadsIntoAComplexItemAndOutAgain) {
  AddRoom("rm_attic", R"x(
    <obj name="rm_attic"/>
    <spr name="inv_radio" icon="key" release="common_impl.ShowComplexItem(radio)"/>
    <surface name="inv_complex_radio"><obj name="obj_complex_radio_dial" pos="80 40"/></surface>)x");
  // For an item's close-up the record's room is kComplexItemRoom, the zone is the close-up and the
  // gate is the item in the inventory.
  AddFirstEvent("clk_dial", ClickRecord(kComplexItemRoom, "obj_complex_radio_dial",
                                        "inv_complex_radio", "inv_radio"));
  StartIn("rm_shed");
  level().items.InventoryComplexItemAdd("inv_radio");
  AskHint();
  // While the close-up is shut, the hint points at the item that opens it, and this costs nothing.
  EXPECT_TRUE(Obj("pfx_hint_inv_radio"));
  EXPECT_EQ(Obj("fx_hint_place_rm_shed").y(), 722);
  EXPECT_FALSE(Obj("fx_hint_place_rm_shed_2"));
  EXPECT_FALSE(IsSpent());

  Click("inv_radio");
  AskHint();
  EXPECT_TRUE(CometIsOn(kComplexItemRoom, "obj_complex_radio_dial"));

  Recharge();
  // With the dial done, the next event is the key in the yard. The hint closes the close-up by
  // itself and offers the teleport.
  state().played().records["clk_dial"].done = true;
  AskHint();
  EXPECT_TRUE(CanClick(kTeleport)) << "the key lies in the yard";
  EXPECT_EQ(level().interface.GetCurrentComplexInv(), "");

  Enter(kTeleport);
  // In the yard the open close-up stands before the key, so the hint circles its close button
  // instead of pointing at the key.
  Click("inv_radio");
  AskHint();
  EXPECT_TRUE(IsCircled("btn_int_complex_inv_impl_close"));
}

// The smallest scene a hint can be asked in: it supplies the required completion step and leaves
// it empty.
class PairScene : public HoScene {
 public:
  explicit PairScene(Level& level) : HoScene(level, "ho_box") {}
  void HoComplete() override {}
};

class SceneHintTest : public HintTest {
 protected:
  void SetUp() override {
    // The eight objects stand 100 apart from x 100 to 800, so a comet on one cannot pass for a
    // comet on another.
    AddRoom<PairScene>("ho_box", R"(<obj name="ho_box">
      <repeat each="spr_comb_1 spr_comb_2 spr_soap_1 spr_soap_2 obj_a obj_b obj_c obj_d"
              pos="100 200" step="100 0"><obj name="$item"/></repeat></obj>)");
    AddEvents({"win_box", "clk_lid"});
    StartChapter();
    level().rooms.GotoRoom("ho_box");
    Settle();
  }

  PairScene& scene() { return *level().Find<PairScene>(); }
  // Expects one effect per half of a pair, the second in a slot of its own. An empty name means
  // that this half must show no effect. The charge is refilled first because a hint in the scene
  // spends it even with nothing to show.
  void ExpectHint(std::string_view first, std::string_view second) {
    Recharge();
    AskHint();
    for (const auto& [slot, target] :
         {std::pair{"ho_box", first}, {"ho_box_double_hint", second}}) {
      EXPECT_TRUE(target.empty() ? !Obj(Name("fx_hint_place_{}", slot)) : CometIsOn(slot, target))
          << slot << " " << target;
    }
    EXPECT_TRUE(IsSpent());
  }
};

TEST_F(SceneHintTest, FallsBackOnTheScenesOwnEventsAndAlwaysCounts) {
  ExpectHint("", "");
  EXPECT_TRUE(scene().record().is_hint);

  scene().ho_hint_progress_names = {"clk_lid"};
  // The reference is to the entry in the level's tables, so the two lines below change what the
  // hint reads. As a use, the event shows its item in the second slot.
  HintRecord& lid = level().game.hint["clk_lid"] = ClickRecord("rm_yard", "obj_a", "ho_box");
  lid.type = HintRecord::Type::kUse;
  lid.inv_obj = "spr_soap_1";
  ExpectHint("obj_a", "spr_soap_1");
}

TEST_F(SceneHintTest, ShowsAPlainPairThatCanBeFormed) {
  // Each half of a pair lists its object first and then what hides it; here nothing is hidden.
  scene().double_hint = {{{{"spr_comb_1"}, {"obj_a"}}}, {{{"spr_soap_1"}, {"obj_b"}}}};
  // The comb pair comes first, but obj_a no longer takes input, so that pair cannot be formed.
  // Four rounds give a wrong choice several chances to show.
  Obj("obj_a").SetInput(false);
  for (int round = 0; round < 4; ++round) ExpectHint("spr_soap_1", "obj_b");
  Obj("spr_soap_1").Delete();
  ExpectHint("", "");

  // With obj_a named here the comb pair counts again, though obj_a still takes no input, and its
  // other half is shown alone.
  scene().changed_name = {{"obj_a", ""}};
  ExpectHint("spr_comb_1", "");
}

TEST_F(SceneHintTest, ShowsWhatHidesAPair) {
  scene().double_hint = {{{{"spr_comb_1", "obj_a"}, {"spr_comb_2", "obj_b"}}},
                         {{{"spr_soap_1", "obj_c"}, {"spr_soap_2", "obj_d"}}}};
  scene().changed_name.emplace();
  // With the four halves out of reach the hint turns to what hides them, and shows the covers of
  // the first pair.
  for (const char* half : {"spr_comb_1", "spr_comb_2", "spr_soap_1", "spr_soap_2"}) {
    Obj(half).SetInput(false);
  }
  ExpectHint("obj_a", "obj_b");
  Obj("spr_comb_2").SetInput(true);
  ExpectHint("obj_a", "spr_comb_2");
  // Both soaps can now be taken, so their pair wins over the earlier comb pair, which still has
  // one half hidden.
  Obj("spr_soap_1").SetInput(true);
  Obj("spr_soap_2").SetInput(true);
  ExpectHint("spr_soap_1", "spr_soap_2");
  // Naming spr_comb_2 makes the comb pair win again over the free soap pair, with the cover of its
  // other half shown alone.
  scene().changed_name->front() = "spr_comb_2";
  ExpectHint("obj_a", "");
}

// Checks the hint in the attic's panel. The plan must be filled in before ExpectHintOnWhatIsLeft
// enters the scene.
class PanelHintTest : public AtticTest {
 protected:
  // Of the key and the comb.
  void ExpectHintOnWhatIsLeft(std::string_view shot) {
    Enter();
    // With the key found, the comb is the one thing left, so the hint has a single right answer.
    Find({"key"});
    Click(kHint);
    Wait(1.1);
    Shot(shot);
    const Vec2 off =
        Obj("fx_hint_place_ho_attic").AbsolutePos() - Obj("spr_attic_comb").AbsolutePos();
    EXPECT_LT(std::abs(off.x) + std::abs(off.y), 0.01);
    EXPECT_TRUE(record().is_hint);
    EXPECT_GT(level().interface.ButtonHintGetTime(), 0);
  }
};

TEST_F(PanelHintTest, PointsAtAWordsObject) {
  plan_.word_stages = {Words(Things(2))};
  ExpectHintOnWhatIsLeft("hint_word");
}

TEST_F(PanelHintTest, PointsAtAPicturesObject) {
  plan_.pictures = Things(2);
  ExpectHintOnWhatIsLeft("hint_picture");
}

}  // namespace
}  // namespace wh
