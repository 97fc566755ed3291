/*
 * Builds the entries that the phone panel lists as tests, each a name with a callback. Most
 * examples just write a line to the log, while the others reach the port, the phone's dialogs or
 * the scene. The placement entries ask the phone bridge for a named placement and log its
 * callback. The callbacks hold this object, so it must outlive the lists made from them.
 */
#include "cheater/phone/device_tests.h"

#include "engine/services/phone_bridge.h"
#include "game/port/port.h"

namespace wh::cheater {
namespace {

constexpr std::string_view kTestPictures[] = {
    "assets/marketing/id_1_test/1", "assets/marketing/templates/id_1_test/1",
    "id_1_test/assets/marketing/id_1_test/1", "assets/marketing/id_1_test/promo_1/1"};
constexpr double kTestMarkLayer = 999;

// A placement to request; the argument stays empty for those that take none.
struct PlacementTest {
  std::string_view name;
  std::string_view argument = {};
};
constexpr PlacementTest kPlacementTests[] = {
    {"test_placement"},  {"complete_hour1"},  {"complete_hour2"},
    {"complete_hour3"},  {"complete_hour4"},  {"unlock_new_location", "test_room"},
    {"start_game", "1"}, {"after_outro_std"}, {"after_outro_ext"}};

}  // namespace

// The entries that would hand out rewards change nothing: the developer keys do that.
DeviceTests::Entries DeviceTests::Examples(const PhoneVariant& variant) {
  const PhoneList::Entry test_func = Logging("testFunc", "public.testFunc() is run");
  const PhoneList::Entry back{"AndroidBack", [this] { level_.port.AndroidBackPressed(); }};
  // Variants that are not later get these three entries and none of those below.
  if (!variant.is_later) return {test_func, back, Logging("getAllAchivements")};
  return {test_func,
          back,
          Logging("getAllCollect"),
          Logging("getAllCollectWithoutFirst"),
          Logging("getAllAch"),
          Logging("getAllAchWithoutFirst"),
          Logging("getAllPuzzlesWithoutFirst", "!!!You get all Puzzles without first!"),
          Logging("getAllPuzzles", "!!!You get all Puzzles!"),
          {"signIn", [this] { SignIn(); }},
          {"get_in_log_all_progress_port", {}},  // no chapter lists its events by room
          Logging("count ho win 4"),
          {"test_mark", [this] { TestMark(); }}};
}

DeviceTests::Entries DeviceTests::PlacementTests() const {
  Entries entries;
  for (const PlacementTest& test : kPlacementTests) {
    const std::string name(test.name);
    // The callback owns a copy of the name, since the local string ends with this pass of the
    // loop. The argument is a view of a literal, which lasts for the whole run.
    entries.push_back({name, [=, this] { RequestPlacement(name, test.argument); }});
  }
  return entries;
}

PhoneList::Entry DeviceTests::Logging(std::string name, std::string line) const {
  // The fallback has to copy the name before the next statement moves it away.
  if (line.empty()) line = name;
  return {std::move(name), [this, line] { engine().log().Line(line); }};
}

void DeviceTests::SignIn() const {
  engine().log().Line("signIn");
  engine().phone().ShowDialog("signin");
}

void DeviceTests::TestMark() {
  engine().log().Line("test_mark");
  engine().log().Write("id:{}", ++counter_test_mark_);
  const Object mark = Obj("spr_test_mark");
  // The sprite is created on the first press and reused by later ones.
  if (!mark) {
    level_.scene
        .Create(Kind::kSprite, mark.name(),
                {.pos = kFieldCentre, .layer = kTestMarkLayer, .input = false})
        .AttachTo(kApplicationRoot);
  }
  // Presses 1 to 4 show pictures 0 to 3 of the table; from the fifth on, the count is still logged
  // but the last picture stays.
  if (counter_test_mark_ <= std::size(kTestPictures)) {
    mark.SetPicture(kTestPictures[counter_test_mark_ - 1]);
  }
}

void DeviceTests::RequestPlacement(const std::string& placement, std::string_view argument) const {
  if (Placements* placements = engine().phone().placements()) {
    const auto done = [=, this] { engine().log().Write("marketing callback {}", placement); };
    placements->Request(placement, done, argument);
  }
}

}  // namespace wh::cheater
