/*
 * Gives story tests a location of their own, described by markup and a function, in place of a
 * full chapter. The start methods register the room, name it as current in the profile and start
 * the chapter; the level then calls the stage's Declare(), which hands its place to the test's
 * function.
 */
#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "game/fixture_level.h"
#include "story/location.h"

namespace wh {

// Starts the fixture chapter in a location, "rm_stage", whose objects and story the test gives.
class StoryTest : public FixtureLevelTest {
 protected:
  using Story = std::function<void(Place&)>;

  // StartChapter() comes last because the events, the room and the profile must be set up before
  // it.
  void StartStage(
      std::string_view objects, Story story = [](Place&) {}) {
    AddEvents({"opn_stage"});
    StartAfter({"opn_stage"});
    AddRoom<Stage>("rm_stage", Name(R"(<obj name="rm_stage">{}</obj>)", objects), story);
    profile_.played().common.currentroom = "rm_stage";
    StartChapter();
  }

  // The same, with zones: `zones` are top-level objects of the scene file, beside the stage.
  using AddZone = std::function<Place&(const std::string& name)>;
  using ZonedStory = std::function<void(Place& stage, const AddZone& add_zone)>;
  void StartZonedStage(std::string_view objects, std::string_view zones, ZonedStory story) {
    AddEvents({"opn_stage"});
    StartAfter({"opn_stage"});
    // The empty Story() makes Declare() skip the plain story and run only the zoned one.
    AddRoom<Stage>("rm_stage", Name(R"(<obj name="rm_stage">{}</obj>{})", objects, zones), Story(),
                   std::move(story));
    profile_.played().common.currentroom = "rm_stage";
    StartChapter();
  }

  // Needs a started stage, since the result of Find() is used without a check.
  Cmn& cmn() { return level().Find<Stage>("rm_stage")->cmn(); }
  bool IsDone(std::string_view event) { return cmn().IsEventDone(event); }

 private:
  class Stage : public Location {
   public:
    Stage(Level& level, Story story, ZonedStory zoned = {})
        : Location(level, kFixtureLevel, "rm_stage"),
          story_(std::move(story)),
          zoned_(std::move(zoned)) {}

    using Location::cmn;

   private:
    void Declare() override {
      if (story_) story_(here());
      // The function passed here is a temporary that ends with the call, so a story may keep the
      // places it returns but not the function.
      if (zoned_)
        zoned_(here(), [this](const std::string& name) -> Place& { return AddZone(name); });
    }

    Story story_;
    ZonedStory zoned_;
  };
};

}  // namespace wh
