/*
 * Starts a chapter at a chosen point and plays it by its own hint records. The constructor,
 * MarkDone and SkipTo fill a profile in memory; StartIn saves it during one launch, and the next
 * launch reads it and goes through the replaced menu module into the chapter. Play then brings
 * about one event after another, using GoToPlaceOf to reach each place. Changes made to the
 * profile after StartIn need StartOverIn, which saves it again.
 */
#include "levels/chapter_test.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/services/profiles.h"
#include "game/core/level_loader.h"
#include "game/core/object_names.h"
#include "game/core/rooms.h"
#include "game/interface/interface.h"
#include "levels/catalogue.h"

namespace wh {
namespace {

// Goes straight on into the chapter, as the main menu's play button would.
class StraightIn : public LevelModule {
 public:
  StraightIn(Level& level, std::string chapter)
      : LevelModule(level, kMenuLevel), chapter_(std::move(chapter)) {}

  void Start(const std::string& param) override {
    // Without a ready profile the menu stays, which gives StartIn's first launch the time to add
    // and save one. A start with a parameter stays in the menu too.
    if (param.empty() && engine().profiles().status() == Profiles::Status::kReady) {
      level_.loader.LevelSwitch(chapter_);
    }
  }

 private:
  std::string chapter_;
};

}  // namespace

ChapterTest::ChapterTest(std::string chapter, FillOrder fill_order) : chapter_(std::move(chapter)) {
  catalogue_ = GameCatalogue();
  catalogue_->Add<StraightIn>(LevelPath(kMenuLevel), chapter_);
  fill_order(tables_);
  profile_.played().common.chapter = chapter_;
  profile_.lvl1_tutor_skip = true;
  // Reads the names that fill_order has just put into the tables; before that call the loop would
  // find no tutorial to mark.
  for (const std::string& event : tables_.progress_names) {
    if (event.starts_with("tutor_")) MarkDone({event});
  }
}

void ChapterTest::StandIn(const std::string& room, const std::string& back) {
  catalogue_->Add<Room>(RoomPath(chapter_, room), room);
  const std::string way_back =
      back.empty() ? "" : Name(R"(<exit_gate in="{}" to="{}"/>)", GetObjectName(room), back);
  // The backdrop runs from x = -171 to 1195, which is a middle part 1024 wide with 171 more on
  // either side.
  stand_ins_.Write(
      Name("levels/{}/{}/mod_{}.xml", chapter_, room, GetObjectName(room)),
      Name(R"(<scene><obj name="{}"><backdrop><svg viewBox="-171 0 1366 768">)"
           R"(<rect x="-171" width="1366" height="768" fill="night"/></svg></backdrop>)"
           R"({}</obj></scene>)",
           room, way_back));
  if (std::ranges::count(extra_assets_, stand_ins_.path()) == 0) {
    extra_assets_.insert(extra_assets_.begin(), stand_ins_.path());
  }
}

void ChapterTest::SkipTo(std::string_view event) {
  const auto& order = tables_.progress_names;
  const auto next = std::ranges::find(order, event);
  ASSERT_NE(next, order.end()) << event;
  // The end is left out: with events a, b, c in order, skipping to b marks only a, and b is still
  // to be played.
  MarkDone({order.begin(), next});
}

void ChapterTest::MarkDone(const std::vector<std::string>& events, bool done) {
  for (const std::string& event : events) profile_.played().records[event].done = done;
}

void ChapterTest::StartIn(const std::string& room, std::string_view then) {
  profile_.played().common.currentroom = room;
  Launch();
  Profiles& profiles = engine().profiles();
  ASSERT_TRUE(profiles.Add("Tester") && profiles.Select("Tester"));
  ASSERT_TRUE(profiles.Save(ToJson(profile_)));
  // The running game loaded its state before the save above, so it takes another launch to play
  // from the new profile.
  Kill();
  Launch();
  Do(then);
}

// Needs an earlier StartIn, since it selects the profile without adding it. What was played in
// between is overwritten by the profile in memory.
void ChapterTest::StartOverIn(const std::string& room, std::string_view then) {
  profile_.played().common.currentroom = room;
  Kill();
  Launch();
  Profiles& profiles = engine().profiles();
  ASSERT_TRUE(profiles.Select("Tester"));
  ASSERT_TRUE(profiles.Save(ToJson(profile_)));
  Kill();
  Launch();
  Do(then);
}

// Writes no profile, unlike StartOverIn, so changes made to the one in memory have no effect here.
void ChapterTest::Resume() {
  Relaunch();
  Settle();
}

void ChapterTest::Play(const std::vector<std::string>& events) {
  for (const std::string& event : events) {
    SCOPED_TRACE(event);
    // A chapter's last event ends its level.
    const auto is_done = [&] { return status().level != chapter_ || IsDone(event); };
    GoToPlaceOf(event);
    // A copy of the record as it stands before the event is played; the lambda below looks it up
    // again because the place it points at can move.
    const HintRecord hint = level().game.hint.at(event);
    if (hint.type == HintRecord::Type::kUse) {
      Apply(hint.inv_obj, hint.use_place);
    } else {
      // A note or a photo takes a second click, where its hint points once it is open.
      const auto pointed_at = [&] {
        const HintRecord& now = level().game.hint.at(event);
        return now.type == HintRecord::Type::kGet ? now.get_obj : now.use_place;
      };
      // Ends when the event is done or the hint still points at what was just clicked, so a click
      // without effect cannot repeat forever and the assertion below reports it. For a note, the
      // first click opens it, the hint moves on, and the second click goes to the new place.
      for (std::string clicked; !is_done() && clicked != pointed_at(); Settle()) {
        clicked = pointed_at();
        Click(clicked);
      }
    }
    ASSERT_TRUE(is_done());
  }
}

void ChapterTest::GoToPlaceOf(const std::string& event) {
  const HintRecord hint = level().game.hint.at(event);
  const std::string close_up = level().interface.GetCurrentComplexInv();
  // The place may be a zone, the room itself or an item's close-up, and being in it already means
  // nothing has to be opened.
  if (!hint.zz.empty() &&
      (hint.zz == status().zone || hint.zz == status().room || hint.zz == close_up)) {
    return;
  }
  // Whatever is still open is not the place wanted, so it is closed before the room changes.
  if (!close_up.empty()) Do("click btn_int_complex_inv_impl_close\nsettle");
  if (!status().zone.empty()) CloseZone();
  // A hint inside an item's close-up has kComplexItemRoom for its room, which is no place to walk
  // to; the tap on its gate at the end opens it.
  if (hint.room != kComplexItemRoom && hint.room != status().room) {
    level().rooms.GotoRoom(hint.room);
    Settle();
  }
  // A room may send the player on by itself, as the square does into the nightmare.
  if (!hint.zz.empty() && hint.zz == status().room) return;
  if (!hint.zz.empty()) Do(Name("tap {}", hint.zz_gate));
}

void ChapterTest::PlayOnTheBonusTrack() {
  // The shared set-up wrote into the story's track; the bonus chapter keeps its own.
  const TrackProgress written = profile_.played();
  // played() follows currentprogress, so the order matters: this line empties the story's track,
  // and the same call after the switch fills the bonus one. The story's track is then marked as
  // won.
  profile_.played() = {};
  profile_.currentprogress = Track::kExt;
  profile_.played() = written;
  TrackProgress& story = profile_.track(Track::kStd);
  story.common.chapter = "level3";
  story.common.gamestart = story.common.gamewin = true;
  profile_.gamewin_dialog = true;
}

void ChapterTest::Apply(const std::string& item, std::string_view target) {
  Do(Name("put {} on {}", item, target));
}

void ChapterTest::CloseZone() { Do("tap obj_int_frame_subroom_button"); }

void ChapterTest::PressReset() {
  Do("until obj_int_button_reset\nclick obj_int_button_reset\nsettle");
}

void ChapterTest::SkipPuzzle() {
  Do("wait 125\nclick int_button_skip\nsettle\nclick dialog_common_button_left\nwait 1\nsettle");
}

std::vector<Vec2> ChapterTest::PointsOn(const std::string& thing, double reach) {
  const Object drawn = Obj(thing);
  EXPECT_TRUE(drawn) << thing;
  const Vec2 scale = drawn.AbsoluteScale();
  // A mirrored object has a negative scale, hence abs: a width of 200 at scale -0.5 gives a half
  // width of 50.
  const Vec2 half{drawn.DrawnSize().x * std::abs(scale.x) / 2,
                  drawn.DrawnSize().y * std::abs(scale.y) / 2};
  std::vector<Vec2> points;
  for (const Vec2 at : {Vec2{0, 0}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}, Vec2{0, 1},
                        Vec2{-0.5, -0.5}, Vec2{0.5, -0.5}, Vec2{-0.5, 0.5}, Vec2{0.5, 0.5}}) {
    // With a half width of 50 and a reach of 0.8, the side points lie 40 from the middle and the
    // diagonal ones 20 across.
    points.push_back(drawn.AbsolutePos() + Vec2{half.x * at.x * reach, half.y * at.y * reach});
  }
  return points;
}

// Climbs from the object hit through its parents to the nearest gate, so a hit on a gate's child
// counts for the gate. Empty when there is no gate on the way up.
std::string ChapterTest::GateAt(Vec2 point) {
  std::string reached = engine().pointer().ObjectAt(point);
  while (!reached.empty() && !reached.starts_with("gzz_")) reached = Obj(reached).parent();
  return reached;
}

void ChapterTest::ExpectOpensWhereverClicked(const std::string& thing, const std::string& zone,
                                             double reach) {
  for (const Vec2 point : PointsOn(thing, reach)) {
    SCOPED_TRACE(Name("{} at {},{}", thing, point.x, point.y));
    Do(Name("click {} {}\nsettle", point.x, point.y));
    EXPECT_EQ(status().zone, zone);
    // Closes whichever zone has opened, even a wrong one, so that the next point is clicked from
    // the room again.
    if (!status().zone.empty()) CloseZone();
  }
}

bool ChapterTest::IsDone(const std::string& event) { return state().played().records[event].done; }

bool ChapterTest::Holds(std::string_view item) {
  return std::ranges::count(status().inventory, item) > 0;
}

}  // namespace wh
