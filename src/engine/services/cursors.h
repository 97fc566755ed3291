#pragma once

#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace wh {

class Engine;

// The cursor shapes, numbered from 0 in the order they are loaded in each level.
class Cursors {
 public:
  explicit Cursors(Engine& engine) : engine_(engine) {}

  // `picture` may be empty. `system` shows instead when the player prefers the system's cursor.
  int Load(std::string picture, SystemCursor system);
  void Set(int number);
  int current() const { return current_; }

  // Shows the current cursor again, after the setting has changed.
  void Refresh();
  void Clear();

 private:
  struct Shape {
    std::string picture;
    SystemCursor system;
  };

  Engine& engine_;
  std::vector<Shape> shapes_;
  int current_ = 0;
};

}  // namespace wh
