// Resume anywhere: after each action of a chapter's walkthrough, a game that is closed and
// continued must look like the one that went on, and its hint must lead on.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/messages.h"
#include "game/core/module.h"
#include "game/core/object_names.h"
#include "game/interface/interface.h"
#include "game/interface/messages.h"
#include "game/mechanics/hint_effects.h"
#include "game/mechanics/hint_rules.h"
#include "game/mechanics/hint_search.h"
#include "levels/chapter_test.h"
#include "levels/chapters.h"

namespace wh {
namespace {

constexpr char kTutorialButton[] = "obj_int_tutorial_buttons_left";
constexpr char kRewardButton[] = "obj_int_dialog_ho_button";
constexpr char kSkipButton[] = "int_button_skip";
constexpr char kMapCloseButton[] = "obj_int_map_impl_close";
constexpr char kHintButton[] = "int_button_hint";
constexpr char kHintTeleport[] = "obj_int_dialog_hint_teleport";

// Where a continued game is meant to differ. It always starts in the room's own view, after any
// talk, flashback or reward that was showing, and an emptied zone cannot be opened again. A map,
// board, note or scrolled view is put away too, and takes one more tap.
struct PutAway {
  const char* while_in_reach;
  const char* comes_back_by;
};
constexpr PutAway kPutAway[] = {
    {kMapCloseButton, "int_button_map"},
    {"obj_storeroom_button_15", "gmg_storeroom_mosaic"},
    {"spr_filecabinet_switch_4", "gmg_filecabinet_radiowave"},
    {"obj_displays_figurines_12", "gmg_displays_figurines"},
    {"obj_newspapermachine_note", "spr_newspapermachine_paper_1"},
    {"grm_thousandarmedstatue_left", "grm_thousandarmedstatue_right"},
    {"obj_filecabinet_note_1", "spr_filecabinet_case_small_2"},
    {"obj_memorial_note", "spr_memorial_note_small"},
    {"obj_vuvidusdesk_note_1", "spr_vuvidusdesk_note_small"},
    {"obj_workdesk_note", "spr_workdesk_small_note_2"},
    {"obj_militarycar_note", "obj_militarycar_note_small"},
    // The last slider to be set stays movable until the radio is tuned.
    {"spr_garage_slider_8", "gmg_garage_radio"},
    // The suitcase's lock, open when the jimmy is placed, waits behind its gate after a load.
    {"spr_pavement_button_1", "gmg_pavement_jimmy"},
    // The console shows its first camera after a load: the second is one press on, the third one
    // press back. Their own pictures take clicks only while they are on screen and not found.
    {"spr_cctv_bicycle", "obj_cctv_control_2"},
    {"spr_cctv_hat", "obj_cctv_control_1"},
    // The cube shows its first side after a load; the second side is told by what waits on it,
    // its own finds or the two objects that its placings uncover. One turn shows it.
    {"spr_cube_bridge", "spr_cube_button_turn"},
    {"spr_cube_semafor", "spr_cube_button_turn"},
    {"spr_cube_police", "spr_cube_button_turn"},
    // Chapter 3: the tent safe's tiles come back behind their lock, as when the zone is left.
    {"spr_lvl3safe_button_5", "gmg_lvl3safe_safe"},
    // And the second safe's picture behind its lid.
    {"spr_lvl3safe2_button_1", "gmg_lvl3safe2_box"},
    // A level start opens the suitcases of the pairs' scene closed: each open one is a tap away.
    {"obj_insidesuitcases_case_1_open", "obj_insidesuitcases_case_1_closed"},
    {"obj_insidesuitcases_case_2_open", "obj_insidesuitcases_case_2_closed"},
    {"obj_insidesuitcases_case_3_open", "obj_insidesuitcases_case_3_closed"},
    {"obj_insidesuitcases_case_4_open", "obj_insidesuitcases_case_4_closed"},
    {"obj_insidesuitcases_case_5_open", "obj_insidesuitcases_case_5_closed"},
    {"obj_insidesuitcases_case_6_open", "obj_insidesuitcases_case_6_closed"},
};

// Parts of names of what comes and goes with time, or with the scrolling of the bar.
constexpr std::string_view kPassing[] = {"_crow_touch", "int_blackbartext", "int_inventory",
                                         "spr_int_achiev_", "spr_int_bonus"};

// In a zone whose puzzle keeps a beat of its own, what the beat may change while a continued game
// puts its board back: the radio marks a slider set, and lets it go, only when its turn comes
// round, and the last one ends the tuning and its frame's buttons.
struct Beating {
  const char* zone;
  std::string_view part;
};
constexpr Beating kBeating[] = {{"zz_garage", "spr_garage_slider_"},
                                {"zz_garage", "click obj_int_button_"}};

// What a load may add in a zone, where its scene rules replay in their own order. The camp's box:
// with both badges in, the army sign's end step reveals the second puzzle part, which live play
// shows only with the lunch box, when the locket came second.
struct MayAdd {
  const char* zone;
  const char* fact;
};
constexpr MayAdd kMayAdd[] = {{"zz_abandonedsupply", "click spr_abandonedsupply_puzzlepart2"}};

// Actions after which the game is closed only once the walkthrough's waits that follow have
// passed. A pair of the suitcases' scene counts when its flight lands, as the rules say: a game
// closed in mid-flight loses the pair.
constexpr std::string_view kClosedAfterWaits[] = {"tap spr_insidesuitcases_"};

// While one of these is in reach, the room is not.
constexpr const char* kCovers[] = {kTutorialButton, kRewardButton, "dialog_common_button_right",
                                   // Maya's call over the radio, which a load does not replay
                                   "obj_character_dialog_continue",
                                   // the promotion that the bench's push button shows once
                                   "but_dialog_promoqav_button_close"};

// The dark back of a note, which fades with the note.
constexpr char kNoteBack[] = "spr_common_note_back";

// Each test continues from every so-manieth action.
constexpr int kShards = 6;

// What the player has before them.
struct View {
  std::string room;
  std::string zone;
  std::string close_up;
  std::set<std::string> facts;  // the objective, the items, the map and what can be clicked
};

struct Checkpoint {
  std::string after;                         // the script's line
  std::map<std::string, std::string> files;  // the data folder, had the game been closed
  std::optional<View> view;                  // of the game that went on
};

std::vector<std::string> Without(const std::set<std::string>& all,
                                 const std::set<std::string>& some) {
  std::vector<std::string> rest;
  std::ranges::set_difference(all, some, std::back_inserter(rest));
  return rest;
}

class ResumeTest : public ChapterTest,
                   public testing::WithParamInterface<std::tuple<TestedChapter, int>> {
 protected:
  ResumeTest() : ChapterTest(chapter().name, chapter().fill_story_order) {}

  static const TestedChapter& chapter() { return std::get<TestedChapter>(GetParam()); }

  // From where the chapter before it left the game, if there is one.
  std::vector<Checkpoint> PlayWalkthrough() {
    auto straight_in = std::exchange(catalogue_, std::nullopt);
    if (const TempFolder* start = DataAtStartOf(chapter())) CopyFiles(*start, data_);
    std::istringstream script(ReadWholeFile(WalkthroughOf(chapter())));
    std::vector<Checkpoint> checkpoints;
    int actions = 0;
    int number = 0;
    Launch();
    bool closes_after_waits = false;
    for (std::string line; std::getline(script, line);) {
      if (closes_after_waits && !line.starts_with("wait ")) {
        checkpoints.back().files = FilesOnClosing();
        closes_after_waits = false;
      }
      const bool is_action = line.starts_with("tap ") || line.starts_with("put ");
      // The game that went on is looked at before the player's next move of any kind.
      // A press starts a traced stroke.
      const bool is_move = is_action || line.starts_with("drag ") || line.starts_with("click ") ||
                           line == "press" || line.starts_with("press ");
      // A talk on its way out still covers the room, and what it leaves held out (a photo, a
      // code number) is what the player sees before the next tap takes it.
      if (is_move && !checkpoints.empty() && !checkpoints.back().view) WhileTalkEnds();
      if (is_move && !checkpoints.empty() && !checkpoints.back().view && !IsCovered()) {
        // A note that is being put away still covers the room, and the next tap waits for it.
        while (Obj(kNoteBack).IsAnimating(Prop::kAlpha)) Wait(0.1);
        for (Checkpoint& checkpoint : checkpoints) {
          if (!checkpoint.view) checkpoint.view = Look();
        }
      }
      Do(line);
      ++number;
      if (is_action && status().level == chapter().name &&
          actions++ % kShards == std::get<int>(GetParam())) {
        closes_after_waits = std::ranges::any_of(
            kClosedAfterWaits, [&](std::string_view part) { return line.starts_with(part); });
        checkpoints.push_back(
            {Name("line {}: {}", number, line),
             closes_after_waits ? decltype(Checkpoint::files){} : FilesOnClosing(),
             {}});
      }
    }
    if (closes_after_waits) checkpoints.back().files = FilesOnClosing();
    // A script that ends on an action is looked at once that action has played out.
    if (!checkpoints.empty() && !checkpoints.back().view) {
      WhileTalkEnds();
      Settle();
      for (Checkpoint& checkpoint : checkpoints) {
        if (!checkpoint.view) checkpoint.view = Look();
      }
    }
    Close();
    catalogue_ = std::move(straight_in);
    return checkpoints;
  }

  void ContinueFrom(const Checkpoint& checkpoint) {
    for (const std::string& file : data_.Files()) data_.Remove(file);
    for (const auto& [file, content] : checkpoint.files) data_.Write(file, content);
    log_.clear();
    Launch();
    Settle();
  }

  void ExpectSameAs(const View& expected) {
    if (status().room != expected.room) Do("wait 2\nsettle");  // a won scene is on its way out
    AnswerTutorials();
    ASSERT_EQ(status().room, expected.room);
    if (!expected.zone.empty() && status().zone.empty()) {
      const std::string gate =
          Name("gzz_{}_{}", GetObjectName(expected.room), GetObjectName(expected.zone));
      // A search's last find leaves its prize waiting in the zone; a load hands it over and
      // empties the zone, whose gate goes. What was held is held still.
      if (!Obj(gate)) return ExpectEmptiedZone(expected);
      Tap(gate);
    }
    if (!expected.close_up.empty()) Tap("inv_" + GetObjectName(GetObjectName(expected.close_up)));
    std::vector<std::string> ways_back;  // each taken once, though more than one thing needs it
    for (const auto& [shown, way_back] : kPutAway) {
      if (expected.facts.contains(Name("click {}", shown)) &&
          std::ranges::count(ways_back, way_back) == 0) {
        ways_back.push_back(way_back);
      }
    }
    for (const std::string& way_back : ways_back) Tap(way_back);
    // The game that went on was not kept waiting for its buttons to slide in.
    Wait(1);
    View view = Look();
    const auto is_beating = [&](const std::string& fact) {
      return std::ranges::any_of(kBeating, [&](const Beating& beating) {
        return expected.zone == beating.zone && fact.find(beating.part) != std::string::npos;
      });
    };
    std::set<std::string> expected_facts = expected.facts;
    std::erase_if(expected_facts, is_beating);
    std::erase_if(view.facts, is_beating);
    EXPECT_THAT(Without(expected_facts, view.facts), testing::IsEmpty()) << "is lost";
    std::erase_if(view.facts, [](auto& fact) { return fact.starts_with("click obj_int_button_"); });
    std::erase_if(view.facts, [&](const std::string& fact) {
      return std::ranges::any_of(kMayAdd, [&](const MayAdd& may_add) {
        return expected.zone == may_add.zone && fact == may_add.fact;
      });
    });
    EXPECT_THAT(Without(view.facts, expected_facts), testing::IsEmpty()) << "is new";
  }

  void ExpectEmptiedZone(const View& expected) {
    Wait(1);
    const View view = Look();
    const auto items = [](const std::set<std::string>& facts) {
      std::set<std::string> items;
      std::ranges::copy_if(facts, std::inserter(items, items.end()),
                           [](auto& fact) { return fact.starts_with("item "); });
      return items;
    };
    EXPECT_THAT(Without(items(expected.facts), items(view.facts)), testing::IsEmpty())
        << "is lost from the emptied zone " << expected.zone;
  }

  void ExpectHintLeadsOn() {
    if (CanClick(kMapCloseButton)) Tap(kMapCloseButton);
    // The chapter's last talk was under way: the continued game plays the chapter's end, and there
    // is nothing left to hint.
    if (const auto* chapter = level().Find<LevelModule>(); chapter && !chapter->in_progress) return;
    if (status().room.starts_with("ho_")) return ExpectHintInScene();
    const std::string event = HintedEvent();
    SCOPED_TRACE("the hint names " + event);
    ASSERT_NE(event, "");
    const std::string room = level().game.hint.at(event).room;
    ASSERT_NO_FATAL_FAILURE(FollowTheHintTowards(room));
    // A way into a room that this build lacks is as far as the hint can lead.
    if (std::ranges::count(level().game.planned_rooms, room) > 0) return;
    GoToPlaceOf(event);
    AnswerTutorials();
    if (status().room.starts_with("ho_")) return ExpectHintInScene();
    const HintRecord hint = level().game.hint.at(event);
    if (!event.starts_with("win_")) {
      // Pointing puts away a note that hides the thing.
      level().hint_effects.HintShowPlace(hint.get_obj);
      if (hint.type == HintRecord::Type::kUse) return Play({event});
      return ClickWhereTheHintPoints(event);
    }
    // A puzzle offers its skip in the hint's stead, or else the hint points at its next move.
    if (hint.use_place.empty() || CanClick(kSkipButton)) return Until(kSkipButton);
    UntilReached(hint.use_place);
  }

 private:
  void Tap(const std::string& name) {
    Do("tap " + name);
    AnswerTutorials();
  }

  // Until the event is done: a note or a photo takes a second click once it is open, where its
  // hint points then, and a note of pages one click on each, while the hint points on at it. A
  // search under way comes first: the hint leads through its finds and what its win lays out
  // before the thing it names.
  void ClickWhereTheHintPoints(const std::string& event) {
    constexpr int kMostClicks = 10;
    const auto is_done = [&] { return status().level != chapter().name || IsDone(event); };
    for (int clicks = 0; clicks < kMostClicks && !is_done(); ++clicks) {
      const HintRecord& hint = level().game.hint.at(event);
      const std::string place = hint.type == HintRecord::Type::kGet ? hint.get_obj : hint.use_place;
      Click(UntilReached(place));
      Settle();
    }
    EXPECT_TRUE(is_done()) << "the hint's clicks do not lead on";
  }

  // The hint shows the place of what it names, and the player clicks there: on the thing or a part
  // of it, or on an area laid over a picture or marker that takes no click. Waits, as `until`
  // does, and gives where to click: that point, or else the thing itself wherever it takes one.
  std::string UntilReached(const std::string& place) {
    constexpr int kPatience = 60 * 60;  // frames
    for (int frame = 0; frame < kPatience; ++frame, Wait(1.0 / 60)) {
      if (!Obj(place)) continue;
      const Vec2 point = Obj(place).AbsolutePos();
      const std::string reached = engine().pointer().ObjectAt(point);
      const auto is_reached = [&](const Pointer::Target& target) { return target.name == reached; };
      const bool responds =
          !reached.empty() && std::ranges::any_of(engine().pointer().Targets(), is_reached);
      if (responds && Obj(reached).IsInside(place)) return Name("{} {}", point.x, point.y);
      if (CanClick(place)) return place;
      if (responds) return Name("{} {}", point.x, point.y);
    }
    ADD_FAILURE() << "nothing at the place of " << place << " takes a click";
    return place;
  }

  void AnswerTutorials() {
    while (CanClick(kTutorialButton)) Do(Name("tap {}", kTutorialButton));
  }

  bool IsTalking() { return Obj("obj_character_dialog_buttons").IsInside(status().room); }

  void WhileTalkEnds() {
    constexpr int kPatience = 5 * 60;  // frames
    const auto is_ending = [&] {
      return IsTalking() && !CanClick("spr_character_dialog_continue") &&
             !CanClick("obj_character_dialog_continue") && !CanClick("spr_character_dialog_skip");
    };
    if (!is_ending()) return;
    for (int frame = 0; frame < kPatience && is_ending(); ++frame) Wait(1.0 / 60);
    // What it leaves comes into reach as a continued game's does.
    Do("settle");
    Wait(1);
  }

  bool IsCovered() {
    const bool is_talking = IsTalking();
    return is_talking || std::ranges::any_of(kCovers, [this](auto name) { return CanClick(name); });
  }

  std::map<std::string, std::string> FilesOnClosing() {
    engine().bus().Send(ApplicationClosing{});
    std::map<std::string, std::string> files;
    for (const std::string& file : data_.Files()) files[file] = data_.Read(file);
    return files;
  }

  View Look() {
    View view{status().room, status().zone, level().interface.GetCurrentComplexInv(), {}};
    view.facts.insert(Name("objective {}", state().global_task_first));
    for (const std::string& item : status().inventory) {
      view.facts.insert(Name("item {}{}", item, LookOf(Obj(item))));
    }
    for (const auto& [room, on_map] : level().game.map_rooms) {
      const auto found = state().collect_found.find(room);
      view.facts.insert(Name("map {}: opened {}, blocked {}, {} tasks, {} finds", room,
                             on_map.opened, on_map.blocked, on_map.tasks_left,
                             found == state().collect_found.end() ? 0 : found->second));
    }
    // The objective card hides what lies under it for its few seconds, which a reload may
    // not match: what is there counts, whether the card is in or not.
    const Object card = Obj("spr_int_global_task_card");
    if (card) card.SetInput(false);
    const std::vector<Pointer::Target> targets = engine().pointer().Targets();
    if (card) card.SetInput(true);
    int unnamed = 0;
    for (const Pointer::Target& target : targets) {
      const auto is_in_name = [&](auto part) {
        return target.name.find(part) != std::string::npos;
      };
      if (Holds(target.name) || std::ranges::any_of(kPassing, is_in_name)) continue;
      // Things without a name of their own are told by their number only.
      if (target.name.starts_with("#")) {
        ++unnamed;
        continue;
      }
      view.facts.insert("click " + target.name);
    }
    if (unnamed > 0) view.facts.insert(Name("click {} things without a name", unnamed));
    return view;
  }

  // An item's star and its count of parts.
  std::string LookOf(const Object& item) {
    std::string look;
    for (const std::string& child : item.children()) {
      const Object part = Obj(child);
      if (part.kind() == Kind::kText) look += " " + part.ShownText();
      if (child.ends_with("_star_light") && part.alpha() > 0) look += " lit";
      look += LookOf(part);
    }
    return look;
  }

  // The nearest place with something to do has the word, as with the button.
  std::string HintedEvent() {
    for (const std::string& place :
         {level().interface.GetCurrentComplexInv(), status().zone, status().room}) {
      std::string event = place.empty() ? "" : level().hints.FindCurrentHintPlace(place);
      if (!event.empty()) return event;
    }
    return NextStoryEvent(level().game, [this](auto event) { return IsDone(std::string(event)); });
  }

  // A room not yet reached: the hint's window takes the player only to a room already reached,
  // and on the way the hint points at the gate that leads on.
  void FollowTheHintTowards(const std::string& room) {
    constexpr int kMostSteps = 4;
    for (int step = 0; step < kMostSteps && !CanReach(room); ++step) {
      Do("wait 3\nkey 72");  // the last effect ends, and the button is ready
      Tap(kHintButton);
      Wait(1.1);
      if (CanClick(kHintTeleport)) {
        // The window shows the room's miniature, "assets/levels/<chapter>/<room>/miniback".
        const std::string offered =
            std::filesystem::path(Obj("spr_int_dialog_hint").picture()).parent_path().filename();
        ASSERT_TRUE(CanReach(offered)) << "the hint offers " << offered;
        Tap(kHintTeleport);
        continue;
      }
      const std::string way = WayThatTheHintPointsAt();
      ASSERT_NE(way, "") << "the hint shows no way towards " << room;
      Tap(way);
    }
    ASSERT_TRUE(CanReach(room)) << "the hint does not lead to " << room;
  }

  // A gate of the room on screen, or the open zone's close button, where the hint's effect lies.
  std::string WayThatTheHintPointsAt() {
    std::vector<std::string> ways = {kZoneCloseButton};
    for (const std::string& room : level().game.room_names) {
      ways.push_back(Name("grm_{}_{}", GetObjectName(status().room), GetObjectName(room)));
    }
    const std::string slot = status().zone.empty() ? status().room : status().zone;
    for (const std::string& effect :
         {Name("fx_hint_place_{}", slot), Name("fx_hint_place_{}_2", kZoneCloseButton)}) {
      if (!Obj(effect)) continue;
      for (const std::string& way : ways) {
        const Vec2 off = Obj(effect).AbsolutePos() - Obj(way).AbsolutePos();
        if (Obj(way) && std::abs(off.x) + std::abs(off.y) < 1) return way;
      }
    }
    return {};
  }

  // By the map or, the first time, through a gate of this room.
  bool CanReach(const std::string& room) {
    const auto on_map = level().game.map_rooms.find(room);
    if (on_map == level().game.map_rooms.end()) return true;
    if (on_map->second.opened) return !on_map->second.blocked;
    return Obj(Name("grm_{}_{}", GetObjectName(status().room), GetObjectName(room))).input();
  }

  void ExpectHintInScene() {
    bool has_pointed = false;
    const Subscription pointing =
        engine().bus().Subscribe<Command_Effect_ShowHoHint>([&] { has_pointed = true; });
    Tap("int_button_hint");
    EXPECT_TRUE(has_pointed || Obj("obj_hint_place_" + status().room)) << "the hint shows nothing";
  }
};

TEST_P(ResumeTest, AfterEveryActionTheGameIsAsItWasAndTheHintLeadsOn) {
  const std::vector<Checkpoint> checkpoints = PlayWalkthrough();
  ASSERT_FALSE(checkpoints.empty());
  for (const Checkpoint& checkpoint : checkpoints) {
    SCOPED_TRACE("closed after " + checkpoint.after);
    ContinueFrom(checkpoint);
    ExpectSameAs(checkpoint.view.value());
    ExpectHintLeadsOn();
    Kill();
  }
}

std::vector<TestedChapter> ResumedChapters() {
  std::vector<TestedChapter> chapters;
  std::ranges::copy_if(TestedChapters(), std::back_inserter(chapters), &TestedChapter::is_resumed);
  return chapters;
}

INSTANTIATE_TEST_SUITE_P(Chapters, ResumeTest,
                         testing::Combine(testing::ValuesIn(ResumedChapters()),
                                          testing::Range(0, kShards)),
                         [](const auto& shard) {
                           return Name("{}_{}", std::get<0>(shard.param).name,
                                       std::get<1>(shard.param));
                         });

}  // namespace
}  // namespace wh
