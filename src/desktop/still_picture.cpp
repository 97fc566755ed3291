#include "desktop/still_picture.h"

#include <algorithm>
#include <semaphore>
#include <utility>
#include <vector>

namespace wh {
namespace {

// Drawings rendered on other threads at the same time. Each holds its pixels and the rasteriser's
// working memory while it renders, and a room starts many at once.
constexpr std::ptrdiff_t kRenderedAtOnce = 2;
std::counting_semaphore<kRenderedAtOnce> rendering_turns(kRenderedAtOnce);

// Waits for room among the pixels under way and for its turn, and renders only if the picture
// still wants them by then. A turn is held only while rendering: a picture that is let go of waits
// for its threads, and only a frame makes room.
template <typename Render>
std::future<WaitingPixels::Held> RenderInTurn(WaitingPixels& waiting,
                                              std::shared_ptr<const std::atomic<bool>> wanted,
                                              int64_t bytes, Render render) {
  waiting.Ask();
  return std::async(std::launch::async, [&waiting, wanted = std::move(wanted), bytes, render] {
    // Ends after what is returned counts as waiting.
    const struct Answer {
      WaitingPixels& waiting;
      ~Answer() { waiting.Answered(); }
    } answer{waiting};
    if (!waiting.Reserve(bytes, *wanted)) return WaitingPixels::Held();
    rendering_turns.acquire();
    const struct Turn {
      ~Turn() { rendering_turns.release(); }
    } turn;
    return WaitingPixels::Held(waiting, *wanted ? render() : nullptr, bytes);
  });
}

int64_t BytesFor(Vec2 pixels) {
  return static_cast<int64_t>(std::ceil(pixels.x) * std::ceil(pixels.y) * sizeof(Uint32));
}

int64_t BytesOf(const SDL_Surface& surface) { return int64_t{surface.h} * surface.pitch; }

bool IsReady(const std::future<WaitingPixels::Held>& rendering) {
  return rendering.valid() &&
         rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

constexpr int kMostHalvings = 3;
constexpr int kMostDoublings = 2;
constexpr double kLongestSide = 4096;
// Stretching pixels by this much does not show.
constexpr double kTolerance = 1.15;
// A drawing of this many pixels is rendered well within a frame.
constexpr double kQuickPixels = 400 * 400;
// What the drawings that are new in a frame may take there, beside the drawing of the frame.
constexpr auto kRenderingTime = std::chrono::milliseconds(12);
// A drawing shown at one size in this many draws running has stopped growing or shrinking.
constexpr int kSteadyDraws = 30;
// Smaller drawings keep a stretched copy, which costs little to make and to hold.
constexpr double kLargeShown = 400 * 400;
// Below this alpha a drawing that is missing for a few frames is hardly seen. A film's pictures
// fade in from nothing, and the draft of a screen-wide one can take longer than a frame.
constexpr double kFaintAlpha = 0.2;
// A picture that no frame has drawn in this many lets go of its pixels.
constexpr int64_t kUnseenFrames = 300;
// Those unseen for longer than this let go of theirs sooner where together they hold more than
// this: one screen-wide drawing at 3840 x 2160, eight at 1366 x 768.
constexpr int64_t kBrieflyUnseenFrames = 60;
constexpr int64_t kMostUnseenBytes = int64_t{32} << 20;
// And those unseen for a moment let go of theirs where together they hold more than two such: a
// film's pictures, each shown for a few seconds, do not come back.
constexpr int64_t kMomentarilyUnseenFrames = 15;
constexpr int64_t kMostMomentarilyUnseenBytes = int64_t{64} << 20;
// How often that is looked at.
constexpr int64_t kLookEvery = 10;
// Two screen-wide drawings at 3840 x 2160 may be rendered or wait to be taken in at once; on
// smaller screens, many.
constexpr int64_t kMostWaitingBytes = int64_t{64} << 20;
// Pixels rendered for a picture that no frame has drawn in this many are let go of while others
// wait for room.
constexpr int64_t kUnclaimedFrames = 10;

int DoublingsFor(double ratio) {
  if (ratio > 1) ratio = std::max(1.0, ratio / kTolerance);
  return std::clamp<double>(std::ceil(std::log2(ratio)), -kMostHalvings, kMostDoublings);
}

}  // namespace

WaitingPixels::Held::Held(WaitingPixels& waiting, OwnedSurface surface, int64_t reserved)
    : surface_(std::move(surface)) {
  waiting.Add((surface_ ? BytesOf(*surface_) : 0) - reserved);
  if (surface_) waiting_ = &waiting;
}

OwnedSurface WaitingPixels::Held::Take() {
  if (waiting_ && surface_) waiting_->Add(-BytesOf(*surface_));
  waiting_ = nullptr;
  return std::move(surface_);
}

int64_t WaitingPixels::bytes() const {
  const std::lock_guard lock(mutex_);
  return bytes_;
}

bool WaitingPixels::IsFull() const { return bytes() >= kMostWaitingBytes; }

bool WaitingPixels::Reserve(int64_t bytes, const std::atomic<bool>& wanted) {
  std::unique_lock lock(mutex_);
  room_.wait(lock, [&] { return bytes_ < kMostWaitingBytes || !wanted; });
  if (!wanted) return false;
  bytes_ += bytes;
  return true;
}

// Under the lock, so that a thread that has just found no room is already waiting.
void WaitingPixels::Wake() {
  const std::lock_guard lock(mutex_);
  room_.notify_all();
}

void WaitingPixels::Add(int64_t bytes) {
  const std::lock_guard lock(mutex_);
  bytes_ += bytes;
  if (bytes < 0) room_.notify_all();
}

void UnseenPictures::DropUnclaimed() {
  if (!waiting_.IsFull()) return;
  for (StillPicture* picture : held_) {
    if (frame_ - picture->last_drawn() > kUnclaimedFrames) picture->DropRendered();
  }
}

void UnseenPictures::EndFrame() {
  DropUnclaimed();
  if (++frame_ % kLookEvery != 0 || !lets_go_) return;
  std::vector<std::pair<int64_t, StillPicture*>> unseen;  // by the frame that last drew it
  for (StillPicture* picture : held_) {
    if (frame_ - picture->last_drawn() > kMomentarilyUnseenFrames) {
      unseen.emplace_back(picture->last_drawn(), picture);
    }
  }
  std::ranges::sort(unseen);
  int64_t briefly = 0;      // what those unseen for a while hold
  int64_t momentarily = 0;  // and those unseen for a moment or more
  const auto count = [&](int64_t last_drawn, int64_t bytes) {
    momentarily += bytes;
    if (frame_ - last_drawn > kBrieflyUnseenFrames) briefly += bytes;
  };
  for (const auto& [last_drawn, picture] : unseen) count(last_drawn, picture->HeldBytes());
  // The longest unseen first, so that once one may stay, all after it may.
  for (const auto& [last_drawn, picture] : unseen) {
    const int64_t unseen_for = frame_ - last_drawn;
    if (unseen_for <= kUnseenFrames && momentarily <= kMostMomentarilyUnseenBytes &&
        (unseen_for <= kBrieflyUnseenFrames || briefly <= kMostUnseenBytes)) {
      break;
    }
    count(last_drawn, -picture->HeldBytes());
    picture->Release();
  }
}

int64_t StillPicture::HeldBytes() const {
  const auto bytes = [](const Raster& raster) {
    return static_cast<int64_t>(raster.size.x * raster.size.y * sizeof(Uint32));
  };
  int64_t held = 0;
  for (const Fit& fit : fits_) held += fit.raster ? bytes(*fit.raster) : 0;
  for (const auto& [doublings, raster] : rasters_) held += bytes(raster);
  return held;
}

const Raster& StillPicture::RasterFor(SDL_Renderer& renderer, double density, double magnification,
                                      double alpha, SDL_Point shown) {
  const double base_scale = artwork_.is_scalable() ? density : 1;
  if (base_scale > base_scale_ * kTolerance || base_scale_ > base_scale * kTolerance) {
    Release();
    base_scale_ = base_scale;
  }
  last_drawn_ = unseen_.frame();
  if (!std::exchange(held_, true)) unseen_.Hold(*this);

  const int doublings =
      DoublingsFor(std::min(density * magnification, LargestScale()) / base_scale_);
  const auto ready = rasters_.find(doublings);
  const Raster* stepped = ready != rasters_.end() ? &ready->second : nullptr;
  if (const Raster* fitted = Fitted(renderer, shown, stepped)) return *fitted;
  if (stepped) return *stepped;
  // A draft of an image file would take as long as the real thing.
  const bool drafts = large_drawings_ == LargeDrawings::kDraft && artwork_.is_scalable();
  if (drafts && !IsQuick(doublings)) return RenderMeanwhile(renderer, doublings, alpha);
  if (drafts && rendering_time_.IsSpent()) return Latest();
  return rendering_time_.Spend([&]() -> const Raster& { return RenderNow(renderer, doublings); });
}

const Raster& StillPicture::Latest() const {
  static const Raster kNothing;
  if (rasters_.empty()) {
    for (const Fit& fit : fits_) {
      if (fit.raster) return *fit.raster;
    }
    return kNothing;
  }
  return rasters_.rbegin()->second;
}

const Raster* StillPicture::Fitted(SDL_Renderer& renderer, SDL_Point shown, const Raster* stepped) {
  const auto fits = [&](const Raster* raster) {
    return raster && raster->texture && raster->size.x == shown.x && raster->size.y == shown.y;
  };
  for (Fit& fit : fits_) {
    if (rendering_time_.IsSpent() || !IsReady(fit.under_way)) continue;
    fit.raster = rendering_time_.Spend([&] {
      return std::make_unique<Raster>(Raster::From(renderer, fit.under_way.get().Take()));
    });
    // Where it cannot be rendered to fit, it is not tried again.
    if (!fit.raster->texture) moved_on_ = true;
  }
  const auto same = std::ranges::find_if(fits_, [&](const Fit& fit) {
    return fit.draws > 0 && fit.steady.x == shown.x && fit.steady.y == shown.y;
  });
  if (!moved_on_ && same != fits_.end() && fits(same->raster.get())) {
    // The steps wait until it grows or shrinks again, so that its pixels are not held twice, and
    // until each of its sizes is fitted, so that they are not rendered again meanwhile.
    const bool all_fitted = std::ranges::all_of(
        fits_, [](const Fit& fit) { return fit.draws == 0 || fit.raster != nullptr; });
    if (all_fitted && !rasters_.empty()) retired_.Keep(std::move(rasters_));
    return same->raster.get();
  }
  // One that leaves those sizes is drawn from the steps again, and not rendered to fit again and
  // again. It shows until they are back.
  const bool fitted =
      std::ranges::any_of(fits_, [](const Fit& fit) { return fit.raster != nullptr; });
  if (fitted && (moved_on_ || same == fits_.end())) {
    moved_on_ = true;
    if (!rasters_.empty()) {
      for (Fit& fit : fits_) retired_.Keep(std::move(fit.raster));
    }
    return nullptr;
  }
  if (moved_on_ || (same != fits_.end() && same->under_way.valid()) || !artwork_.is_scalable() ||
      double{1} * shown.x * shown.y < kLargeShown || std::max(shown.x, shown.y) > kLongestSide) {
    return nullptr;
  }
  Fit* fit = same != fits_.end() ? &*same : nullptr;
  if (!fit) {
    // A new size takes the place of the one drawn least, so that a drawing that keeps changing
    // size is never steady.
    for (Fit& other : fits_) {
      if (!other.under_way.valid() && (!fit || other.draws < fit->draws)) fit = &other;
    }
    if (!fit) return nullptr;
    fit->steady = shown;
    fit->draws = 0;
  }
  ++fit->draws;
  // Only once its step is at hand, so that one that needs no stretching is known, and so is a
  // plain colour, which is filled in rather than stretched.
  if (fit->draws < kSteadyDraws || !stepped || fits(stepped) || stepped->plain_color) {
    return nullptr;
  }
  if (large_drawings_ == LargeDrawings::kDraft) {
    fit->under_way =
        RenderInTurn(unseen_.waiting(), wanted_, BytesFor({shown.x, shown.y}),
                     [&artwork = artwork_, shown] { return artwork.RenderToFill(shown); });
    return nullptr;
  }
  fit->raster = std::make_unique<Raster>(Raster::From(renderer, artwork_.RenderToFill(shown)));
  if (!fit->raster->texture) moved_on_ = true;
  return moved_on_ ? nullptr : Fitted(renderer, shown, stepped);
}

bool RenderingTime::IsSpent() const { return spent_ >= kRenderingTime; }

void StillPicture::StopRendering() {
  *wanted_ = false;
  // A level switch lets go of thousands, most of them with nothing under way.
  const bool fitting =
      std::ranges::any_of(fits_, [](const Fit& fit) { return fit.under_way.valid(); });
  if (!under_way_.empty() || fitting) unseen_.waiting().Wake();
}

void StillPicture::DropRendered() {
  std::erase_if(under_way_, [](const auto& entry) { return IsReady(entry.second); });
  for (Fit& fit : fits_) {
    if (IsReady(fit.under_way)) fit.under_way = {};
  }
}

void StillPicture::Release() {
  unseen_.Forget(*this);
  held_ = false;
  StopRendering();
  under_way_.clear();
  wanted_ = std::make_shared<std::atomic<bool>>(true);
  retired_.Keep(std::move(rasters_));
  for (Fit& fit : fits_) {
    retired_.Keep(std::move(fit.raster));
    fit = {};
  }
  moved_on_ = false;
}

double StillPicture::LargestScale() const {
  const double scale = kLongestSide / std::max(size().x, size().y);
  return artwork_.is_scalable() ? scale : std::min(scale, 1.0);
}

double StillPicture::ScaleAt(int doublings) const {
  return std::min(std::ldexp(base_scale_, doublings), LargestScale());
}

bool StillPicture::IsQuick(int doublings) const {
  const Vec2 pixels = size() * ScaleAt(doublings);
  return pixels.x * pixels.y <= kQuickPixels;
}

const Raster& StillPicture::RenderNow(SDL_Renderer& renderer, int doublings) {
  return rasters_[doublings] = Raster::From(renderer, artwork_.Render(ScaleAt(doublings)));
}

const Raster& StillPicture::RenderMeanwhile(SDL_Renderer& renderer, int doublings, double alpha) {
  RenderElsewhere(doublings);
  Collect(renderer);
  if (const auto ready = rasters_.find(doublings); ready != rasters_.end()) return ready->second;
  const bool fitted =
      std::ranges::any_of(fits_, [](const Fit& fit) { return fit.raster != nullptr; });
  if (!rasters_.empty() || fitted) return Latest();
  int draft = doublings;
  while (!IsQuick(draft)) --draft;
  if (alpha < kFaintAlpha || under_way_.contains(draft)) {
    RenderElsewhere(draft);
    return Latest();
  }
  if (rendering_time_.IsSpent()) return Latest();
  return rendering_time_.Spend([&]() -> const Raster& { return RenderNow(renderer, draft); });
}

void StillPicture::RenderElsewhere(int doublings) {
  Rendering& pixels = under_way_[doublings];
  if (!pixels.valid() && !rasters_.contains(doublings)) {
    const double scale = ScaleAt(doublings);
    pixels = RenderInTurn(unseen_.waiting(), wanted_, BytesFor(size() * scale),
                          [&artwork = artwork_, scale] { return artwork.Render(scale); });
  }
}

// Taking in a screenful of pixels costs milliseconds too, and a room's drawings tend to be ready
// together, so this shares the frame's rendering time.
void StillPicture::Collect(SDL_Renderer& renderer) {
  for (auto& entry : under_way_) {
    const int doublings = entry.first;
    Rendering& pixels = entry.second;
    if (rendering_time_.IsSpent()) return;
    if (!IsReady(pixels)) continue;
    rendering_time_.Spend([&]() -> const Raster& {
      return rasters_[doublings] = Raster::From(renderer, pixels.get().Take());
    });
  }
}

}  // namespace wh
