// The built-in palette, parts, templates and sounds, as the sampler scenes use them.

#include <gmock/gmock.h>

#include "app/folders.h"
#include "engine/content/scene_files.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"
#include "engine/services/sound.h"
#include "support/engine_test.h"

namespace wh {
namespace {

using testing::EndsWith;
using testing::IsEmpty;

class DrawingKitTest : public EngineTest {
 protected:
  // Set before a test body first calls engine(), with the fixtures folder beside the executable as
  // the second place given.
  DrawingKitTest() {
    options_.asset_folders = FindAssetFolders(ExecutableFolder(), ExecutableFolder() + "/fixtures");
  }

  // For "town" this loads "assets/sampler/town" and hangs its object "sampler_town" under the
  // level root.
  void Show(std::string_view sample) {
    engine().scene_files().Load(Name("assets/sampler/{}", sample));
    Obj(Name("sampler_{}", sample)).AttachTo(kLevelRoot);
  }
};

// The samples pile up under one root, so the empty log at the end covers loading, a while of
// running and one draw of them all together.
TEST_F(DrawingKitTest, EverySampleDrawsWithoutComplaint) {
  for (const char* sample :
       {"town", "interior", "nightmare", "riverside", "close_ups", "effects", "dialog"}) {
    Show(sample);
  }
  Wait(1);
  engine().Draw();
  EXPECT_THAT(log_, IsEmpty());
}

TEST_F(DrawingKitTest, OverlayBlocksTheWideScreenButNotTheControls) {
  Show("dialog");
  const Pointer& pointer = engine().pointer();
  // The negative x lies left of the origin, so the overlay has to reach beyond it.
  EXPECT_EQ(pointer.ObjectAt({-170, 1}), "sampler_overlay");
  EXPECT_EQ(pointer.ObjectAt({1194, 767}), "sampler_overlay");
  EXPECT_EQ(pointer.ObjectAt({397, 562}), "sampler_accept");
  // Track and handle are probed at the same height, 66 units apart, to tell one from the other.
  EXPECT_EQ(pointer.ObjectAt({718, 299}), "sampler_track");
  EXPECT_EQ(pointer.ObjectAt({652, 299}), "sampler_handle");
}

TEST_F(DrawingKitTest, SoundsPlayTheCueThatFitsThem) {
  // The first name contains "use" as the windchime's does, yet must give "wrong"; the two "env"
  // names share a folder and differ in cue.
  const std::pair<const char*, const char*> kCases[] = {
      {"common/audio/aud_game_use_stuff_wrong", "wrong"},
      {"common/audio/aud_game_ho_win_1", "win"},
      {"common/audio/aud_game_take_stuff", "take"},
      {"level4/audio/sfx/aud_use_windchime", "mechanism"},
      {"level1/audio/env/aud_rm_neartown_env", "wind"},
      {"level1/audio/env/aud_rm_monsterhouse_env", "drone"},
      {"menu/rm_menu/audio/aud_main_theme_mus", "theme"},
  };
  for (const auto& [path, cue] : kCases) {
    engine().sound().Play(Name("assets/levels/{}", path), SoundKind::kEffect);
    // Must be an ASSERT, as the next line reads the first element. The clear below keeps the count
    // at one for each case.
    ASSERT_EQ(fake_.mixer.played.size(), 1u) << path;
    EXPECT_THAT(fake_.mixer.played[0].file, EndsWith(Name("/{}.wav", cue))) << path;
    fake_.mixer.played.clear();
  }
  // A voice line without a recording stays silent, and its name is not reported as unknown.
  engine().sound().Play("assets/levels/level1/audio/voc/aud_maya_1_voc", SoundKind::kVoice);
  EXPECT_THAT(fake_.mixer.played, IsEmpty());
  EXPECT_THAT(UnknownNamesSeen(), IsEmpty());
}

}  // namespace
}  // namespace wh
