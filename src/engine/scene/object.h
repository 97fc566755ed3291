#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/properties.h"

namespace wh {

class Node;
class Scene;
struct PropertyTrack;

// A scene object, held by name, so it is always safe to keep and to capture. Reading a missing
// object gives zero, false or empty; writing to one does nothing. Setters chain:
//
//   scene["spr_cafe_lid"].SetAlpha(0).SetInput(false);
class Object {
 public:
  using Self = const Object&;

  Object(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  bool Exists() const;
  explicit operator bool() const { return Exists(); }
  // The same object, for a name that may rightly never have existed: writes go unrecorded.
  Object IfPresent() const;

  // Tree. Attaching keeps the local values; deleting takes the subtree with its timers and tracks.
  Kind kind() const;
  std::string parent() const;
  std::vector<std::string> children() const;
  // True for the object itself, too.
  bool IsInside(std::string_view ancestor) const;
  Self AttachTo(std::string_view parent) const;
  Self Detach() const;
  void Delete() const;
  // A detached copy of this object alone, without its children.
  Object Clone(std::string name) const;

  // The whole property set, handlers included.
  std::optional<Properties> Snapshot() const;
  Self Restore(const Properties& properties) const;

  // Pose.
  Vec2 pos() const;
  double x() const { return pos().x; }
  double y() const { return pos().y; }
  Vec2 scale() const;
  double angle() const;
  double layer() const;
  Self SetPos(Vec2 pos) const;
  Self SetX(double x) const;
  Self SetY(double y) const;
  Self SetScale(Vec2 scale) const;
  Self SetScale(double scale) const { return SetScale({scale, scale}); }
  Self SetAngle(double angle) const;
  Self SetLayer(double layer) const;

  // Pose in the field, through all ancestors.
  Transform ToField() const;
  Vec2 AbsolutePos() const;
  Vec2 AbsoluteScale() const;
  double AbsoluteAngle() const;
  Self SetAbsolutePos(Vec2 pos) const;

  // Look.
  double alpha() const;
  Color color() const;
  std::string picture() const;
  std::optional<Rect> crop() const;
  // Unscaled. A text's is right at once after any change; a bare container's is zero.
  Vec2 DrawnSize() const;
  Self SetAlpha(double alpha) const;
  Self SetColor(Color color) const;
  Self SetBlend(Blend blend) const;
  // A sprite's picture, a particle system's effect or a video's path.
  Self SetPicture(std::string_view picture) const;
  Self SetSize(std::optional<Vec2> size) const;
  Self SetCrop(std::optional<Rect> crop) const;
  Self SetVertices(std::vector<Vec2> vertices) const;
  // Frees the subtree's pictures; they come back when next drawn.
  Self ReleaseGraphics() const;

  // Switches: the object's own, whatever its ancestors say.
  bool input() const;
  bool visible() const;
  bool active() const;
  bool draggable() const;
  std::optional<Rect> input_rect() const;
  Self SetInput(bool on) const;
  Self SetVisible(bool on) const;
  Self SetActive(bool on) const;
  // Input, visibility and activity together.
  Self SetEnabled(bool on) const;
  Self SetDraggable(bool on) const;
  Self SetInputRect(std::optional<Rect> rect) const;
  // It and all its ancestors are input-on, visible and active, up to the application's root.
  bool TakesInput() const;
  // Geometry alone: input rectangles, else drawn shapes, else the shapes of the children.
  bool Overlaps(std::string_view other) const;

  // Handlers. An empty callback clears one.
  Callback handler(Trigger trigger) const;
  Self On(Trigger trigger, Callback handler) const;

  // Text. `text` gives back what was set, so a key reads back as the key.
  std::string text() const;
  // What the player reads, without markup.
  std::string ShownText() const;
  Self SetText(std::string_view key, std::vector<std::string> args = {}) const;
  Self SetLiteral(std::string_view text) const;
  Self SetWrap(double width) const;
  Self SetFontSize(double size) const;

  // Property animation: one track for each property. A new track replaces the old one, and
  // replacing or stopping drops the old callback. The first key applies at once; `done` runs in a
  // later step, also for a track of no length.
  Self Animate(Prop prop, Keys keys, Callback done = {}) const;
  Self AnimateLoop(Prop prop, Keys keys) const;
  Self StopAnimation(Prop prop) const;
  Self StopAnimations() const;
  bool IsAnimating(Prop prop) const;
  // From the present value.
  Self FadeTo(double alpha, double seconds, Ease ease = kLinear, Callback done = {}) const;
  Self MoveTo(Vec2 pos, double seconds, Ease ease = kLinear, Callback done = {}) const;
  Self ScaleTo(double scale, double seconds, Ease ease = kLinear, Callback done = {}) const;
  Self TurnTo(double angle, double seconds, Ease ease = kLinear, Callback done = {}) const;

  // Frame animations and videos. Setting a clip or a frame poses the object and starts nothing; a
  // frame past the end rests on the last pose. Changing to another clip rewinds.
  std::string clip() const;
  double frame() const;
  bool playing() const;
  Self SetClip(std::string_view clip) const;
  Self SetFrame(double frame) const;
  // Pauses or goes on, keeping the end callback. Also serves timers and particle systems.
  Self SetPlaying(bool on) const;
  // Goes on from the present frame, or from the start when finished. Without `done`, an end
  // callback that is already set stays.
  Self Play(Callback done = {}) const;
  // The given clip from its start. Drops the old end callback.
  Self PlayClip(std::string_view clip, Callback done = {}) const;
  // Stops a clip, video or timer and drops its end callback. A video also rewinds.
  Self Stop() const;

  // Timers. Starting replaces time and action, also from inside the action.
  double time() const;
  Self SetTime(double seconds) const;
  Self StartTimer(double seconds, Callback action) const;
  // Counts up from zero without end.
  Self StartStopwatch() const;

 private:
  Node* Find() const;
  // Records a name that has never existed.
  Node* FindToWrite() const;
  // All zero for a missing object.
  const Properties& props() const;
  template <typename T>
  Self Set(T Properties::*field, T value) const;
  // Drops the layout. Null for a missing object.
  Text* EditText() const;
  Self SetTextSource(Text::Source source, std::string_view value,
                     std::vector<std::string> args) const;
  Self StartTrack(PropertyTrack track) const;

  Scene* scene_;
  std::string name_;
  bool optional_ = false;
};

}  // namespace wh
