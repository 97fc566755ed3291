#pragma once

#include <vector>

#include "desktop/desktop.h"
#include "desktop/display.h"
#include "desktop/raster.h"
#include "desktop/scaled_copies.h"
#include "desktop/still_picture.h"
#include "desktop/text_cache.h"
#include "desktop/typesetter.h"
#include "engine/platform/platform.h"

namespace wh {

// Draws the field on a display through SDL's renderer. Its textures must not outlive the display.
class SdlGraphics : public Graphics {
 public:
  SdlGraphics(Display& display, LargeDrawings large_drawings);

  std::unique_ptr<Texture> LoadPicture(const PictureSource& source) override;
  std::unique_ptr<VideoStream> OpenVideo(const std::string& file) override;

  double TextWidth(std::string_view utf8, const Font& font) override;
  double LineHeight(const Font& font) override;

  void BeginFrame(Rect view) override;
  void SetClip(std::optional<Rect> clip) override;
  void DrawPicture(Texture& texture, Rect part, const Quad& to, const Paint& paint) override;
  void DrawText(std::string_view utf8, const Font& font, const Transform& to,
                const Paint& paint) override;
  bool SaveFrame(const std::string& file) override;
  void EndFrame() override;

 private:
  // Pixels to a field unit.
  double density() const { return to_screen_.x_axis.x; }

  // `to` is in pixels in these four.
  void DrawRaster(const Raster& raster, Rect part, const Quad& to, const Paint& paint);
  void Fill(const Quad& to, SDL_Color color, SDL_BlendMode mode);
  void DrawUpright(const Raster& raster, Rect part, const Quad& to, SDL_Color tint,
                   SDL_BlendMode mode);
  void DrawTriangles(const Raster& raster, Rect part, const Quad& to, SDL_Color tint);

  // Whether the renderer would stretch the part whole before it blends it.
  bool StretchesWhole(const SDL_Rect& from, const SDL_Rect& target, SDL_RendererFlip flip) const;
  // The screen's pixels, with all that was drawn before on them; null out of reach.
  SDL_Surface* ReachableScreen();
  // What the screen and the clip leave of `target`.
  SDL_Rect Drawable(const SDL_Rect& target) const;
  // Draws as the renderer would, onto the screen's pixels; false where it must do it.
  bool BlendDirectly(SDL_Texture& texture, const SDL_Rect& from, const SDL_Rect& target,
                     SDL_Color tint, SDL_BlendMode mode);

  void ApplyGammaOnce();
  void Wash(SDL_BlendMode mode, double grey, double alpha);

  Display& display_;
  SDL_Renderer* renderer_;
  bool is_software_;
  LargeDrawings large_drawings_;
  RenderingTime rendering_time_;
  Typesetter typesetter_;
  TextCache text_cache_;
  ScaledCopies scaled_copies_;
  std::vector<Uint32> scratch_;  // for a stretch that is drawn once

  Rect view_;
  Transform to_screen_;
  SDL_Rect screen_{};
  SDL_Rect clip_pixels_{};
  bool all_clipped_ = false;
  bool gamma_applied_ = false;
};

}  // namespace wh
