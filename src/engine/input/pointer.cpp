#include "engine/input/pointer.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/input/hit_map.h"
#include "engine/input/keyboard.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/services/screen.h"

namespace wh {
namespace {

// A press that wanders less than this is still a click.
constexpr double kDragThreshold = 4;

void Fire(const Node* node, Trigger trigger) {
  if (node) Run(node->props.handler(trigger));
}

bool Responds(const Node& node) {
  constexpr Trigger kTriggers[] = {Trigger::kPress, Trigger::kRelease, Trigger::kEnter,
                                   Trigger::kLeave, Trigger::kDragEnter};
  return node.props.draggable || std::ranges::any_of(kTriggers, [&](Trigger trigger) {
           return node.props.handler(trigger) != nullptr;
         });
}

}  // namespace

struct Pointer::Drag {
  NodeRef node;
  Vec2 grab;           // from the pointer to the object, in the field
  Vec2 home;           // its local position before the drag
  uint64_t moves = 0;  // the node's count when the pointer last placed it
  NodeRef over;
  // Its drag handler has put it somewhere, which stands until the pointer moves again.
  bool steered = false;
};

// What the hit test last looked at, which a resting pointer need not look at again.
struct Pointer::Looked {
  uint64_t arrangement = 0;
  Vec2 pos;
  const Node* dragged = nullptr;

  friend bool operator==(const Looked&, const Looked&) = default;
};

struct Pointer::State {
  Vec2 pos = kFieldCentre;
  Vec2 pressed_at;
  bool has_moved = false;  // until then nobody knows where the pointer is
  bool down = false;
  bool clicking = false;  // the button is down, and no drag has come of it
  NodeRef hovered;
  NodeRef pressed;
  Drag drag;
  std::vector<Callback> release_waiters;
  std::optional<Looked> looked;
};

Pointer::Pointer(Engine& engine) : engine_(engine), state_(std::make_unique<State>()) {}

Pointer::~Pointer() = default;

void Pointer::Move(Vec2 pos) {
  state_->pos = pos;
  state_->has_moved = true;
  Node* pressed = state_->pressed.get();
  if (pressed && pressed->props.draggable &&
      (pos - state_->pressed_at).Length() >= kDragThreshold &&
      engine_.scene()[pressed->name].TakesInput()) {
    BeginDrag(*pressed, pressed->ToField().origin - state_->pressed_at);
  }
  MoveDragged();
  NoticeWhatIsUnder();
}

void Pointer::Press() {
  state_->down = true;
  if (DraggedNode()) return;
  state_->clicking = true;
  NoticeWhatIsUnder();

  Node* node = NodeAt(state_->pos);
  state_->pressed = node;
  state_->pressed_at = state_->pos;
  if (node && node->kind == Kind::kTextEdit) engine_.keyboard().SetFocus(node->name);
  Fire(node, Trigger::kPress);
}

void Pointer::Release() {
  if (!std::exchange(state_->down, false)) return;
  state_->pressed = {};
  const auto waiters = std::exchange(state_->release_waiters, {});
  if (std::exchange(state_->clicking, false)) {
    Fire(NodeAt(state_->pos), Trigger::kRelease);
  } else {
    StopDrag();
  }
  for (const Callback& waiter : waiters) Run(waiter);
}

Vec2 Pointer::pos() const { return state_->pos; }

bool Pointer::is_down() const { return state_->down; }

void Pointer::WaitForRelease(Callback callback) {
  state_->release_waiters.push_back(std::move(callback));
}

const std::string& Pointer::dragged() const {
  static const std::string kNothing;
  const Node* node = DraggedNode();
  return node ? node->name : kNothing;
}

void Pointer::StartDrag(std::string_view name) {
  Node* node = engine_.scene().Find(name);
  if (node && node != DraggedNode()) BeginDrag(*node, {});
}

void Pointer::StopDrag() {
  if (!DraggedNode()) return;
  KeepOnPointer();
  Drag drag = std::exchange(state_->drag, {});
  drag.moves = drag.node.get()->moves;
  Fire(drag.node.get(), Trigger::kDrop);
  LetGo(drag);
}

bool Pointer::IsDroppedOn(std::string_view item, std::string_view target,
                          std::string_view scope) const {
  Scene& scene = engine_.scene();
  for (const Node* node = scene.Find(target); node; node = node->parent()) {
    if (!node->props.input || !node->props.visible || !node->props.active) return false;
    if (node->name == scope) return scene[item].Overlaps(target);
  }
  return false;
}

std::string Pointer::ObjectAt(Vec2 pos) const {
  const Node* node = NodeAt(pos);
  return node ? node->name : std::string();
}

std::optional<Vec2> Pointer::FindPointOn(std::string_view name) const {
  const Node* object = engine_.scene().Find(name);
  if (!object) return std::nullopt;
  const HitMap map(engine_.scene(), engine_.screen().view(), DraggedNode());
  std::vector<const HitMap::Shape*> shapes;
  for (const auto& shape : map.shapes()) {
    if (shape.node->IsInside(*object)) shapes.push_back(&shape);
  }
  // Clicks do not bubble, so a descendant that merely swallows them is the last resort.
  std::stable_partition(shapes.begin(), shapes.end(), [&](auto* shape) {
    return shape->node == object || Responds(*shape->node);
  });
  for (const auto* shape : shapes) {
    if (const auto point = map.FreePointOn(*shape)) return point;
  }
  return std::nullopt;
}

std::vector<Pointer::Target> Pointer::Targets() const {
  const HitMap map(engine_.scene(), engine_.screen().view(), DraggedNode());
  std::vector<Target> targets;
  for (const auto& shape : map.shapes()) {
    if (!Responds(*shape.node)) continue;
    if (const auto point = map.FreePointOn(shape)) targets.push_back({shape.node->name, *point});
  }
  return targets;
}

void Pointer::Step() {
  KeepOnPointer();
  if (state_->has_moved && state_->looked != LookingNow()) NoticeWhatIsUnder();
}

void Pointer::Clear() {
  if (Node* node = DraggedNode()) node->held = false;
  *state_ = {.pos = state_->pos, .has_moved = state_->has_moved};
}

Node* Pointer::DraggedNode() const { return state_->drag.node.get(); }

Node* Pointer::NodeAt(Vec2 pos) const {
  return HitMap::TopmostAt(engine_.scene(), pos, DraggedNode());
}

Pointer::Looked Pointer::LookingNow() const {
  return {engine_.scene().arrangement(), state_->pos, DraggedNode()};
}

void Pointer::NoticeWhatIsUnder() {
  // Handlers that the answer sets off may change it again, which the next step then notices.
  state_->looked = LookingNow();
  const NodeRef under = NodeAt(state_->pos);
  if (DraggedNode()) {
    // Hovering rests during a drag, so that nothing on the way changes the cursor.
    if (std::exchange(state_->drag.over, under).get() != under.get()) {
      Fire(under.get(), Trigger::kDragEnter);
    }
  } else if (state_->hovered.get() != under.get()) {
    Fire(std::exchange(state_->hovered, {}).get(), Trigger::kLeave);
    // Leaving may have changed what is here.
    state_->looked = LookingNow();
    state_->hovered = NodeAt(state_->pos);
    Fire(state_->hovered.get(), Trigger::kEnter);
  }
}

void Pointer::BeginDrag(Node& node, Vec2 grab) {
  // A drag that is handed on to another object ends without a drop.
  LetGo(std::exchange(state_->drag, {}));
  state_->clicking = false;
  state_->pressed = {};
  state_->drag = {&node, grab, node.props.pos};
  KeepOnPointer();
  state_->drag.over = NodeAt(state_->pos);
  Fire(&node, Trigger::kDragStart);
}

void Pointer::MoveDragged() {
  Drag& drag = state_->drag;
  const NodeRef moved = drag.node;
  drag.steered = false;
  KeepOnPointer();
  Fire(moved.get(), Trigger::kDrag);
  if (const Node* node = moved.get(); node && node == DraggedNode()) {
    drag.steered = node->moves != drag.moves;
  }
}

void Pointer::KeepOnPointer() {
  Node* node = DraggedNode();
  if (!node) return;
  node->held = true;
  if (state_->drag.steered) return;
  node->SetFieldPos(state_->pos + state_->drag.grab);
  state_->drag.moves = node->moves;
}

void Pointer::LetGo(const Drag& drag) {
  Node* node = drag.node.get();
  if (!node) return;
  if (node == DraggedNode()) {  // its drop handler has taken it up again
    state_->drag.home = drag.home;
    return;
  }
  node->held = false;
  if (!drag.steered && node->moves == drag.moves && node->props.pos != drag.home) {
    node->props.pos = drag.home;
    node->Rearranged();
  }
}

}  // namespace wh
