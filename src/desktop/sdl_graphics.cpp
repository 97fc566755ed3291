#include "desktop/sdl_graphics.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

#include "desktop/blending.h"
#include "desktop/kept_areas.h"
#include "desktop/letterbox.h"
#include "desktop/rects.h"
#include "desktop/still_picture.h"
#include "desktop/video_file.h"

namespace wh {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};
// Below the size of the blocks that are mapped on their own.
constexpr size_t kKeptScratchBytes = size_t{512} << 10;
// Areas that together hold at least half the screen, and more pixels than this, a few
// milliseconds' work for one thread, have their pixel work shared among threads: such a frame
// takes about as long as one that draws the whole screen, which on a large screen is longer than
// a frame lasts. Smaller ones are left to one thread, which costs less.
constexpr int64_t kPixelsAFrameShares = int64_t{1} << 19;
constexpr int64_t kScreenShareAFrameShares = 2;

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  return info.flags & SDL_RENDERER_SOFTWARE;
}

bool IsUntinted(SDL_Color tint) {
  return tint.r == SDL_ALPHA_OPAQUE && tint.g == SDL_ALPHA_OPAQUE && tint.b == SDL_ALPHA_OPAQUE &&
         tint.a == SDL_ALPHA_OPAQUE;
}

// Rounded half up, as std::lround would, without a call into the library: each piece of a frame
// is rounded so, and a frame gathers hundreds.
Uint8 ToByte(double share) {
  const double scaled = std::clamp(share, 0.0, 1.0) * 255;
  if (!(scaled > 0)) return 0;
  const int whole = static_cast<int>(scaled);
  return static_cast<Uint8>(whole + (scaled - whole >= 0.5));
}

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

// The same as a pixel's index, floored without a call into the library.
int NearestPixelIndex(double position) {
  const double biased = position + 0.501;
  const int truncated = static_cast<int>(biased);
  return truncated - (biased < truncated);
}

// Rounds the edges, not the size, so that rectangles that touch still do.
SDL_Rect ToPixels(Rect rect) {
  const int left = NearestPixelIndex(rect.x);
  const int top = NearestPixelIndex(rect.y);
  const int right = NearestPixelIndex(rect.x + rect.w);
  const int bottom = NearestPixelIndex(rect.y + rect.h);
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

// The corners of `rect` in the order of a quad's, flipped as asked.
Quad OnPixels(const SDL_Rect& rect, bool flip_x, bool flip_y) {
  const auto [left, right] =
      flip_x ? std::pair(rect.x + rect.w, rect.x) : std::pair(rect.x, rect.x + rect.w);
  const auto [top, bottom] =
      flip_y ? std::pair(rect.y + rect.h, rect.y) : std::pair(rect.y, rect.y + rect.h);
  return {Vec2{left, top}, Vec2{right, top}, Vec2{left, bottom}, Vec2{right, bottom}};
}

// An upright quad of the same place whose size in pixels is its own rounded, as ToPixels gives it:
// one that drifts by fractions of a pixel then keeps its size, rather than its rounded edges
// giving it a pixel more or less from one frame to another.
Quad OfSteadySize(const Quad& quad) {
  const Rect bounds = BoundsOf(quad);
  const double left = NearestPixelIndex(bounds.x);
  const double top = NearestPixelIndex(bounds.y);
  const double right = left + NearestPixelIndex(bounds.w);
  const double bottom = top + NearestPixelIndex(bounds.h);
  Quad steady;
  std::ranges::transform(quad, steady.begin(), [&](Vec2 p) {
    return Vec2{p.x < bounds.x + bounds.w / 2 ? left : right,
                p.y < bounds.y + bounds.h / 2 ? top : bottom};
  });
  return steady;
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

SdlGraphics::SdlGraphics(Display& display, LargeDrawings large_drawings,
                         std::function<void(std::string_view line)> log)
    : display_(display),
      renderer_(&display.renderer()),
      is_software_(IsSoftware(*renderer_)),
      large_drawings_(large_drawings),
      unseen_(large_drawings),
      typesetter_({.log = std::move(log)}),
      text_cache_(*renderer_, typesetter_),
      scaled_copies_(*renderer_) {}

std::unique_ptr<Texture> SdlGraphics::LoadPicture(const PictureSource& source) {
  std::optional<Artwork> artwork = Artwork::Open(source);
  return artwork ? std::make_unique<StillPicture>(std::move(*artwork), large_drawings_,
                                                  rendering_time_, retired_rasters_, unseen_)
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
  retired_rasters_.BeginFrame();
  const Vec2 size = display_.size();
  to_screen_ = Letterbox(view, size);
  screen_ = {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
  finished_ = false;
  pieces_.clear();
  rasters_.clear();
  SetClip(std::nullopt);
}

void SdlGraphics::SetClip(std::optional<Rect> clip) {
  const SDL_Rect pixels =
      ToPixels(BoundsOf(to_screen_.Apply(Intersection(view_, clip.value_or(view_)))));
  all_clipped_ = SDL_RectEmpty(&pixels);
  clip_pixels_ = pixels;
}

void SdlGraphics::DrawPicture(Texture& texture, Rect part, const Quad& to, const Paint& paint) {
  // The pieces of a frame are stretched unequally, but must all come from the same pixels.
  const double magnification = part == kWhole ? Magnification(texture.size(), to) : 1;
  Quad pixels;
  std::ranges::transform(to, pixels.begin(), [&](Vec2 p) { return to_screen_.Apply(p); });
  // Only the software renderer stretches at a cost, and it keeps no more than a few screens.
  SDL_Point shown{};
  if (is_software_ && part == kWhole && IsUpright(pixels)) {
    // A picture that the clip cuts, as a piece of a puzzle that shows a part of a whole picture,
    // touches no other at the edges that it cut, so its size can stay as it drifts, and it is
    // stretched, or rendered to fit, at one size rather than at each of its neighbours.
    SDL_Rect target = ToPixels(BoundsOf(pixels));
    SDL_Rect inside{};
    if (!IntersectRects(target, clip_pixels_, inside) || !SDL_RectEquals(&inside, &target)) {
      pixels = OfSteadySize(pixels);
      target = ToPixels(BoundsOf(pixels));
    }
    if (IsOfScreenSize(target)) shown = {target.w, target.h};
  }
  const Raster& raster = static_cast<RasterSource&>(texture).RasterFor(
      *renderer_, density(), magnification, paint.alpha, shown);
  Gather(raster, part, pixels, paint);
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
  Gather(run.raster, kWhole,
         placed.Apply(Rect{corner, corner, run.raster.size.x, run.raster.size.y}), paint);
}

bool SdlGraphics::SaveFrame(const std::string& file) {
  Finish();
  constexpr Uint32 kFormat = SDL_PIXELFORMAT_RGB24;
  const Vec2 size = display_.size();
  const OwnedSurface frame(
      SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, SDL_BITSPERPIXEL(kFormat), kFormat));
  // The renderer may draw on more than the screen shows.
  const SDL_Rect shown{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
  return frame &&
         SDL_RenderReadPixels(renderer_, &shown, kFormat, frame->pixels, frame->pitch) == 0 &&
         IMG_SavePNG(frame.get(), file.c_str()) == 0;
}

void SdlGraphics::EndFrame() {
  Finish();
  // A frame in which nothing changed leaves on view what is there.
  if (!presented_.empty()) display_.Present(presented_.rectangles());
  presented_ = {};
  text_cache_.EndFrame();
  scaled_copies_.EndFrame();
  turned_copies_.EndFrame();
  unseen_.EndFrame();
  // A zoom can stretch a picture far beyond the screen, and memory is scarcer than time here. A
  // glow that pulses is stretched into a few hundred kilobytes in every frame, which, given back
  // and taken again, would be fresh pages each time.
  if (scratch_.capacity() * sizeof(Uint32) > kKeptScratchBytes) scratch_ = {};
  turned_row_ = {};
  mirrored_row_ = {};
  mirrored_shapes_.EndFrame();
}

bool SdlGraphics::Setting::operator==(const Setting& other) const {
  return view == other.view && SDL_RectEquals(&screen, &other.screen) && gamma == other.gamma &&
         performance_mode == other.performance_mode;
}

void SdlGraphics::Gather(const Raster& raster, Rect part, const Quad& to, const Paint& paint) {
  if (!raster.texture || all_clipped_) return;
  DrawnPiece piece{.raster = raster.id, .part = part, .to = to, .clip = clip_pixels_};
  piece.tint = {ToByte(paint.color.r), ToByte(paint.color.g), ToByte(paint.color.b),
                ToByte(paint.alpha)};
  piece.mode = SDL_BLENDMODE_BLEND;
  if (raster.opaque && piece.tint.a == SDL_ALPHA_OPAQUE) piece.mode = SDL_BLENDMODE_NONE;
  if (paint.blend == Blend::kAdditive) piece.mode = SDL_BLENDMODE_ADD;
  // Blended or added, it would leave every pixel as it was.
  if (piece.tint.a == 0) return;

  const SDL_Rect target = ToPixels(BoundsOf(to));
  if (!IsUpright(to)) {
    // The renderer's triangles may reach a pixel beyond their corners, and be sampled from where
    // a clip cuts them; those drawn directly are not.
    piece.reach = Drawable({target.x - 1, target.y - 1, target.w + 2, target.h + 2}, piece.clip);
    piece.drawn_whole = !display_.pixels();
  } else if (is_software_) {
    piece.reach = Drawable(target, piece.clip);
    const SDL_Rect from = PixelsOf(raster, part);
    const bool flip_x = to[1].x < to[0].x;
    const bool flip_y = to[2].y < to[0].y;
    const auto flip = static_cast<SDL_RendererFlip>((flip_x ? SDL_FLIP_HORIZONTAL : 0) |
                                                    (flip_y ? SDL_FLIP_VERTICAL : 0));
    // It is drawn onto whole pixels, so a piece that drifts by less than one draws the same.
    piece.to = OnPixels(target, flip_x, flip_y);
    const bool same_size = from.w == target.w && from.h == target.h;
    // One flipped at its own size is read mirrored, wherever the clip cuts it.
    const bool stretched = !raster.plain_color && !same_size;
    piece.drawn_whole = stretched && !StretchesWhole(from, target, piece.clip);
    // One stretched beyond what can be kept for a frame is stretched whole for each area.
    piece.drawn_once = stretched && !IsOfScreenSize(target);
    piece.covers = piece.mode == SDL_BLENDMODE_NONE;
    // Blended or added pixel for pixel, its transparent pixels leave the screen as it was. One
    // that is stretched whole is drawn from the copy kept at its size where there is one.
    if (piece.mode != SDL_BLENDMODE_NONE && !stretched && flip == SDL_FLIP_NONE) {
      piece.painted = raster.painted;
      piece.painted_at = {target.x - from.x, target.y - from.y};
    } else if (piece.mode != SDL_BLENDMODE_NONE && !stretched) {
      // Mirrored about the part's far edge, the raster's bands land as its pixels do.
      piece.painted = mirrored_shapes_.Of(raster, flip);
      piece.painted_at = {flip_x ? target.x + from.x + from.w : target.x - from.x,
                          flip_y ? target.y + from.y + from.h : target.y - from.y};
    } else if (piece.mode != SDL_BLENDMODE_NONE && stretched && !piece.drawn_whole &&
               int64_t{target.w} * target.h > kPixelsABandSpares) {
      piece.painted = scaled_copies_.KeptShape(raster, from, target.w, target.h, flip);
      piece.painted_at = {target.x, target.y};
    }
  }
  if (SDL_RectEmpty(&piece.reach) && is_software_) return;
  pieces_.push_back(piece);
  rasters_.push_back(&raster);
}

void SdlGraphics::Finish() {
  if (std::exchange(finished_, true)) return;
  const Setting setting{view_, screen_, display_.gamma(), display_.performance_mode()};
  FrameChanges changes = ChangesSinceLastFrame(setting);
  Damage& damage = changes.damage;
  if (last_setting_ != setting) underlay_.Forget();
  // The underlay is copied in memory, which only the software renderer's own pixels allow.
  const size_t split = display_.pixels() && is_software_
                           ? underlay_.Choose(pieces_, changes.changed, damage, screen_)
                           : 0;
  if (split == 0) underlay_.Forget();
  const size_t begin = split > 0 ? RenewUnderlay(split, damage) : 0;
  if (last_setting_ != setting) kept_areas_.Forget();
  const std::vector<SDL_Rect> areas =
      SplitAtCovers(damage.rectangles(), std::span(pieces_).subspan(begin));
  Redraw(areas, begin, pieces_.size(), &changes.changed);
  if (!damage.empty()) kept_areas_.EndFrame(areas);
  for (const SDL_Rect& area : damage.rectangles()) ApplyGamma(area);
  SDL_RenderSetClipRect(renderer_, nullptr);
  presented_ = std::move(damage);
  last_pieces_.swap(pieces_);
  rasters_.clear();
  retired_rasters_.EndFrame();
  last_setting_ = setting;
}

FrameChanges SdlGraphics::ChangesSinceLastFrame(const Setting& setting) const {
  FrameChanges changes = ChangesBetween(last_pieces_, pieces_);
  const bool same = last_setting_ == setting && !display_.picture_lost();
  // Only the software renderer's pieces know their reach, so elsewhere any change is everywhere.
  const bool anew = !display_.KeepsPixels() || !is_software_;
  if (!same || (anew && last_pieces_ != pieces_)) {
    changes.damage = {};
    changes.damage.Add(screen_);
  } else if (anew) {
    changes.damage = {};
  }
  return changes;
}

size_t SdlGraphics::RenewUnderlay(size_t split, Damage& damage) {
  const std::span<const DrawnPiece> lowest(pieces_.data(), split);
  Underlay::Renewal renewal = underlay_.RenewalFor(
      lowest, screen_, int64_t{screen_.w} * screen_.h / Underlay::kMostRenewedShare);
  // The edge of a band may cut a piece that must be drawn whole.
  TakeInWhole(renewal.damage, lowest);
  Redraw(renewal.damage.rectangles(), 0, split);
  SDL_Surface* screen = ReachableScreen();
  if (!screen || !underlay_.Keep(lowest, *screen, renewal.damage.rectangles(), renewal.bands)) {
    damage = {};
    damage.Add(screen_);
    Redraw(damage.rectangles(), 0, split);
    return split;
  }
  for (const SDL_Rect& area : renewal.damage.rectangles()) damage.Add(area);
  const size_t begin = underlay_.holds_whole() ? split : 0;
  TakeInWhole(damage, std::span(pieces_).subspan(begin));
  return begin;
}

void SdlGraphics::Redraw(std::span<const SDL_Rect> areas, size_t begin, size_t end,
                         const std::vector<bool>* changed) {
  int64_t pixels = 0;
  for (const SDL_Rect& area : areas) pixels += int64_t{area.w} * area.h;
  const bool shared = is_software_ && pixels > kPixelsAFrameShares &&
                      pixels * kScreenShareAFrameShares >= int64_t{screen_.w} * screen_.h;
  std::optional<AreaWork> work;
  if (SDL_Surface* screen = is_software_ ? ReachableScreen() : nullptr) {
    work.emplace(*screen, areas, shared);
    area_work_ = &*work;
  }
  // Left behind by an exception, it would point at work that is gone.
  const struct Unqueue {
    AreaWork*& work;
    ~Unqueue() { work = nullptr; }
  } unqueue{area_work_};
  RedrawPieces(areas, begin, end, changed);
  Settle();
}

// Piece by piece rather than area by area, so that a piece that is stretched for several areas is
// stretched once. The areas do not overlap, so the order within each is the same.
void SdlGraphics::RedrawPieces(std::span<const SDL_Rect> areas, size_t begin, size_t end,
                               const std::vector<bool>* changed) {
  constexpr size_t kNone = SIZE_MAX;
  std::vector<size_t> first(areas.size(), begin);
  // Where an area is to be kept, before which piece.
  std::vector<size_t> keep_at(areas.size(), kNone);
  std::vector<std::vector<DrawnPiece>> kept_below(areas.size());
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  for (size_t a = 0; a < areas.size(); ++a) {
    const SDL_Rect& area = areas[a];
    const std::optional<size_t> cover = CoverIn(area, begin, end);
    if (cover) {
      first[a] = *cover;
    } else if (begin > 0) {
      const SDL_Surface* held = underlay_.held();
      if (held && area_work_) area_work_->CopyRows(a, *held, area);
    } else {
      Settle();
      SDL_RenderSetClipRect(renderer_, &area);
      SDL_RenderFillRect(renderer_, &area);
    }
    // The underlay holds what its pieces draw, so they count as drawn here.
    if (changed) {
      KeepOrCopyBelowChanges(area, cover ? *cover : 0, end, *changed, first[a], keep_at[a],
                             kept_below[a]);
    }
  }
  SDL_Surface* keeping_on = nullptr;
  const auto keep = [&](size_t at) {
    for (size_t a = 0; a < areas.size(); ++a) {
      if (keep_at[a] != at) continue;
      if (!keeping_on) keeping_on = ReachableScreen();
      if (keeping_on) kept_areas_.Keep(*keeping_on, areas[a], std::move(kept_below[a]));
      keep_at[a] = kNone;
    }
  };
  SDL_Rect bounds{};
  for (const SDL_Rect& area : areas) bounds = UnionOf(bounds, area);
  for (size_t i = begin; i < end; ++i) {
    if (changed) keep(i);
    const DrawnPiece& piece = pieces_[i];
    if (is_software_ && !RectsMeet(piece.reach, bounds)) continue;
    for (size_t a = 0; a < areas.size(); ++a) {
      const SDL_Rect& area = areas[a];
      if (i < first[a] || rasters_[i]->id != piece.raster) continue;
      if (is_software_ && !RectsMeet(piece.reach, area)) continue;
      if (!IntersectRects(piece.clip, area, clip_pixels_)) continue;
      SDL_RenderSetClipRect(renderer_, &clip_pixels_);
      work_area_ = a;
      DrawPiece(*rasters_[i], piece);
      keeping_on = nullptr;
    }
  }
  if (changed) keep(end);
}

// A glow that pulses over still pieces redraws them in every frame; what they leave under the
// lowest piece that changes there is kept instead, for an area that comes again.
void SdlGraphics::KeepOrCopyBelowChanges(const SDL_Rect& area, size_t from, size_t end,
                                         const std::vector<bool>& changed, size_t& first,
                                         size_t& keep_at, std::vector<DrawnPiece>& below) {
  // Larger areas change more than a glow does, and would cost much memory to keep.
  constexpr int64_t kScreensAtMost = 8;
  if (!is_software_ || int64_t{area.w} * area.h * kScreensAtMost > int64_t{screen_.w} * screen_.h ||
      !kept_areas_.Knows(area)) {
    return;
  }
  size_t lowest = from;
  for (; lowest < end; ++lowest) {
    const DrawnPiece& piece = pieces_[lowest];
    // As Redraw passes them over, so that what is kept is what was drawn.
    if (!RectsMeet(piece.reach, area) || rasters_[lowest]->id != piece.raster) continue;
    if (changed[lowest]) break;
    below.push_back(piece);
  }
  // One piece is drawn about as quickly as it would be copied. What changes in the underlay is
  // drawn again there.
  if (below.size() < 2 || lowest < first) return;
  SDL_Surface* screen = ReachableScreen();
  if (screen && kept_areas_.CopyOnto(*screen, area, below)) {
    first = lowest;
  } else if (kept_areas_.Wanted(area)) {
    keep_at = lowest;
  }
}

// What an opaque piece covers all of, such as the room under a film, need not be drawn there.
std::optional<size_t> SdlGraphics::CoverIn(const SDL_Rect& area, size_t begin, size_t end) const {
  for (size_t i = end; i-- > begin;) {
    SDL_Rect inside{};
    const DrawnPiece& piece = pieces_[i];
    if (piece.covers && IntersectRects(piece.reach, area, inside) &&
        SDL_RectEquals(&inside, &area)) {
      return i;
    }
  }
  return std::nullopt;
}

void SdlGraphics::DrawPiece(const Raster& raster, const DrawnPiece& piece) {
  if (is_software_ && raster.plain_color && IsUpright(piece.to)) {
    return Fill(piece.to, Tinted(*raster.plain_color, piece.tint), piece.mode);
  }
  SDL_SetTextureBlendMode(raster.texture.get(), piece.mode);
  SDL_SetTextureScaleMode(raster.texture.get(),
                          display_.performance_mode() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  if (IsUpright(piece.to)) {
    DrawUpright(raster, piece);
  } else {
    DrawTurned(raster, piece.part, piece.to, piece.tint, piece.mode);
  }
}

// Veils are plain pictures stretched far beyond the screen. The software renderer would work out
// every pixel of one before clipping it.
void SdlGraphics::Fill(const Quad& to, SDL_Color color, SDL_BlendMode mode) {
  const SDL_Rect target = ToPixels(BoundsOf(to));
  if (SDL_RectEmpty(&target)) return;
  if (mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD) {
    if (area_work_ && QueueableScreen()) {
      const SDL_Rect area = Drawable(target, clip_pixels_);
      if (!SDL_RectEmpty(&area)) area_work_->BlendColor(work_area_, color, area, mode);
      return;
    }
  }
  Settle();
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderFillRect(renderer_, &target);
}

void SdlGraphics::DrawUpright(const Raster& raster, const DrawnPiece& piece) {
  const Quad& to = piece.to;
  const SDL_Color tint = piece.tint;
  const SDL_BlendMode mode = piece.mode;
  SDL_Texture* texture = raster.texture.get();
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  const SDL_Rect from = PixelsOf(raster, piece.part);
  const auto flip = static_cast<SDL_RendererFlip>((to[1].x < to[0].x ? SDL_FLIP_HORIZONTAL : 0) |
                                                  (to[2].y < to[0].y ? SDL_FLIP_VERTICAL : 0));
  if (is_software_) {
    // Left to itself it would cut off the fractions of position and size, and leave seams.
    const SDL_Rect target = ToPixels(BoundsOf(to));
    if (SDL_RectEmpty(&target)) return;
    // Whether it is stretched whole is the frame's own clip's to decide, not the redrawn part's.
    const bool stretches_whole = StretchesWhole(from, target, piece.clip);
    // Making a copy may let go of another that queued work reads.
    if (stretches_whole && scaled_copies_.WouldMake(raster, from, target.w, target.h, flip)) {
      Settle();
    }
    SDL_Texture* copy =
        stretches_whole ? scaled_copies_.Get(raster, from, target.w, target.h, flip) : nullptr;
    // One that is not kept is still made for the frame, so that a picture that is drawn again
    // in several areas is stretched once. Where it can be stretched in parts instead, to the same
    // pixels, it is only where it stays at its size, and takes the copy from no other picture.
    const bool stretched_in_parts =
        flip == SDL_FLIP_NONE &&
        (BlendsLikeTheRenderer(mode) || (mode == SDL_BLENDMODE_NONE && IsUntinted(tint)));
    if (!copy && stretches_whole && IsOfScreenSize(target)) {
      Settle();
      copy =
          scaled_copies_.ForThisFrame(raster, from, target.w, target.h, flip, stretched_in_parts);
    }
    if (copy) {
      if (BlendDirectly(*copy, {0, 0, target.w, target.h}, target, tint, mode)) return;
      Settle();
      SDL_SetTextureBlendMode(copy, mode);
      SDL_SetTextureColorMod(copy, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(copy, tint.a);
      SDL_RenderCopy(renderer_, copy, nullptr, &target);
      return;
    }
    const bool same_size = from.w == target.w && from.h == target.h;
    if (same_size && flip != SDL_FLIP_NONE) {
      if (BlendMirroredDirectly(*texture, from, target, tint, mode, flip)) return;
      Settle();
      return static_cast<void>(
          SDL_RenderCopyEx(renderer_, texture, &from, &target, 0, nullptr, flip));
    }
    if (flip == SDL_FLIP_NONE && same_size && BlendDirectly(*texture, from, target, tint, mode)) {
      return;
    }
    if (flip == SDL_FLIP_NONE && stretches_whole &&
        BlendDirectly(*texture, from, target, tint, mode)) {
      return;
    }
    Settle();
    SDL_RenderCopyEx(renderer_, texture, &from, &target, 0, nullptr, flip);
  } else {
    const SDL_FRect target = ToFloats(BoundsOf(to));
    SDL_RenderCopyExF(renderer_, texture, &from, &target, 0, nullptr, flip);
  }
}

// The renderer stretches a part that the clip cuts only as far as the clip leaves it, and so
// samples it from where the cut falls: differently in each area that is drawn again. One that lies
// wholly inside the clip, or reaches beyond the screen, it stretches and flips whole before it
// tints and blends it. Any other that is not too large is stretched whole beforehand too, and only
// then cut.
bool SdlGraphics::StretchesWhole(const SDL_Rect& from, const SDL_Rect& target,
                                 const SDL_Rect& clip) const {
  if (display_.performance_mode()) return false;
  // Unstretched, flipped or not, each pixel comes from one of the part's.
  if (from.w == target.w && from.h == target.h) return false;
  SDL_Rect inside{};
  const SDL_Rect screen{0, 0, screen_.w, screen_.h};
  const bool beyond_screen =
      !IntersectRects(target, screen, inside) || !SDL_RectEquals(&inside, &target);
  return beyond_screen || IsOfScreenSize(target) ||
         (IntersectRects(target, clip, inside) && SDL_RectEquals(&inside, &target));
}

// A zoom can stretch a picture to many times the screen, which would cost too much memory to keep
// even for a frame.
bool SdlGraphics::IsOfScreenSize(const SDL_Rect& target) const {
  constexpr int64_t kScreens = 2;
  return int64_t{target.w} * target.h <= kScreens * screen_.w * screen_.h;
}

SDL_Surface* SdlGraphics::ReachableScreen() {
  Settle();
  return QueueableScreen();
}

SDL_Surface* SdlGraphics::QueueableScreen() {
  SDL_Surface* screen = display_.pixels();
  if (!screen || SDL_GetRenderTarget(renderer_)) return nullptr;
  // What the renderer has been asked to draw so far must lie below.
  SDL_RenderFlush(renderer_);
  return screen;
}

void SdlGraphics::Settle() {
  if (area_work_) area_work_->Finish();
}

SDL_Rect SdlGraphics::Drawable(const SDL_Rect& target, const SDL_Rect& clip) const {
  const SDL_Rect screen{0, 0, screen_.w, screen_.h};
  SDL_Rect inside{};
  SDL_Rect clipped{};
  if (!IntersectRects(target, screen, inside) || !IntersectRects(inside, clip, clipped)) {
    return {};
  }
  return clipped;
}

// As the renderer would copy the part `from` of the texture to `target`, unstretched or stretched.
bool SdlGraphics::BlendDirectly(SDL_Texture& texture, const SDL_Rect& from, const SDL_Rect& target,
                                SDL_Color tint, SDL_BlendMode mode) {
  const bool same_size = from.w == target.w && from.h == target.h;
  // An opaque picture is copied, as a room's backdrop is under every area that changes.
  const bool copied = mode == SDL_BLENDMODE_NONE && IsUntinted(tint);
  if (!copied && !BlendsLikeTheRenderer(mode)) return false;
  // A stretch's pixels depend on where the clip cuts it, so it is not drawn in bands.
  SDL_Surface* screen = same_size ? QueueableScreen() : ReachableScreen();
  if (!screen || !area_work_) return false;
  LockedPixels source(texture);
  const SDL_Surface* pixels = source.pixels();
  if (!pixels) return false;
  if (copied && same_size) {
    area_work_->CopyPicture(work_area_, *pixels, from, target, clip_pixels_);
  } else if (same_size) {
    area_work_->BlendPicture(work_area_, *pixels, from, target, clip_pixels_, tint, mode);
  } else {
    SDL_Surface* surface = source.surface();
    return surface &&
           BlendStretched(*surface, from, *screen, target, clip_pixels_, tint, mode, scratch_);
  }
  return true;
}

bool SdlGraphics::BlendMirroredDirectly(SDL_Texture& texture, const SDL_Rect& from,
                                        const SDL_Rect& target, SDL_Color tint, SDL_BlendMode mode,
                                        SDL_RendererFlip flip) {
  SDL_Surface* screen = ReachableScreen();
  if (!screen) return false;
  LockedPixels source(texture);
  const SDL_Surface* pixels = source.pixels();
  return pixels && BlendMirrored(*pixels, from, *screen, target, clip_pixels_, tint, mode, flip,
                                 mirrored_row_);
}

void SdlGraphics::DrawTurned(const Raster& raster, Rect part, const Quad& to, SDL_Color tint,
                             SDL_BlendMode mode) {
  if (SDL_Surface* screen = area_work_ ? QueueableScreen() : nullptr) {
    const LockedPixels source(*raster.texture);
    if (const SDL_Surface* pixels = source.pixels()) {
      const Rect part_in_raster = Intersection(part, kWhole);
      const Vec2 size = raster.size;
      const Rect from{part_in_raster.x * size.x, part_in_raster.y * size.y,
                      part_in_raster.w * size.x, part_in_raster.h * size.y};
      SDL_Point at{};
      // Copies are kept to the frame's end, so queued work may read one.
      const SDL_Surface* copy =
          turned_copies_.Get(raster, *pixels, from, to, {screen_.w, screen_.h}, at);
      if (copy) {
        area_work_->BlendTurnedCopy(work_area_, *copy, at, clip_pixels_, tint, mode);
      } else {
        Settle();
        BlendTurned(*pixels, from, *screen, to, clip_pixels_, tint, mode, turned_row_);
      }
      return;
    }
  }
  Settle();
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
void SdlGraphics::ApplyGamma(const SDL_Rect& area) {
  constexpr double kMiddleGrey = 0.5;
  constexpr double kShadowLift = 0.12;
  const double gamma = display_.gamma();
  if (gamma == 1 || gamma <= 0) return;
  SDL_RenderSetClipRect(renderer_, &area);
  const double gain = std::pow(kMiddleGrey, 1 / gamma) / kMiddleGrey;
  if (gain < 1) {
    Wash(area, SDL_BLENDMODE_BLEND, 0, 1 - gain);
  } else {
    // This mode multiplies by grey + 1 - alpha.
    Wash(area, SDL_BLENDMODE_MUL, 1, 2 - gain);
    Wash(area, SDL_BLENDMODE_BLEND, 1, kShadowLift * (gamma - 1));
  }
}

void SdlGraphics::Wash(const SDL_Rect& area, SDL_BlendMode mode, double grey, double alpha) {
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_SetRenderDrawColor(renderer_, ToByte(grey), ToByte(grey), ToByte(grey), ToByte(alpha));
  SDL_RenderFillRect(renderer_, &area);
}

}  // namespace wh
