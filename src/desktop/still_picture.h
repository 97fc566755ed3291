#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>

#include "desktop/artwork.h"
#include "desktop/desktop.h"
#include "desktop/raster.h"

namespace wh {

// How long the drawings that are first shown in one frame may take to render there. The rest wait
// for a later frame and show nothing until then, so that a screen full of new drawings, such as the
// map, opens without a stall. Headless, every frame is exact instead.
class RenderingTime {
 public:
  void BeginFrame() { spent_ = {}; }
  bool IsSpent() const;

  template <typename Work>
  decltype(auto) Spend(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    decltype(auto) result = work();
    spent_ += std::chrono::steady_clock::now() - start;
    return result;
  }

 private:
  std::chrono::steady_clock::duration spent_{};
};

// The pixels that other threads are rendering, or have rendered and no frame has taken in yet. A
// frame takes in only what fits in its rendering time, one screen-wide drawing on a large screen,
// so where a room shows many new drawings at once they would pile up between frames. A thread
// starts on a drawing only while less than two screen-wide drawings' worth is under way.
class WaitingPixels {
 public:
  // Rendered pixels, counted as waiting while this holds them.
  class Held {
   public:
    Held() = default;
    // In place of the `reserved` bytes.
    Held(WaitingPixels& waiting, OwnedSurface surface, int64_t reserved);
    Held(Held&& other) noexcept
        : waiting_(std::exchange(other.waiting_, nullptr)), surface_(std::move(other.surface_)) {}
    Held& operator=(Held&&) = delete;
    ~Held() { Take(); }
    // Null where none were rendered. They no longer count as waiting.
    OwnedSurface Take();

   private:
    WaitingPixels* waiting_ = nullptr;
    OwnedSurface surface_;
  };

  int64_t bytes() const;
  bool IsFull() const;
  // Whether a drawing is asked for, rendered or waits to be taken in.
  bool IsBusy() const { return renders_asked_ > 0 || bytes() > 0; }
  // Around a render asked of another thread, from before it is begun until what it rendered is
  // counted as waiting.
  void Ask() { ++renders_asked_; }
  void Answered() { --renders_asked_; }
  // Waits until there is room, and counts the `bytes` that are to be rendered; false, counting
  // nothing, where the picture no longer `wanted` them by then.
  bool Reserve(int64_t bytes, const std::atomic<bool>& wanted);
  // After a picture stopped wanting what it had asked for.
  void Wake();

 private:
  void Add(int64_t bytes);

  mutable std::mutex mutex_;
  std::condition_variable room_;
  int64_t bytes_ = 0;
  std::atomic<int> renders_asked_ = 0;
};

class StillPicture;

// The pictures that hold pixels, so that those that no frame has drawn for a while let go of them,
// as a close-up's or a dialog's do once it has closed. Only where drafts show: headless frames are
// exact, and a drawing that was fitted to its size would be stretched again for a while. On a large
// screen a film's or a close-up's screen-wide drawings are tens of megabytes each, so those unseen
// beyond a budget let go sooner, the longest unseen first.
class UnseenPictures {
 public:
  explicit UnseenPictures(LargeDrawings large_drawings)
      : lets_go_(large_drawings == LargeDrawings::kDraft) {}

  int64_t frame() const { return frame_; }
  WaitingPixels& waiting() { return waiting_; }
  const WaitingPixels& waiting() const { return waiting_; }
  void Hold(StillPicture& picture) { held_.insert(&picture); }
  void Forget(StillPicture& picture) { held_.erase(&picture); }
  // Between frames.
  void EndFrame();

 private:
  // Lets go of what waits for pictures that are no longer drawn, as a close-up's that has shut,
  // so that the others need not wait for them.
  void DropUnclaimed();

  std::set<StillPicture*> held_;
  WaitingPixels waiting_;
  int64_t frame_ = 0;
  bool lets_go_;
};

// Artwork as a texture. It is rendered when first drawn, and again only at half, double and so on
// of that size, so a picture that grows or shrinks stays sharp without being rendered each frame.
// A large drawing that then stays at a size in between is rendered at that size too, so that it
// is not stretched again in every frame that draws it.
// A large drawing is rendered on another thread while a draft shows. The draft of one that first
// shows faintly, as a fading film's does, is rendered there too, and nothing shows until it is.
class StillPicture : public RasterSource {
 public:
  StillPicture(Artwork artwork, LargeDrawings large_drawings, RenderingTime& rendering_time,
               RetiredRasters& retired, UnseenPictures& unseen)
      : artwork_(std::move(artwork)),
        large_drawings_(large_drawings),
        rendering_time_(rendering_time),
        retired_(retired),
        unseen_(unseen) {}
  StillPicture(const StillPicture&) = delete;
  StillPicture& operator=(const StillPicture&) = delete;
  ~StillPicture() override {
    StopRendering();
    unseen_.Forget(*this);
  }

  // The frame that last drew it.
  int64_t last_drawn() const { return last_drawn_; }
  // What its pixels take.
  int64_t HeldBytes() const;

  Vec2 size() const override { return artwork_.size(); }
  void Release() override;
  // Lets go of the pixels that other threads have rendered and no frame has taken in: they are
  // rendered again if it is drawn again.
  void DropRendered();
  const Raster& RasterFor(SDL_Renderer& renderer, double density, double magnification,
                          double alpha, SDL_Point shown) override;

 private:
  using Rendering = std::future<WaitingPixels::Held>;

  // Tells the threads that have yet to start on it to leave it.
  void StopRendering();
  double LargestScale() const;
  double ScaleAt(int doublings) const;
  bool IsQuick(int doublings) const;
  const Raster& RenderNow(SDL_Renderer& renderer, int doublings);
  const Raster& RenderMeanwhile(SDL_Renderer& renderer, int doublings, double alpha);
  void RenderElsewhere(int doublings);
  // Takes in what the other threads have rendered, while the frame has time for it.
  void Collect(SDL_Renderer& renderer);
  // The largest raster at hand, or none.
  const Raster& Latest() const;
  // The raster at the size `shown`, where the drawing has stayed at it and the raster of its
  // `stepped` size would have to be stretched to it; null until it is rendered.
  const Raster* Fitted(SDL_Renderer& renderer, SDL_Point shown, const Raster* stepped);

  // One size that the drawing is shown at. A drawing shown at two, as a pair of curtains a pixel
  // apart in width, is fitted to both.
  struct Fit {
    SDL_Point steady{};  // the size
    int draws = 0;       // how many draws asked for it, none while it is not in use
    // At its own size, which was once steady. Kept apart, so that it stays where it is when it
    // is let go of within a frame.
    std::unique_ptr<Raster> raster;
    Rendering under_way;
  };
  static constexpr size_t kFittedSizes = 2;

  const Artwork artwork_;
  LargeDrawings large_drawings_;
  RenderingTime& rendering_time_;
  RetiredRasters& retired_;
  UnseenPictures& unseen_;
  int64_t last_drawn_ = 0;
  bool held_ = false;  // by `unseen_`
  double base_scale_ = 0;
  std::map<int, Raster> rasters_;  // by doublings of the base scale
  // Whether what is under way is still wanted, for a thread that is yet to start on it.
  std::shared_ptr<std::atomic<bool>> wanted_ = std::make_shared<std::atomic<bool>>(true);
  // Last, so that the threads have ended before the artwork goes.
  std::array<Fit, kFittedSizes> fits_;
  bool moved_on_ = false;  // from the sizes fitted to, so that it is not fitted again
  std::map<int, Rendering> under_way_;
};

}  // namespace wh
