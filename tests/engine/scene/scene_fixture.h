/*
 * Gives scene tests short ways to create attached objects and to record callbacks. Note returns a
 * callback that appends its text to calls_, so tests can compare which ones ran and in what order.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace wh {

// Builds objects in the level, and notes which callbacks ran.
class SceneFixture : public EngineTest {
 protected:
  Scene& scene() { return engine().scene(); }

  Object Add(Kind kind, std::string name, Properties properties = {},
             std::string_view parent = kLevelRoot) {
    return scene().Create(kind, std::move(name), std::move(properties)).AttachTo(parent);
  }
  Object Box(std::string name, Properties properties = {}, std::string_view parent = kLevelRoot) {
    return Add(Kind::kContainer, std::move(name), std::move(properties), parent);
  }

  Callback Note(std::string what) {
    // The callback holds the fixture's address and must not outlive it.
    return [this, what = std::move(what)] { calls_.push_back(what); };
  }

  std::vector<std::string> calls_;
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is at " << arg.x << ", " << arg.y;
  // Allows for rounding in the transforms.
  return (arg - Vec2{x, y}).Length() < 1e-6;
}

}  // namespace wh
