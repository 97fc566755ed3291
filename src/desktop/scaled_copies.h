#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "desktop/raster.h"

namespace wh {

// Rasters stretched to the sizes that they are drawn at, and flipped as they are, so that a frame
// on the software renderer only copies or blends them. The renderer would otherwise stretch each
// into a scratch surface on every draw, and the copy holds what it would have drawn.
class ScaledCopies {
 public:
  explicit ScaledCopies(SDL_Renderer& renderer) : renderer_(renderer) {}

  // Null until the same part and size have been asked for in two frames: a picture that grows
  // from frame to frame would gain nothing.
  SDL_Texture* Get(const Raster& raster, const SDL_Rect& from, int width, int height,
                   SDL_RendererFlip flip = SDL_FLIP_NONE);
  // Whether Get would make a copy, and so perhaps make room for it by letting go of others.
  bool WouldMake(const Raster& raster, const SDL_Rect& from, int width, int height,
                 SDL_RendererFlip flip) const;
  // Where the pixels of the copy that is kept for these are visible, as PaintedShape gives them;
  // null where none is kept yet. One that is asked for is kept for this frame.
  std::shared_ptr<const std::vector<SDL_Rect>> KeptShape(const Raster& raster, const SDL_Rect& from,
                                                         int width, int height,
                                                         SDL_RendererFlip flip = SDL_FLIP_NONE);
  // One copy for a picture that has none to keep, made once for a frame that draws it in several
  // areas and kept while each frame asks for it, so that a picture that the room cannot hold is
  // not stretched again in every frame; null without memory. Only one is held between frames,
  // which any frame that asks for one needs for itself anyway. One that the caller can stretch
  // in parts instead gets it only where the last frame asked for it too and no other picture
  // holds it in this frame: one that changes size in every frame, or two that would take it from
  // each other, would otherwise be stretched whole again and again.
  SDL_Texture* ForThisFrame(const Raster& raster, const SDL_Rect& from, int width, int height,
                            SDL_RendererFlip flip = SDL_FLIP_NONE, bool in_parts_too = false);
  // Forgets the copies that have not been drawn for a while.
  void EndFrame();

 private:
  using Key = std::tuple<uint64_t, int, int, int, int, int, int, int>;
  struct Copy {
    OwnedTexture texture;  // null until asked for in a second frame
    int64_t first_frame = 0;
    int64_t last_frame = 0;
    size_t bytes = 0;
    std::shared_ptr<const std::vector<SDL_Rect>> painted;
  };

  // How much the copies may hold together, for the screen's size.
  size_t Room() const;
  // Makes room for `bytes`, unless it is more than all the room there is.
  bool MakeRoom(size_t bytes);

  SDL_Renderer& renderer_;
  std::map<Key, Copy> copies_;
  Key for_this_frame_{};
  // What asked for a copy for the frame in the last frame and in this one, but got none.
  std::vector<Key> asked_last_frame_;
  std::vector<Key> asked_this_frame_;
  OwnedTexture this_frames_copy_;
  int64_t this_frames_copy_asked_ = -1;  // the frame that last asked for it
  size_t bytes_ = 0;
  int64_t frame_ = 0;
  // At most the last frame of every copy, so that a frame in which none can be due looks at none.
  int64_t least_last_frame_ = 0;
};

}  // namespace wh
