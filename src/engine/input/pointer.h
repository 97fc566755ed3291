#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/geometry.h"

namespace wh {

class Engine;
class Node;

// The mouse or finger: hit testing, hovering, clicking and dragging. Positions are in the field.
class Pointer {
 public:
  struct Target {
    std::string name;
    Vec2 pos;
  };

  explicit Pointer(Engine& engine);
  ~Pointer();

  // Raw input, delivered at once. The game injects through Engine::Inject instead.
  void Move(Vec2 pos);
  void Press();
  void Release();

  Vec2 pos() const;
  bool is_down() const;
  // Runs once, after the next release and that release's own handler.
  void WaitForRelease(Callback callback);

  // Empty when nothing is dragged.
  const std::string& dragged() const;
  // Puts the object on the pointer as if the player had begun to drag it. Another object's
  // drag ends without a drop. With the button up, the drag lasts until the next release.
  void StartDrag(std::string_view name);
  // Ends a drag and delivers its drop.
  void StopDrag();
  // The drop test: `item` overlaps `target`, which lies in `scope` and takes input there.
  bool IsDroppedOn(std::string_view item, std::string_view target, std::string_view scope) const;

  // The object that a click here would reach, or empty.
  std::string ObjectAt(Vec2 pos) const;
  // A point on screen where a click reaches the object or one of its descendants.
  std::optional<Vec2> FindPointOn(std::string_view name) const;
  // Every object with a pointer handler, or that can be dragged, that is in reach now.
  std::vector<Target> Targets() const;

  // Keeps a dragged object on the pointer, and notices what has moved under a resting one.
  void Step();
  void Clear();

 private:
  struct Drag;
  struct Looked;
  struct State;

  Node* DraggedNode() const;
  Node* NodeAt(Vec2 pos) const;
  Looked LookingNow() const;
  void NoticeWhatIsUnder();

  void BeginDrag(Node& node, Vec2 grab);
  void MoveDragged();
  void KeepOnPointer();
  // Puts the object of a finished drag back, unless the game has put it somewhere.
  void LetGo(const Drag& drag);

  Engine& engine_;
  std::unique_ptr<State> state_;
};

}  // namespace wh
