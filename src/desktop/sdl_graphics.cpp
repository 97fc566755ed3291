#include "desktop/sdl_graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "desktop/blending.h"
#include "desktop/letterbox.h"
#include "desktop/still_picture.h"
#include "desktop/video_file.h"

namespace wh {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return info.flags & SDL_RENDERER_SOFTWARE;
}

Uint8 ToByte(double share) { return std::lround(std::clamp(share, 0.0, 1.0) * 255); }

SDL_Color Tinted(SDL_Color color, SDL_Color tint) {
  const auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / 255); };
  return {times(color.r, tint.r), times(color.g, tint.g), times(color.b, tint.b),
          times(color.a, tint.a)};
}

SDL_FPoint ToPoint(Vec2 p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

SDL_FRect ToFloats(Rect rect) {
  const SDL_FPoint corner = ToPoint({rect.x, rect.y});
  const SDL_FPoint size = ToPoint(rect.size());
  return {corner.x, corner.y, size.x, size.y};
}

// The bias keeps rounding noise from sending an edge that lies on a half pixel either way.
double NearestPixel(double position) { return std::floor(position + 0.501); }

// Rounds the edges, not the size, so that rectangles that touch still do.
SDL_Rect ToPixels(Rect rect) {
  const int left = NearestPixel(rect.x);
  const int top = NearestPixel(rect.y);
  const int right = NearestPixel(rect.x + rect.w);
  const int bottom = NearestPixel(rect.y + rect.h);
  return {left, top, right - left, bottom - top};
}

// At least one pixel of the raster.
SDL_Rect PixelsOf(const Raster& raster, Rect part) {
  const auto [width, height] = raster.size;
  const SDL_Rect rect =
      ToPixels({part.x * width, part.y * height, part.w * width, part.h * height});
  return {std::min<int>(rect.x, width - 1), std::min<int>(rect.y, height - 1), std::max(rect.w, 1),
          std::max(rect.h, 1)};
}

bool IsUpright(const Quad& quad) {
  constexpr double kUnseen = 0.01;
  return std::abs(quad[0].y - quad[1].y) < kUnseen && std::abs(quad[2].y - quad[3].y) < kUnseen &&
         std::abs(quad[0].x - quad[2].x) < kUnseen && std::abs(quad[1].x - quad[3].x) < kUnseen;
}

double Magnification(Vec2 size, const Quad& shown) {
  return std::max((shown[1] - shown[0]).Length() / size.x, (shown[2] - shown[0]).Length() / size.y);
}

// Growing text is rendered at a few sizes only, each a little larger than it shows.
double TextMagnification(const Transform& to) {
  constexpr double kStepsPerDoubling = 3;
  constexpr double kSlack = 0.1;
  const double shown = std::clamp(std::max(to.x_axis.Length(), to.y_axis.Length()), 0.25, 4.0);
  return std::exp2(std::ceil(std::log2(shown) * kStepsPerDoubling - kSlack) / kStepsPerDoubling);
}

}  // namespace

SdlGraphics::SdlGraphics(Display& display, LargeDrawings large_drawings)
    : display_(display),
      renderer_(&display.renderer()),
      is_software_(IsSoftware(*renderer_)),
      large_drawings_(large_drawings),
      text_cache_(*renderer_, typesetter_),
      scaled_copies_(*renderer_) {}

std::unique_ptr<Texture> SdlGraphics::LoadPicture(const PictureSource& source) {
  std::optional<Artwork> artwork = Artwork::Open(source);
  return artwork
             ? std::make_unique<StillPicture>(std::move(*artwork), large_drawings_, rendering_time_)
             : nullptr;
}

std::unique_ptr<VideoStream> SdlGraphics::OpenVideo(const std::string& file) {
  return OpenVideoFile(file);
}

double SdlGraphics::TextWidth(std::string_view utf8, const Font& font) {
  return typesetter_.Width(utf8, font);
}

double SdlGraphics::LineHeight(const Font& font) { return Typesetter::LineHeight(font); }

void SdlGraphics::BeginFrame(Rect view) {
  view_ = view;
  rendering_time_.BeginFrame();
  to_screen_ = Letterbox(view, display_.size());
  SDL_GetRendererOutputSize(renderer_, &screen_.w, &screen_.h);
  gamma_applied_ = false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  SetClip(std::nullopt);
}

void SdlGraphics::SetClip(std::optional<Rect> clip) {
  const SDL_Rect pixels =
      ToPixels(BoundsOf(to_screen_.Apply(Intersection(view_, clip.value_or(view_)))));
  all_clipped_ = SDL_RectEmpty(&pixels);
  clip_pixels_ = pixels;
  SDL_RenderSetClipRect(renderer_, &pixels);
}

void SdlGraphics::DrawPicture(Texture& texture, Rect part, const Quad& to, const Paint& paint) {
  // The pieces of a frame are stretched unequally, but must all come from the same pixels.
  const double magnification = part == kWhole ? Magnification(texture.size(), to) : 1;
  const Raster& raster = static_cast<RasterSource&>(texture).RasterFor(*renderer_, density(),
                                                                       magnification, paint.alpha);
  Quad pixels;
  std::ranges::transform(to, pixels.begin(), [&](Vec2 p) { return to_screen_.Apply(p); });
  DrawRaster(raster, part, pixels, paint);
}

void SdlGraphics::DrawText(std::string_view utf8, const Font& font, const Transform& to,
                           const Paint& paint) {
  if (utf8.empty() || font.size <= 0) return;
  const double scale = density() * TextMagnification(to);
  const TextCache::Run& run = text_cache_.Get(utf8, font, scale);
  Transform placed = to_screen_ * to * Transform::From({}, {1 / scale, 1 / scale}, 0);
  // Glyphs blur between pixels.
  placed.origin = {NearestPixel(placed.origin.x), NearestPixel(placed.origin.y)};
  const double corner = -run.margin;
  DrawRaster(run.raster, kWhole,
             placed.Apply(Rect{corner, corner, run.raster.size.x, run.raster.size.y}), paint);
}

bool SdlGraphics::SaveFrame(const std::string& file) {
  ApplyGammaOnce();
  constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGB24;
  const Vec2 size = display_.size();
  const OwnedSurface frame(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, SDL_BITSPERPIXEL(kFormat), kFormat));
  return frame &&
         SDL_RenderReadPixels(renderer_, nullptr, kFormat, frame->pixels, frame->pitch) == 0 &&
         IMG_SavePNG(frame.get(), file.c_str()) == 0;
}

void SdlGraphics::EndFrame() {
  ApplyGammaOnce();
  SDL_RenderPresent(renderer_);
  text_cache_.EndFrame();
  scaled_copies_.EndFrame();
  // A zoom can stretch a picture far beyond the screen, and memory is scarcer than time here.
  scratch_ = {};
}

void SdlGraphics::DrawRaster(const Raster& raster, Rect part, const Quad& to, const Paint& paint) {
  if (!raster.texture || all_clipped_) return;
  const SDL_Color tint{ToByte(paint.color.r), ToByte(paint.color.g), ToByte(paint.color.b),
                       ToByte(paint.alpha)};
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  if (raster.opaque && tint.a == SDL_ALPHA_OPAQUE) mode = SDL_BLENDMODE_NONE;
  if (paint.blend == Blend::kAdditive) mode = SDL_BLENDMODE_ADD;
  if (is_software_ && raster.plain_color && IsUpright(to)) {
    return Fill(to, Tinted(*raster.plain_color, tint), mode);
  }
  SDL_SetTextureBlendMode(raster.texture.get(), mode);
  SDL_SetTextureScaleMode(raster.texture.get(),
                          display_.performance_mode() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  if (IsUpright(to)) {
    DrawUpright(raster, part, to, tint, mode);
  } else {
    DrawTriangles(raster, part, to, tint);
  }
}

// Veils are plain pictures stretched far beyond the screen. The software renderer would work out
// every pixel of one before clipping it.
void SdlGraphics::Fill(const Quad& to, SDL_Color color, SDL_BlendMode mode) {
  const SDL_Rect target = ToPixels(BoundsOf(to));
  if (SDL_RectEmpty(&target)) return;
  if (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD) {
    if (SDL_Surface* screen = ReachableScreen()) {
      const SDL_Rect area = Drawable(target);
      if (!SDL_RectEmpty(&area)) BlendColor(color, *screen, area, mode);
      return;
    }
  }
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer_, &target);
}

void SdlGraphics::DrawUpright(const Raster& raster, Rect part, const Quad& to, SDL_Color tint,
                              SDL_BlendMode mode) {
  SDL_Texture* texture = raster.texture.get();
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const SDL_Rect from = PixelsOf(raster, part);
  const auto flip = static_cast<SDL_RendererFlip>((to[1].x < to[0].x ? SDL_FLIP_HORIZONTAL : 0) |
                                                  (to[2].y < to[0].y ? SDL_FLIP_VERTICAL : 0));
  if (is_software_) {
    // Left to itself it would cut off the fractions of position and size, and leave seams.
    const SDL_Rect target = ToPixels(BoundsOf(to));
    if (SDL_RectEmpty(&target)) return;
    SDL_Texture* copy = StretchesWhole(from, target, flip)
                            ? scaled_copies_.Get(raster, from, target.w, target.h)
                            : nullptr;
    if (copy) {
      if (BlendDirectly(*copy, {0, 0, target.w, target.h}, target, tint, mode)) return;
      SDL_SetTextureBlendMode(copy, mode);
      SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(copy, tint.a);
      SDL_RenderCopy(renderer_, copy, nullptr, &target);
      return;
    }
    const bool same_size = from.w == target.w && from.h == target.h;
    if (flip == SDL_FLIP_NONE && same_size && BlendDirectly(*texture, from, target, tint, mode)) {
      return;
    }
    if (StretchesWhole(from, target, flip) && BlendDirectly(*texture, from, target, tint, mode)) {
      return;
    }
    SDL_RenderCopyEx(renderer_, texture, &from, &target, 0, nullptr, flip);
  } else {
    const SDL_FRect target = ToFloats(BoundsOf(to));
    SDL_RenderCopyExF(renderer_, texture, &from, &target, 0, nullptr, flip);
  }
}

// A smooth stretch that the clip rectangle cuts is sampled from where the cut falls. One that lies
// wholly inside the clip, or reaches beyond the screen, the renderer stretches whole before it
// tints and blends it, so a whole stretch made beforehand looks the same.
bool SdlGraphics::StretchesWhole(const SDL_Rect& from, const SDL_Rect& target,
                                 SDL_RendererFlip flip) const {
  if (flip != SDL_FLIP_NONE || display_.performance_mode()) return false;
  if (from.w == target.w && from.h == target.h) return false;
  SDL_Rect inside{};
  const SDL_Rect screen{0, 0, screen_.w, screen_.h};
  const bool beyond_screen =
      !SDL_IntersectRect(&target, &screen, &inside) || !SDL_RectEquals(&inside, &target);
  return beyond_screen ||
         (SDL_IntersectRect(&target, &clip_pixels_, &inside) && SDL_RectEquals(&inside, &target));
}

SDL_Surface* SdlGraphics::ReachableScreen() {
  SDL_Surface* screen = display_.pixels();
  if (!screen || SDL_GetRenderTarget(renderer_)) return nullptr;
  // What the renderer has been asked to draw so far must lie below.
  SDL_RenderFlush(renderer_);
  return screen;
}

SDL_Rect SdlGraphics::Drawable(const SDL_Rect& target) const {
  const SDL_Rect screen{0, 0, screen_.w, screen_.h};
  SDL_Rect inside{};
  SDL_Rect clipped{};
  if (!SDL_IntersectRect(&target, &screen, &inside) ||
      !SDL_IntersectRect(&inside, &clip_pixels_, &clipped)) {
    return {};
  }
  return clipped;
}

// As the renderer would copy the part `from` of the texture to `target`, unstretched or stretched.
bool SdlGraphics::BlendDirectly(SDL_Texture& texture, const SDL_Rect& from, const SDL_Rect& target,
                                SDL_Color tint, SDL_BlendMode mode) {
  if (!BlendsLikeTheRenderer(mode, tint)) return false;
  SDL_Surface* screen = ReachableScreen();
  if (!screen) return false;
  const LockedPixels source(texture);
  if (!source.surface) return false;
  if (from.w == target.w && from.h == target.h) {
    BlendPicture(*source.surface, from, *screen, target, clip_pixels_, tint, mode);
    return true;
  }
  return BlendStretched(*source.surface, from, *screen, target, clip_pixels_, tint, mode, scratch_);
}

void SdlGraphics::DrawTriangles(const Raster& raster, Rect part, const Quad& to, SDL_Color tint) {
  const Quad from = Transform().Apply(Intersection(part, kWhole));
  std::array<SDL_Vertex, 4> vertices;
  for (size_t i = 0; i < vertices.size(); ++i)
    vertices[i] = {ToPoint(to[i]), tint, ToPoint(from[i])};
  // One at a time: given both, the software renderer takes a quarter-turned picture for upright.
  for (const SDL_Vertex* triangle : {&vertices[0], &vertices[1]}) {
    SDL_RenderGeometry(renderer_, raster.texture.get(), triangle, 3, nullptr, 0);
  }
}

// Few systems still offer gamma ramps. Instead the frame is scaled so that middle grey lands where
// the curve would put it, and a brighter setting also lifts the shadows.
void SdlGraphics::ApplyGammaOnce() {
  constexpr double kMiddleGrey = 0.5;
  constexpr double kShadowLift = 0.12;
  const double gamma = display_.gamma();
  if (std::exchange(gamma_applied_, true) || gamma == 1 || gamma <= 0) return;
  SetClip(std::nullopt);
  const double gain = std::pow(kMiddleGrey, 1 / gamma) / kMiddleGrey;
  if (gain < 1) {
    Wash(SDL_BLENDMODE_BLEND, 0, 1 - gain);
  } else {
    // This mode multiplies by grey + 1 - alpha.
    Wash(SDL_BLENDMODE_MUL, 1, 2 - gain);
    Wash(SDL_BLENDMODE_BLEND, 1, kShadowLift * (gamma - 1));
  }
}

void SdlGraphics::Wash(SDL_BlendMode mode, double grey, double alpha) {
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_SetRenderDrawColor(renderer_, ToByte(grey), ToByte(grey), ToByte(grey), ToByte(alpha));
  SDL_RenderFillRect(renderer_, nullptr);
}

}  // namespace wh
