#pragma once

#include <memory>

namespace wh {

class Engine;

// Draws the scene tree. It keeps the particles of the effects that are on show, so one painter
// should serve for the whole run.
class Painter {
 public:
  explicit Painter(Engine& engine);
  ~Painter();

  // Between Graphics::BeginFrame and EndFrame.
  void Draw();

 private:
  class Frame;
  struct Memory;

  Engine& engine_;
  std::unique_ptr<Memory> memory_;
};

}  // namespace wh
