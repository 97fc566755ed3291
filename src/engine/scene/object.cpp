// An object's place, look, switches and text. What takes time is in object_motion.cpp.

#include "engine/scene/object.h"

#include <type_traits>
#include <utility>

#include "engine/base/unknown_names.h"
#include "engine/content/pictures.h"
#include "engine/content/strings.h"
#include "engine/draw/text_layout.h"
#include "engine/engine.h"
#include "engine/scene/clips.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/scene/timeline.h"

namespace wh {
namespace {

// Walks the subtree, parent first. A video drops its source unless it is playing, a particle
// system is passed over, and any other node with a picture has it released. The props stay as they
// are, so the picture's name is kept.
void ReleaseSubtree(Pictures& pictures, Node& node) {
  if (node.kind == Kind::kVideo) {
    if (!node.props.playing) node.video.reset();
  } else if (node.kind != Kind::kParticles && !node.props.picture.empty()) {
    pictures.Release(node.props.picture);
  }
  for (Node* child : node.children()) ReleaseSubtree(pictures, *child);
}

}  // namespace

Node* Object::Find() const { return scene_->Find(name_); }

Node* Object::FindToWrite() const { return optional_ ? Find() : scene_->FindOrRecord(name_); }

const Properties& Object::props() const {
  // Static, so the returned reference stays valid when there is no node to refer to. An alpha of 0
  // may thus be real or mean a missing object; Exists() tells which.
  static const Properties kMissing{.scale = {0, 0},
                                   .alpha = 0,
                                   .color = {0, 0, 0},
                                   .input = false,
                                   .visible = false,
                                   .active = false};
  const Node* node = Find();
  return node ? node->props : kMissing;
}

template <typename T>
Object::Self Object::Set(T Properties::*field, T value) const {
  if (Node* node = FindToWrite()) {
    // Colours, blending and dragging leave every shape where it is.
    bool looks_only = std::is_same_v<T, Color> || std::is_same_v<T, Blend>;
    // Member pointers to different types cannot be compared, so the test against `draggable` may
    // be compiled for bool fields alone.
    if constexpr (std::is_same_v<T, bool>)
      looks_only = looks_only || field == &Properties::draggable;
    // Compared before the move below overwrites the field, so that writing an equal value counts
    // no rearrangement.
    if (!looks_only && !(node->props.*field == value)) node->Rearranged();
    node->props.*field = std::move(value);
  }
  return *this;
}

// Counts a rearrangement and drops the layout before the caller writes, since an edit may change
// the text's size. The pointer reaches into the node, so use it at once and do not keep it across
// a callback.
Text* Object::EditText() const {
  Node* node = FindToWrite();
  if (!node) return nullptr;
  node->Rearranged();
  node->text_layout.reset();
  return &node->props.text;
}

Object::Self Object::SetTextSource(Text::Source source, std::string_view value,
                                   std::vector<std::string> args) const {
  if (Text* text = EditText()) {
    text->source = source;
    text->value = value;
    text->args = std::move(args);
  }
  return *this;
}

bool Object::Exists() const { return Find() != nullptr; }

Object Object::IfPresent() const {
  // A copy, because the flag belongs to the handle and not to the node: other handles of the same
  // name go on recording.
  Object copy = *this;
  copy.optional_ = true;
  return copy;
}

Kind Object::kind() const {
  const Node* node = Find();
  return node ? node->kind : Kind::kContainer;
}

std::string Object::parent() const {
  const Node* node = Find();
  return node && node->parent() ? node->parent()->name : "";
}

std::vector<std::string> Object::children() const {
  std::vector<std::string> names;
  if (const Node* node = Find()) {
    for (const Node* child : node->children()) names.push_back(child->name);
  }
  return names;
}

bool Object::IsInside(std::string_view ancestor) const {
  const Node* node = Find();
  const Node* above = scene_->Find(ancestor);
  return node && above && node->IsInside(*above);
}

Object::Self Object::AttachTo(std::string_view parent) const {
  Node* node = FindToWrite();
  Node* above = optional_ ? scene_->Find(parent) : scene_->FindOrRecord(parent);
  if (!node || !above || node == &scene_->root()) return *this;
  // IsInside counts the node itself, so this turns down attaching an object to itself as well as
  // to a descendant. Either would close a loop of parents, and climbs such as ToField would never
  // end.
  if (above->IsInside(*node)) {
    scene_->engine_.log().Write("cannot attach {} to {}, which lies inside it", name_, parent);
    return *this;
  }
  // Taken before the parent changes, as ToField climbs the old chain. A held node then gets the
  // local position that gives the same field position under the new parent; any other keeps its
  // local values and may jump on the screen.
  const Vec2 place = node->ToField().origin;
  node->SetParent(above);
  if (node->held) node->SetFieldPos(place);
  return *this;
}

Object::Self Object::Detach() const {
  if (Node* node = FindToWrite()) {
    // Without a parent the local position is the field position, so a held node takes over its
    // field origin while the old chain still stands. Scale and angle stay local.
    if (node->held) node->props.pos = node->ToField().origin;
    node->SetParent(nullptr);  // which counts as a rearrangement
  }
  return *this;
}

void Object::Delete() const {
  if (Node* node = FindToWrite()) scene_->Delete(*node);
}

Object Object::Clone(std::string name) const {
  const Node* node = FindToWrite();
  // With no source nothing is created, and the handle returned just carries the name that was
  // asked for.
  return node ? scene_->Create(node->kind, std::move(name), node->props) : (*scene_)[name];
}

std::optional<Properties> Object::Snapshot() const {
  const Node* node = Find();
  return node ? std::optional(node->props) : std::nullopt;
}

Object::Self Object::Restore(const Properties& properties) const {
  Node* node = FindToWrite();
  if (!node) return *this;
  // The old set is kept because the steps below depend on what differs: another picture or other
  // clips drop the caches, a new position counts as a move, and a new clip, frame or time cancels
  // an end not yet reported.
  const Properties old = std::exchange(node->props, properties);
  const Properties& now = node->props;
  node->ForgetClip();
  node->Rearranged();

  // The layer is already written by the exchange, so this call only makes the parent sort its
  // children again.
  node->SetLayer(now.layer);
  node->text_layout.reset();
  if (now.picture != old.picture || now.clips != old.clips) node->DropCaches();
  if (now.pos != old.pos) ++node->moves;

  scene_->CheckClip(*node);
  const bool wound = now.clip != old.clip || now.frame != old.frame || now.time != old.time;
  if (wound) node->end_due = false;
  if (wound || now.playing) PoseClip(*scene_, *node);
  // Only the step from stopped to playing goes to the timeline; a node that was playing already is
  // not started again.
  if (now.playing && !old.playing) scene_->timeline_->StartPlaying(*node);
  return *this;
}

Vec2 Object::pos() const { return props().pos; }
Vec2 Object::scale() const { return props().scale; }
double Object::angle() const { return props().angle; }
double Object::layer() const { return props().layer; }

Object::Self Object::SetPos(Vec2 pos) const {
  if (Node* node = FindToWrite()) {
    if (node->props.pos != pos) node->Rearranged();
    node->props.pos = pos;
    ++node->moves;
    node->held = false;
  }
  return *this;
}

Object::Self Object::SetX(double x) const { return SetPos({x, y()}); }
Object::Self Object::SetY(double y) const { return SetPos({x(), y}); }
Object::Self Object::SetScale(Vec2 scale) const { return Set(&Properties::scale, scale); }
Object::Self Object::SetAngle(double angle) const { return Set(&Properties::angle, angle); }

Object::Self Object::SetLayer(double layer) const {
  if (Node* node = FindToWrite()) node->SetLayer(layer);
  return *this;
}

Transform Object::ToField() const {
  const Node* node = Find();
  return node ? node->ToField() : Transform{};
}

Vec2 Object::AbsolutePos() const { return ToField().origin; }

Vec2 Object::AbsoluteScale() const {
  const Node* node = Find();
  if (!node) return {};
  Vec2 scale{1, 1};
  // Multiplies the components alone and takes no account of the angles between: a scale of (2, 1)
  // inside one of (3, 3) gives (6, 3), however either is turned.
  for (; node; node = node->parent()) {
    scale = {scale.x * node->props.scale.x, scale.y * node->props.scale.y};
  }
  return scale;
}

double Object::AbsoluteAngle() const {
  double angle = 0;
  for (const Node* node = Find(); node; node = node->parent()) {
    // What lies in a mirrored object turns the other way.
    const bool mirrored = node->props.scale.x * node->props.scale.y < 0;
    // Climbs from the object, folding in one ancestor after another. A child at 30 in a parent at
    // 10 gives 40, but if the parent's scale is (-1, 1) it gives 10 - 30 = -20. Two negative
    // factors have a positive product and leave the sign alone.
    angle = node->props.angle + (mirrored ? -angle : angle);
  }
  return angle;
}

Object::Self Object::SetAbsolutePos(Vec2 pos) const {
  if (Node* node = FindToWrite()) {
    node->SetFieldPos(pos);
    ++node->moves;
  }
  return *this;
}

double Object::alpha() const { return props().alpha; }
Color Object::color() const { return props().color; }
std::string Object::picture() const { return props().picture; }
std::optional<Rect> Object::crop() const { return props().crop; }

Vec2 Object::DrawnSize() const {
  Node* node = Find();
  return node ? scene_->DrawnRect(*node).value_or(Rect{}).size() : Vec2{};
}

Object::Self Object::SetAlpha(double alpha) const {
  if (Node* node = FindToWrite()) node->SetAlpha(alpha);
  return *this;
}
Object::Self Object::SetColor(Color color) const { return Set(&Properties::color, color); }
Object::Self Object::SetBlend(Blend blend) const { return Set(&Properties::blend, blend); }
Object::Self Object::SetSize(std::optional<Vec2> size) const {
  return Set(&Properties::size, size);
}
Object::Self Object::SetCrop(std::optional<Rect> crop) const {
  return Set(&Properties::crop, crop);
}

Object::Self Object::SetPicture(std::string_view picture) const {
  Node* node = FindToWrite();
  if (!node) return *this;
  // Setting the same picture again keeps the caches, and with them the particles and the opened
  // video. A video goes back to frame 0 in either case, through SetFrame, which also clears an end
  // not yet reported.
  if (node->props.picture != picture) {
    node->props.picture = picture;
    node->DropCaches();
    node->Rearranged();
  }
  return node->kind == Kind::kVideo ? SetFrame(0) : *this;
}

Object::Self Object::SetVertices(std::vector<Vec2> vertices) const {
  return Set(&Properties::vertices, std::move(vertices));
}

Object::Self Object::ReleaseGraphics() const {
  if (Node* node = FindToWrite()) ReleaseSubtree(scene_->engine_.pictures(), *node);
  return *this;
}

bool Object::input() const { return props().input; }
bool Object::visible() const { return props().visible; }
bool Object::active() const { return props().active; }
bool Object::draggable() const { return props().draggable; }
std::optional<Rect> Object::input_rect() const { return props().input_rect; }

Object::Self Object::SetInput(bool on) const { return Set(&Properties::input, on); }
Object::Self Object::SetVisible(bool on) const { return Set(&Properties::visible, on); }
Object::Self Object::SetActive(bool on) const { return Set(&Properties::active, on); }
Object::Self Object::SetEnabled(bool on) const { return SetInput(on).SetVisible(on).SetActive(on); }
Object::Self Object::SetDraggable(bool on) const { return Set(&Properties::draggable, on); }

Object::Self Object::SetInputRect(std::optional<Rect> rect) const {
  return Set(&Properties::input_rect, rect);
}

bool Object::TakesInput() const {
  // True only on reaching the scene's root, so an object in a detached subtree gets false even
  // with all its switches on.
  for (const Node* node = Find(); node; node = node->parent()) {
    if (!node->props.input || !node->props.visible || !node->props.active) return false;
    if (node == &scene_->root()) return true;
  }
  return false;
}

bool Object::Overlaps(std::string_view other) const {
  Node* node = Find();
  Node* other_node = scene_->Find(other);
  return node && other_node && scene_->Overlap(*node, *other_node);
}

Callback Object::handler(Trigger trigger) const { return props().handler(trigger); }

Object::Self Object::On(Trigger trigger, Callback handler) const {
  if (Node* node = FindToWrite()) node->props.handler(trigger) = std::move(handler);
  return *this;
}

std::string Object::text() const { return props().text.value; }

std::string Object::ShownText() const {
  Node* node = Find();
  return node ? scene_->LayoutOf(*node).shown : "";
}

Object::Self Object::SetText(std::string_view key, std::vector<std::string> args) const {
  const Engine& engine = scene_->engine_;
  // An unknown key is recorded but still set. Nothing is recorded for a missing object or for an
  // empty key, so clearing a text this way leaves no entry.
  if (Exists() && !key.empty() && !engine.strings().Has(key))
    engine.unknown().Record("string", key);
  return SetTextSource(Text::Source::kKey, key, std::move(args));
}

Object::Self Object::SetLiteral(std::string_view text) const {
  return SetTextSource(Text::Source::kLiteral, text, {});
}

Object::Self Object::SetWrap(double width) const {
  if (Text* text = EditText()) text->wrap = width;
  return *this;
}

Object::Self Object::SetFontSize(double size) const {
  if (Text* text = EditText()) text->font.size = size;
  return *this;
}

}  // namespace wh
