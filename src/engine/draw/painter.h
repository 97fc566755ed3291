#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/platform/platform.h"

namespace wh {

class Engine;
class Node;
struct Storyboard;
struct TextLayout;

// Draws the scene tree: each object, then its children by layer.
class Painter {
 public:
  explicit Painter(Engine& engine);

  // Between Graphics::BeginFrame and EndFrame.
  void Draw();

 private:
  // What an object comes to under its ancestors.
  struct Look {
    Transform to_field;
    Paint paint;
    Color inherited;  // the ancestors' colour alone
    std::optional<Rect> clip;
  };

  void DrawTree(Node& node, const Look& parent);
  void DrawSprite(Node& node, const Look& look);
  void DrawNinePart(Node& node, const Look& look);
  void DrawTextObject(Node& node, const Look& look);
  void DrawParticles(Node& node, const Look& look);
  void DrawVideo(Node& node, const Look& look);
  void DrawStoryboard(const Storyboard& storyboard, double seconds, Rect rect, const Look& look);

  void DrawPicture(Texture& texture, Rect part, const Quad& quad, const Look& look);
  void DrawText(const TextLayout& layout, const Text& text, const Look& look);
  // False when nothing of `quad` would show; else sets the clip for drawing it.
  bool Prepare(const Quad& quad, const Look& look);

  Engine& engine_;
  Graphics& graphics_;
  Rect view_;
  std::optional<Rect> clip_;
};

}  // namespace wh
