#include "desktop/artwork.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <sstream>
#include <utility>

#include "desktop/image_size.h"
#include "desktop/pixels.h"
#include "engine/services/files.h"

namespace wh {
namespace {

Vec2 ViewBoxSize(std::string view_box) {
  std::ranges::replace(view_box, ',', ' ');
  Rect box;
  std::istringstream(view_box) >> box.x >> box.y >> box.w >> box.h;
  return box.size();
}

double Length(pugi::xml_attribute attribute, double otherwise) {
  const bool relative = std::string_view(attribute.value()).ends_with('%');
  return relative ? otherwise : attribute.as_double(otherwise);
}

std::optional<Vec2> DrawingSize(const std::string& svg) {
  pugi::xml_document document;
  if (!document.load_buffer(svg.data(), svg.size(), pugi::parse_minimal)) return std::nullopt;
  const pugi::xml_node root = document.child("svg");
  const Vec2 box = ViewBoxSize(root.attribute("viewBox").value());
  const Vec2 size{Length(root.attribute("width"), box.x), Length(root.attribute("height"), box.y)};
  if (!(size.x > 0 && size.y > 0 && std::isfinite(size.Length()))) return std::nullopt;
  return size;
}

int WholePixels(double length) { return std::max(1L, std::lround(length)); }

// The rasteriser can leave the last column or row a little short of cover even where the drawing
// reaches beyond it, which would make an opaque drawing see-through there.
void CoverLastColumnAndRow(SDL_Surface& surface) {
  constexpr Uint32 kOpaque = 0xff000000;
  const auto pixel = [&](int x, int y) -> Uint32& {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch)[x];
  };
  const auto cover_from = [&](Uint32& edge, Uint32 inner) {
    if ((inner & kOpaque) == kOpaque) edge |= kOpaque;
  };
  if (surface.w >= 2) {
    for (int y = 0; y < surface.h; ++y)
      cover_from(pixel(surface.w - 1, y), pixel(surface.w - 2, y));
  }
  if (surface.h >= 2) {
    for (int x = 0; x < surface.w; ++x)
      cover_from(pixel(x, surface.h - 1), pixel(x, surface.h - 2));
  }
}

// The rasteriser's pixels, cut to `width` by `height` and turned into the surfaces' own format
// where they are, as a copy would turn them: a screen-wide drawing on a large screen is tens of
// megabytes, and up to two are rendered at once. Null where that cannot be done.
OwnedSurface InOwnFormat(OwnedSurface& drawn, int width, int height) {
  if (drawn->format->format != SDL_PIXELFORMAT_ABGR8888 || width > drawn->w || height > drawn->h ||
      SDL_MUSTLOCK(drawn.get())) {
    return nullptr;
  }
  SDL_PixelFormat* own = SDL_AllocFormat(kPixelFormat);
  if (!own) return nullptr;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(drawn->pixels) + y * drawn->pitch);
    for (int x = 0; x < width; ++x) {
      const Uint32 pixel = row[x];
      row[x] = (pixel & 0xff00ff00) | ((pixel & 0xff) << 16) | ((pixel >> 16) & 0xff);
    }
  }
  SDL_FreeFormat(drawn->format);
  drawn->format = own;
  drawn->w = width;
  drawn->h = height;
  SDL_SetClipRect(drawn.get(), nullptr);
  return std::move(drawn);
}

}  // namespace

std::optional<Artwork> Artwork::Open(const PictureSource& source) {
  if (source.svg.empty() && !source.file.ends_with(".svg")) {
    // Its size is read first: an image that could never be shown is refused undecoded.
    const std::optional<SDL_Point> claimed = ImageSizeInHeader(source.file);
    if (!claimed || int64_t{claimed->x} * claimed->y > kMaxImagePixels || IsCutShort(source.file)) {
      return std::nullopt;
    }
    const OwnedSurface image(IMG_Load(source.file.c_str()));
    if (!image) return std::nullopt;
    return Artwork(source, {image->w, image->h});
  }
  std::string svg = source.svg.empty() ? ReadFile(source.file).value_or("") : source.svg;
  const std::optional<Vec2> size = DrawingSize(svg);
  if (!size) return std::nullopt;
  return Artwork({.svg = std::move(svg)}, *size);
}

OwnedSurface Artwork::Render(double scale) const {
  if (!is_scalable()) return RenderImage(scale);
  return RenderDrawing(WholePixels(std::max(size_.x, size_.y) * scale));
}

OwnedSurface Artwork::RenderToFill(SDL_Point pixels) const {
  if (!is_scalable() || pixels.x <= 0 || pixels.y <= 0) return nullptr;
  // Rounded up, so that both sides reach their pixels.
  constexpr double kRoundingNoise = 1e-6;
  const double scale = std::max(pixels.x / size_.x, pixels.y / size_.y);
  OwnedSurface drawn(RenderDrawing(std::ceil(std::max(size_.x, size_.y) * scale - kRoundingNoise)));
  if (!drawn) return nullptr;
  // Cut where it lies rather than copied: at 3840 x 2160 a screen-wide drawing is 33 MB.
  if (drawn->w >= pixels.x && drawn->h >= pixels.y && !SDL_MUSTLOCK(drawn.get())) {
    drawn->w = pixels.x;
    drawn->h = pixels.y;
    SDL_SetClipRect(drawn.get(), nullptr);
    CoverLastColumnAndRow(*drawn);
    return drawn;
  }
  OwnedSurface filled = NewSurface(pixels.x, pixels.y);
  if (!filled) return nullptr;
  SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(drawn.get(), nullptr, filled.get(), nullptr);
  CoverLastColumnAndRow(*filled);
  return filled;
}

OwnedSurface Artwork::RenderDrawing(int long_pixels) const {
  const bool wide = size_.x >= size_.y;
  const double long_side = std::max(size_.x, size_.y);
  const Owned<SDL_RWops, SDL_RWclose> text(
      SDL_RWFromConstMem(source_.svg.data(), source_.svg.size()));
  OwnedSurface drawn(
      IMG_LoadSizedSVG_RW(text.get(), wide ? long_pixels : 0, wide ? 0 : long_pixels));
  if (!drawn) return nullptr;

  // A last row or column that is only partly covered would show as a translucent edge.
  constexpr double kRoundingSlack = 0.01;
  const Vec2 covered = size_ * (long_pixels / long_side);
  const int width = std::max(1, static_cast<int>(covered.x + kRoundingSlack));
  const int height = std::max(1, static_cast<int>(covered.y + kRoundingSlack));
  if (OwnedSurface kept = InOwnFormat(drawn, width, height)) return kept;
  OwnedSurface surface = NewSurface(width, height);
  SDL_SetSurfaceBlendMode(drawn.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(drawn.get(), nullptr, surface.get(), nullptr);
  return surface;
}

OwnedSurface Artwork::RenderImage(double scale) const {
  const OwnedSurface image(IMG_Load(source_.file.c_str()));
  if (!image) return nullptr;
  OwnedSurface surface =
      Resize(OwnedSurface(SDL_ConvertSurfaceFormat(image.get(), kPixelFormat, 0)),
             WholePixels(size_.x * scale), WholePixels(size_.y * scale));
  if (surface) BleedColors(*surface);
  return surface;
}

}  // namespace wh
