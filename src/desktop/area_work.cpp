#include "desktop/area_work.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "desktop/blending.h"
#include "desktop/rects.h"

namespace wh {
namespace {

// Pixels a unit of work draws, about: enough that handing it to another thread is worth it, few
// enough that the threads finish close together.
constexpr int64_t kPixelsAUnit = int64_t{1} << 16;
// Less work than this is done sooner on this thread than others could be woken for it.
constexpr int64_t kPixelsWorthSharing = int64_t{1} << 18;
// The work is about as quick as memory moves pixels, which more threads than this do not speed.
constexpr unsigned kMostHelpers = 3;

int64_t AreaOf(const SDL_Rect& rect) { return int64_t{rect.w} * rect.h; }

// Threads that sleep until work is shared, and then take its units one by one with the thread
// that shares it.
class Helpers {
 public:
  static Helpers& Get() {
    static Helpers helpers;
    return helpers;
  }

  size_t count() const { return threads_.size(); }

  // Calls `unit(i)` for each i below `units`, here and on the helpers, and returns once all are
  // done.
  template <typename Unit>
  void Run(int units, const Unit& unit) {
    Job job{.units = units,
            .unit = [](const void* u, int i) { (*static_cast<const Unit*>(u))(i); },
            .context = &unit};
    {
      const std::lock_guard lock(mutex_);
      current_ = &job;
      ++generation_;
    }
    wake_.notify_all();
    Work(job);
    {
      // No helper takes up the job from now on; those that have must leave it before it goes.
      const std::lock_guard lock(mutex_);
      current_ = nullptr;
    }
    while (job.done.load(std::memory_order_acquire) < units ||
           job.helpers.load(std::memory_order_acquire) > 0) {
      std::this_thread::yield();
    }
  }

 private:
  struct Job {
    int units = 0;
    void (*unit)(const void* context, int i) = nullptr;
    const void* context = nullptr;
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::atomic<int> helpers{0};
  };

  Helpers() {
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned helpers = std::min(kMostHelpers, cores > 1 ? cores - 1 : 0);
    try {
      for (unsigned i = 0; i < helpers; ++i) threads_.emplace_back([this] { Help(); });
    } catch (const std::system_error&) {
      // Where the system gives no more threads, those it gave share the work, or none does.
    }
  }

  ~Helpers() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  static void Work(Job& job) {
    for (int i = job.next.fetch_add(1); i < job.units; i = job.next.fetch_add(1)) {
      job.unit(job.context, i);
      job.done.fetch_add(1, std::memory_order_release);
    }
  }

  void Help() {
    std::unique_lock lock(mutex_);
    uint64_t seen = generation_;
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
      // Woken late, the job may be done and gone already.
      Job* job = current_;
      if (!job) continue;
      job->helpers.fetch_add(1);
      lock.unlock();
      Work(*job);
      job->helpers.fetch_sub(1, std::memory_order_release);
      lock.lock();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  Job* current_ = nullptr;
  uint64_t generation_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace

AreaWork::AreaWork(SDL_Surface& screen, std::span<const SDL_Rect> areas, bool queued)
    : screen_(screen),
      queued_work_(queued),
      areas_(areas.begin(), areas.end()),
      tasks_(areas.size()),
      pixels_(areas.size()) {}

void AreaWork::CopyPicture(size_t area, const SDL_Surface& source, const SDL_Rect& from,
                           const SDL_Rect& target, const SDL_Rect& clip) {
  Add(area, {.kind = Kind::kCopy, .source = source, .from = from, .target = target, .clip = clip});
}

void AreaWork::BlendPicture(size_t area, const SDL_Surface& source, const SDL_Rect& from,
                            const SDL_Rect& target, const SDL_Rect& clip, SDL_Color tint,
                            SDL_BlendMode mode) {
  Add(area, {.kind = Kind::kBlend,
             .source = source,
             .from = from,
             .target = target,
             .clip = clip,
             .tint = tint,
             .mode = mode});
}

void AreaWork::BlendTurnedCopy(size_t area, const SDL_Surface& copy, SDL_Point at,
                               const SDL_Rect& clip, SDL_Color tint, SDL_BlendMode mode) {
  Add(area, {.kind = Kind::kTurnedCopy,
             .source = copy,
             .target = {at.x, at.y, copy.w, copy.h},
             .clip = clip,
             .tint = tint,
             .mode = mode});
}

void AreaWork::BlendColor(size_t area, SDL_Color color, const SDL_Rect& rect, SDL_BlendMode mode) {
  Add(area, {.kind = Kind::kColor, .target = rect, .clip = rect, .tint = color, .mode = mode});
}

void AreaWork::CopyRows(size_t area, const SDL_Surface& from, const SDL_Rect& rect) {
  Add(area, {.kind = Kind::kRows, .source = from, .target = rect, .clip = rect});
}

void AreaWork::Add(size_t area, Task task) {
  // Only what the blending code reads is kept of the source.
  SDL_Surface& source = task.source;
  source = {.w = source.w, .h = source.h, .pitch = source.pitch, .pixels = source.pixels};
  // What it can change: its own extent, within the clip and the area.
  const SDL_Rect extent = task.kind == Kind::kCopy || task.kind == Kind::kBlend
                              ? SDL_Rect{task.target.x, task.target.y, task.from.w, task.from.h}
                              : task.target;
  SDL_Rect within{};
  SDL_Rect inside{};
  if (!IntersectRects(task.clip, areas_.at(area), within) ||
      !IntersectRects(within, extent, inside)) {
    return;
  }
  if (!queued_work_) return Do(task, inside);
  task.clip = inside;
  pixels_[area] += AreaOf(inside);
  queued_ += AreaOf(inside);
  tasks_[area].push_back(task);
}

void AreaWork::Finish() {
  if (queued_ == 0) return;
  std::vector<Unit> units;
  const bool shared = queued_ >= kPixelsWorthSharing && Helpers::Get().count() > 0;
  for (size_t a = 0; a < areas_.size(); ++a) {
    if (tasks_[a].empty()) continue;
    const SDL_Rect& area = areas_[a];
    const auto bands =
        shared ? static_cast<int>(std::clamp<int64_t>(pixels_[a] / kPixelsAUnit, 1, area.h)) : 1;
    for (int band = 0; band < bands; ++band) {
      const int top = area.y + static_cast<int>(int64_t{band} * area.h / bands);
      const int bottom = area.y + static_cast<int>(int64_t{band + 1} * area.h / bands);
      units.push_back({a, {area.x, top, area.w, bottom - top}});
    }
  }
  const auto run = [&](int i) {
    const Unit& unit = units[i];
    for (const Task& task : tasks_[unit.area]) Do(task, unit.band);
  };
  if (shared && units.size() > 1) {
    Helpers::Get().Run(static_cast<int>(units.size()), run);
  } else {
    for (size_t i = 0; i < units.size(); ++i) run(static_cast<int>(i));
  }
  for (std::vector<Task>& tasks : tasks_) tasks.clear();
  std::ranges::fill(pixels_, 0);
  queued_ = 0;
}

void AreaWork::Do(const Task& task, const SDL_Rect& band) {
  SDL_Rect clip{};
  if (!IntersectRects(task.clip, band, clip)) return;
  switch (task.kind) {
    case Kind::kCopy: return wh::CopyPicture(task.source, task.from, screen_, task.target, clip);
    case Kind::kBlend:
      return wh::BlendPicture(task.source, task.from, screen_, task.target, clip, task.tint,
                              task.mode);
    case Kind::kTurnedCopy:
      return wh::BlendTurnedCopy(task.source, {task.target.x, task.target.y}, screen_, clip,
                                 task.tint, task.mode);
    case Kind::kColor: return wh::BlendColor(task.tint, screen_, clip, task.mode);
    case Kind::kRows: {
      SDL_Rect rows{};
      if (!IntersectRects(clip, {0, 0, task.source.w, task.source.h}, rows)) return;
      const size_t offset = size_t{sizeof(Uint32)} * rows.x;
      for (int y = rows.y; y < rows.y + rows.h; ++y) {
        std::memcpy(static_cast<Uint8*>(screen_.pixels) + y * screen_.pitch + offset,
                    static_cast<const Uint8*>(task.source.pixels) + y * task.source.pitch + offset,
                    rows.w * sizeof(Uint32));
      }
      return;
    }
  }
}

}  // namespace wh
