/*
 * Walks the scene tree from its root and turns visible nodes into picture and text calls on
 * Graphics. A Look goes down the recursion, combining a node's transform, colour, alpha and crop
 * with those of its ancestors. Pictures and text pass through Prepare, which drops what lies
 * outside the clip or the view and sends Graphics a clip only when it differs from clip_, so clip_
 * must match what Graphics holds. Drawing also changes state: particle systems are made and
 * stepped on the way.
 */
#include "engine/draw/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/base/names.h"
#include "engine/content/effects.h"
#include "engine/content/pictures.h"
#include "engine/content/storyboard.h"
#include "engine/draw/particles.h"
#include "engine/draw/text_layout.h"
#include "engine/engine.h"
#include "engine/input/keyboard.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/services/screen.h"

namespace wh {
namespace {

constexpr Rect kWholePicture{0, 0, 1, 1};
constexpr double kShadowAlpha = 0.6;
constexpr double kCaretPeriod = 1;
constexpr char kCaret[] = "|";

// Serves both the fade from one shot to the next and the fade of the first caption.
constexpr double kCrossFadeSeconds = 0.5;
// A film comes in over the game in about this long, and its first caption only then, so that it
// never stands over the game's own texts showing through the picture.
constexpr double kFirstCaptionDelay = 0.6;
constexpr double kPushIn = 0.05;       // the share of a shot that has left the frame by its end
constexpr double kCaptionMargin = 68;  // below the caption
constexpr double kCaptionWidth = 900;
constexpr Font kCaptionFont{Face::kBook, 30, 2};
constexpr Vec2 kCaptionShadow{2, 2};

constexpr size_t kGridSide = 4;
using GridLines = std::array<double, kGridSide>;

// The corner is held to half the length, so that the two ends never cross: length 10 with corner 8
// gives 0, 5, 5, 10, and a middle of no width.
GridLines Divide(double from, double length, double corner) {
  corner = std::min(corner, length / 2);
  return {from, from + corner, from + length - corner, from + length};
}

// Without an allocation: the interface draws dozens of frames in each of its frames.
std::array<Vec2, kGridSide * kGridSide> NinePartVertices(const Properties& props, Rect rect) {
  std::array<Vec2, kGridSide * kGridSide> vertices;
  // Exactly sixteen vertices replace the computed grid, in the same order: row by row, as
  // DrawNinePart indexes them. With another count they are ignored.
  if (props.vertices.size() == vertices.size()) {
    std::ranges::copy(props.vertices, vertices.begin());
    return vertices;
  }
  auto vertex = vertices.begin();
  for (const double y : Divide(rect.y, rect.h, props.corner.y)) {
    for (const double x : Divide(rect.x, rect.w, props.corner.x)) *vertex++ = {x, y};
  }
  return vertices;
}

}  // namespace

Painter::Painter(Engine& engine) : engine_(engine), graphics_(engine.platform().graphics) {}

// The view is read first, because crops and Prepare both fall back on it. The clip is lifted at
// the end, so that clip_ and Graphics agree when the next Draw begins.
void Painter::Draw() {
  view_ = engine_.screen().view();
  DrawTree(engine_.scene().root(), {});
  if (std::exchange(clip_, std::nullopt)) graphics_.SetClip(std::nullopt);
}

void Painter::DrawTree(Node& node, const Look& parent) {
  const Properties& props = node.props;
  // Returning here leaves out the whole subtree, so particle systems below a hidden node are not
  // stepped either.
  if (!props.visible || props.alpha <= 0) return;
  // Colours and alphas multiply down the tree, but the blend is the node's own. Alpha above 1 is
  // capped, so a node at 1.5 under a parent at 0.5 comes to 0.5. `inherited` leaves out the node's
  // own colour, for text runs that bring another.
  Look look{parent.to_field * node.ToParent(),
            {parent.paint.color * props.color, parent.paint.alpha * std::min(props.alpha, 1.0),
             props.blend},
            parent.paint.color,
            parent.clip};
  if (props.crop) {
    // The clip is an upright box, so a rotated crop clips to its bounds. Intersecting with the
    // inherited clip means that a nested crop can only narrow it.
    look.clip = Intersection(BoundsOf(look.to_field.Apply(*props.crop)), look.clip.value_or(view_));
    if (look.clip->IsEmpty()) return;
  }

  switch (node.kind) {
    case Kind::kSprite:
    case Kind::kFourCorner: DrawSprite(node, look); break;
    case Kind::kNinePart: DrawNinePart(node, look); break;
    case Kind::kText:
    case Kind::kTextEdit: DrawTextObject(node, look); break;
    case Kind::kParticles: DrawParticles(node, look); break;
    case Kind::kVideo: DrawVideo(node, look); break;
    case Kind::kContainer:
    case Kind::kAnimation:
    case Kind::kTimer: break;
  }
  for (Node* child : node.children()) DrawTree(*child, look);
}

void Painter::DrawSprite(Node& node, const Look& look) {
  Texture* texture = engine_.scene().TextureOf(node);
  const auto rect = engine_.scene().DrawnRect(node);
  if (!texture || !rect) return;
  const auto corners = node.FreeCorners();
  // Free corners take the place of the rectangle, but a node without a drawn rectangle has already
  // been skipped.
  DrawPicture(*texture, kWholePicture,
              corners ? look.to_field.Apply(*corners) : look.to_field.Apply(*rect), look);
}

void Painter::DrawNinePart(Node& node, const Look& look) {
  Texture* texture = engine_.scene().TextureOf(node);
  const auto rect = engine_.scene().DrawnRect(node);
  // Testing the whole rectangle first spares a frame out of sight its nine cells.
  if (!texture || !rect || !Prepare(look.to_field.Apply(*rect), look)) return;
  const auto vertices = NinePartVertices(node.props, *rect);
  // The same corner as a share of the texture: 16 on a texture 64 wide gives 0, 0.25, 0.75, 1.
  // Corners thus keep their size while the edges and the middle stretch.
  const GridLines u = Divide(0, 1, node.props.corner.x / texture->size().x);
  const GridLines v = Divide(0, 1, node.props.corner.y / texture->size().y);
  for (size_t row = 0; row + 1 < kGridSide; ++row) {
    for (size_t column = 0; column + 1 < kGridSide; ++column) {
      const size_t i = row * kGridSide + column;
      const Quad cell{vertices[i], vertices[i + 1], vertices[i + kGridSide],
                      vertices[i + kGridSide + 1]};
      DrawPicture(*texture, {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]},
                  look.to_field.Apply(cell), look);
    }
  }
}

void Painter::DrawTextObject(Node& node, const Look& look) {
  const Text& text = node.props.text;
  const TextLayout& layout = engine_.scene().LayoutOf(node);
  DrawText(layout, text, look);

  // Lit in the first half of each period: at 3.2 seconds the remainder is 0.2 and the caret shows,
  // at 3.7 it does not.
  const bool caret_lit = std::fmod(engine_.time(), kCaretPeriod) < kCaretPeriod / 2;
  if (node.kind != Kind::kTextEdit || !caret_lit || engine_.keyboard().focus() != node.name) return;
  const Vec2 size{graphics_.TextWidth(kCaret, text.font), graphics_.LineHeight(text.font)};
  // A layout of one run, so that the caret gets the same shadow, outline and colour as the text.
  DrawText({{layout.caret.x, layout.caret.y, size.x, size.y}, {{kCaret, layout.caret}}}, text,
           look);
}

void Painter::DrawParticles(Node& node, const Look& look) {
  const Properties& props = node.props;
  const ParticleSystem::Emitter emitter{look.to_field, props.size.value_or(Vec2{}), props.playing};
  // Effects move when loops are posed: a room's sparkles would otherwise have a faster screen draw
  // it again in every frame.
  const double now = engine_.scene().last_pose_time();
  // The system is made at the first draw that finds the node playing. An effect that was not found
  // leaves `particles` null, so it is asked for again at the next draw.
  if (!node.particles) {
    if (!props.playing || props.picture.empty()) return;
    const Effect* effect = engine_.effects().Get(props.picture);
    if (!effect) return;
    node.particles = std::make_shared<ParticleSystem>(*effect, emitter, NameHash{}(node.name), now);
  }

  ParticleSystem& system = *node.particles;
  const Scene& scene = engine_.scene();
  if (scene.level_paused() && node.IsInside(*scene.Find(kLevelRoot))) {
    // Only the system's clock moves, so the first AdvanceTo after a pause does not age the
    // particles by the length of the pause.
    system.WaitUntil(now);
  } else {
    system.AdvanceTo(now, emitter);
  }

  const Effect& effect = system.effect();
  Texture* texture = engine_.pictures().Get(effect.picture);
  if (!texture) return;
  Look speck_look = look;
  for (const auto& [quad, alpha] : system.Specks()) {
    speck_look.paint = {look.paint.color * effect.color, look.paint.alpha * alpha, effect.blend};
    DrawPicture(*texture, kWholePicture, quad, speck_look);
  }
}

void Painter::DrawVideo(Node& node, const Look& look) {
  const auto rect = engine_.scene().DrawnRect(node);
  if (!rect || !Prepare(look.to_field.Apply(*rect), look)) return;
  const VideoSource& video = engine_.scene().VideoOf(node);
  // Time comes from the node's frame and not from a clock: frame 45 at 30 frames per second is 1.5
  // seconds.
  const double seconds = node.props.frame / video.frames_per_second();
  if (video.stream) {
    DrawPicture(video.stream->FrameAt(seconds), kWholePicture, look.to_field.Apply(*rect), look);
  } else if (video.storyboard && !video.storyboard->shots.empty()) {
    DrawStoryboard(*video.storyboard, seconds, *rect, look);
  }
}

// Needs at least one shot, which DrawVideo checks.
void Painter::DrawStoryboard(const Storyboard& storyboard, double seconds, Rect rect,
                             const Look& look) {
  const auto& shots = storyboard.shots;
  size_t index = 0;
  // Leaves `seconds` counted from the start of the shot found: with shots of 4 and 3 seconds, 5
  // becomes 1 in the second. The last shot is never left, so it stays on after its time.
  while (index + 1 < shots.size() && seconds >= shots[index].seconds) {
    seconds -= shots[index++].seconds;
  }
  const auto draw_shot = [&](const Storyboard::Shot& shot, double elapsed, const Look& shot_look) {
    Texture* texture = shot.picture.empty() ? nullptr : engine_.pictures().Get(shot.picture);
    if (!texture) return;
    // Halfway through a shot the cut is 0.025, so the part starts at 0.0125 and is 0.975 wide: a
    // slow push towards the centre. Past the end it stays at the full cut, which also avoids
    // dividing by a shot length of zero.
    const double cut = kPushIn * (elapsed < shot.seconds ? elapsed / shot.seconds : 1);
    DrawPicture(*texture, {cut / 2, cut / 2, 1 - cut, 1 - cut}, look.to_field.Apply(rect),
                shot_look);
  };

  Look fading_in = look;
  if (index > 0 && seconds < kCrossFadeSeconds) {
    // The previous shot stays beneath at full strength, held at its final cut, while the new one
    // gains alpha over it: 0.2 seconds in, it has 0.4.
    draw_shot(shots[index - 1], shots[index - 1].seconds, look);
    fading_in.paint.alpha *= seconds / kCrossFadeSeconds;
  }
  draw_shot(shots[index], seconds, fading_in);

  // The picture is already drawn, so this alpha touches only the caption: at 0.85 seconds it is
  // 0.5. Later captions fade in together with their shots.
  if (index == 0) {
    fading_in.paint.alpha *=
        std::clamp((seconds - kFirstCaptionDelay) / kCrossFadeSeconds, 0.0, 1.0);
  }
  const Text caption{.value = shots[index].caption,
                     .font = kCaptionFont,
                     .wrap = kCaptionWidth,
                     .valign = Align::kEnd,
                     .shadow = kCaptionShadow};
  // The anchor is the caption's bottom edge, since kEnd puts the whole block above it; longer
  // captions grow upwards.
  fading_in.to_field.origin =
      look.to_field.Apply(Vec2{rect.centre().x, rect.y + rect.h - kCaptionMargin});
  DrawText(LayOutText(engine_, caption), caption, fading_in);
}

void Painter::DrawPicture(Texture& texture, Rect part, const Quad& quad, const Look& look) {
  if (Prepare(quad, look)) graphics_.DrawPicture(texture, part, quad, look.paint);
}

// Paints from back to front: shadow, outline, then the plain letters. The two backings take the
// ancestors' colour but not the node's own, which tints the letters alone.
void Painter::DrawText(const TextLayout& layout, const Text& text, const Look& look) {
  if (!Prepare(look.to_field.Apply(layout.bounds), look)) return;
  const auto place = [&](Vec2 pos) { return look.to_field * Transform{.origin = pos}; };
  const auto draw_backing = [&](Vec2 offset, Color color, double alpha) {
    const Paint paint{look.inherited * color, look.paint.alpha * alpha};
    for (const auto& run : layout.runs) {
      graphics_.DrawText(run.text, text.font, place(run.pos + offset), paint);
    }
  };
  if (text.shadow != Vec2{}) {
    draw_backing(text.shadow, text.shadow_color.value_or(text.outline_color), kShadowAlpha);
  }
  if (text.font.outline > 0) draw_backing({}, text.outline_color, 1);

  const Font plain{text.font.face, text.font.size};
  for (const auto& run : layout.runs) {
    Paint paint = look.paint;
    // A run's colour replaces the node's own but is still tinted by the ancestors.
    if (run.color) paint.color = look.inherited * *run.color;
    graphics_.DrawText(run.text, plain, place(run.pos), paint);
  }
}

bool Painter::Prepare(const Quad& quad, const Look& look) {
  if (look.paint.alpha <= 0) return false;
  if (Intersection(BoundsOf(quad), look.clip.value_or(view_)).IsEmpty()) return false;
  // Set only after the tests, so that objects that are not drawn cause no clip changes, and
  // neighbours under one crop share a single call.
  if (clip_ != look.clip) graphics_.SetClip(clip_ = look.clip);
  return true;
}

}  // namespace wh
