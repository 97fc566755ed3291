#pragma once

#include <optional>
#include <span>
#include <vector>

#include "desktop/area_work.h"
#include "desktop/desktop.h"
#include "desktop/display.h"
#include "desktop/frame_damage.h"
#include "desktop/kept_areas.h"
#include "desktop/raster.h"
#include "desktop/scaled_copies.h"
#include "desktop/still_picture.h"
#include "desktop/text_cache.h"
#include "desktop/turned_copies.h"
#include "desktop/typesetter.h"
#include "desktop/underlay.h"
#include "engine/platform/platform.h"

namespace wh {

// Draws the field on a display through SDL's renderer. Its textures must not outlive the display.
// What a frame draws is gathered first. Where the display keeps its pixels from frame to frame,
// only the places where they can differ from the last frame's are drawn again.
class SdlGraphics : public Graphics {
 public:
  // `log` hears of a font file that cannot be read.
  SdlGraphics(Display& display, LargeDrawings large_drawings,
              std::function<void(std::string_view line)> log = {});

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
  // Whether drawings are being rendered on other threads, or wait for a frame to take them in.
  bool IsRendering() const { return unseen_.waiting().IsBusy(); }

 private:
  // Pixels to a field unit.
  double density() const { return to_screen_.x_axis.x; }

  // The frame's look, besides its pieces: another means that every pixel is drawn again.
  struct Setting {
    Rect view;
    SDL_Rect screen{};
    double gamma = 1;
    bool performance_mode = false;
    bool operator==(const Setting& other) const;
  };

  // `to` is in pixels in these.
  void Gather(const Raster& raster, Rect part, const Quad& to, const Paint& paint);
  // Draws what was gathered where it is needed, once a frame.
  void Finish();
  FrameChanges ChangesSinceLastFrame(const Setting& setting) const;
  // Draws the lowest pieces where the underlay differs from them, and keeps them there, so that
  // the screen is drawn from the `split` on; where that is more than a frame draws into it, only
  // part of it, and the screen is drawn from the first piece. Gives the piece to draw it from, and
  // adds to `damage` where the screen changes with it.
  size_t RenewUnderlay(size_t split, Damage& damage);
  // Draws the pieces from `begin` to `end` in each area, over black or, from the underlay's end,
  // over its pixels. Given which pieces `changed`, it keeps areas below them or copies those kept.
  // Where the areas hold much of the screen, their pixel work is queued and shared.
  void Redraw(std::span<const SDL_Rect> areas, size_t begin, size_t end,
              const std::vector<bool>* changed = nullptr);
  void RedrawPieces(std::span<const SDL_Rect> areas, size_t begin, size_t end,
                    const std::vector<bool>* changed);
  // Copies what is kept for `area` where the same pieces, `from` on, lie below those that changed,
  // and then draws from `first` on; or, where the area is worth keeping, says before which piece.
  void KeepOrCopyBelowChanges(const SDL_Rect& area, size_t from, size_t end,
                              const std::vector<bool>& changed, size_t& first, size_t& keep_at,
                              std::vector<DrawnPiece>& below);
  // The highest of the pieces in that range that leaves nothing under it to be seen in `area`.
  std::optional<size_t> CoverIn(const SDL_Rect& area, size_t begin, size_t end) const;
  void DrawPiece(const Raster& raster, const DrawnPiece& piece);
  void Fill(const Quad& to, SDL_Color color, SDL_BlendMode mode);
  void DrawUpright(const Raster& raster, const DrawnPiece& piece);
  // Onto the screen's pixels where it can, or as the renderer's triangles.
  void DrawTurned(const Raster& raster, Rect part, const Quad& to, SDL_Color tint,
                  SDL_BlendMode mode);

  // Whether the part is stretched whole before it is cut by `clip` and blended.
  bool StretchesWhole(const SDL_Rect& from, const SDL_Rect& target, const SDL_Rect& clip) const;
  bool IsOfScreenSize(const SDL_Rect& target) const;
  // The screen's pixels, with all that was drawn before on them; null out of reach.
  SDL_Surface* ReachableScreen();
  // The same for work that may be queued, after what is queued already: SDL's renderer has drawn
  // what it was asked to.
  SDL_Surface* QueueableScreen();
  // Does the queued pixel work, as must be done before anything else touches the screen's pixels
  // or a picture that the work reads may go.
  void Settle();
  // What the screen and `clip` leave of `target`.
  SDL_Rect Drawable(const SDL_Rect& target, const SDL_Rect& clip) const;
  // Draws as the renderer would, onto the screen's pixels; false where it must do it.
  bool BlendDirectly(SDL_Texture& texture, const SDL_Rect& from, const SDL_Rect& target,
                     SDL_Color tint, SDL_BlendMode mode);

  // The same for a part flipped at its own size.
  bool BlendMirroredDirectly(SDL_Texture& texture, const SDL_Rect& from, const SDL_Rect& target,
                             SDL_Color tint, SDL_BlendMode mode, SDL_RendererFlip flip);

  void ApplyGamma(const SDL_Rect& area);
  void Wash(const SDL_Rect& area, SDL_BlendMode mode, double grey, double alpha);

  Display& display_;
  SDL_Renderer* renderer_;
  bool is_software_;
  LargeDrawings large_drawings_;
  UnseenPictures unseen_;
  RenderingTime rendering_time_;
  RetiredRasters retired_rasters_;
  Typesetter typesetter_;
  TextCache text_cache_;
  ScaledCopies scaled_copies_;
  TurnedCopies turned_copies_;
  std::vector<Uint32> scratch_;  // for a stretch that has no copy
  std::vector<Uint32> turned_row_;
  std::vector<Uint32> mirrored_row_;
  MirroredShapes mirrored_shapes_;

  Rect view_;
  Transform to_screen_;
  SDL_Rect screen_{};
  SDL_Rect clip_pixels_{};  // while gathering the frame's own clip, while drawing its cut too
  // While a frame is drawn on the screen's pixels, where its pixel work goes, queued where the
  // frame draws much, and for which area.
  AreaWork* area_work_ = nullptr;
  size_t work_area_ = 0;
  bool all_clipped_ = false;
  bool finished_ = false;

  // This frame's pieces, with their pixels. A raster that was emptied since it was drawn, as a
  // film's is when it is let go of, no longer has the piece's id and is left out.
  std::vector<DrawnPiece> pieces_;
  std::vector<const Raster*> rasters_;
  std::vector<DrawnPiece> last_pieces_;
  std::optional<Setting> last_setting_;
  Underlay underlay_;
  KeptAreas kept_areas_;
  // Where the last frame that was finished differs from the one before.
  Damage presented_;
};

}  // namespace wh
