#pragma once

#include <gtest/gtest.h>

#include "desktop/desktop.h"
#include "desktop/screenshot.h"
#include "support/temp_folder.h"

namespace wh {

// A headless screen of 200 x 100 pixels, with a frame begun that has one pixel to a field unit.
class CanvasTest : public testing::Test {
 protected:
  static constexpr Rect kView{0, 0, 200, 100};
  static constexpr Rect kWhole{0, 0, 1, 1};

  explicit CanvasTest(LargeDrawings large_drawings = LargeDrawings::kAwait)
      : desktop_({.headless = true,
                  .window_size = WindowSize{200, 100},
                  .large_drawings = large_drawings}) {
    graphics_.BeginFrame(kView);
  }

  void Draw(Texture& texture, Rect to, const Paint& paint = {}, Rect part = kWhole) {
    graphics_.DrawPicture(texture, part, Transform().Apply(to), paint);
  }

  // Ends the frame and begins another.
  Screenshot Finish() {
    const std::string file = folder_.PathOf("frame.png");
    EXPECT_TRUE(graphics_.SaveFrame(file));
    graphics_.EndFrame();
    graphics_.BeginFrame(kView);
    return Screenshot(file);
  }

  TempFolder folder_;
  Desktop desktop_;
  Graphics& graphics_ = desktop_.platform().graphics;
};

}  // namespace wh
