#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "desktop/sdl.h"

// The pixel work of a frame's areas, done at once or, where the frame draws much of the screen
// again, as the menu's drifting mists and clouds make it do, more than one thread does in a
// frame's time on a large screen, queued. Queued work is kept for each of the frame's areas, which
// do not overlap, and done when asked, on several threads: each area's work in its order, in bands
// of rows. Each task works pixel by pixel, so the pixels are those that one thread would give.
namespace wh {

class AreaWork {
 public:
  AreaWork(SDL_Surface& screen, std::span<const SDL_Rect> areas, bool queued);
  AreaWork(const AreaWork&) = delete;
  AreaWork& operator=(const AreaWork&) = delete;
  ~AreaWork() { Finish(); }

  // Each as the function of blending.h that it names would draw, into the `area`th area. Only the
  // source's pixels, size and pitch are kept, and they must last until the work is finished.
  void CopyPicture(size_t area, const SDL_Surface& source, const SDL_Rect& from,
                   const SDL_Rect& target, const SDL_Rect& clip);
  void BlendPicture(size_t area, const SDL_Surface& source, const SDL_Rect& from,
                    const SDL_Rect& target, const SDL_Rect& clip, SDL_Color tint,
                    SDL_BlendMode mode);
  void BlendTurnedCopy(size_t area, const SDL_Surface& copy, SDL_Point at, const SDL_Rect& clip,
                       SDL_Color tint, SDL_BlendMode mode);
  void BlendColor(size_t area, SDL_Color color, const SDL_Rect& rect, SDL_BlendMode mode);
  // The pixels of `rect` on `from`, a surface of the screen's size, onto the screen as they are.
  void CopyRows(size_t area, const SDL_Surface& from, const SDL_Rect& rect);

  // Does all that was queued, and returns once it is done; at once, nothing is.
  void Finish();

 private:
  enum class Kind { kCopy, kBlend, kTurnedCopy, kColor, kRows };
  struct Task {
    Kind kind;
    SDL_Surface source{};
    SDL_Rect from{};
    SDL_Rect target{};
    SDL_Rect clip{};
    SDL_Color tint{};
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  };
  // One area's tasks, in their order, within a band of its rows.
  struct Unit {
    size_t area;
    SDL_Rect band;
  };

  void Add(size_t area, Task task);
  void Do(const Task& task, const SDL_Rect& band);

  SDL_Surface& screen_;
  bool queued_work_;
  std::vector<SDL_Rect> areas_;
  std::vector<std::vector<Task>> tasks_;
  std::vector<int64_t> pixels_;  // each area's tasks', together
  int64_t queued_ = 0;
};

}  // namespace wh
