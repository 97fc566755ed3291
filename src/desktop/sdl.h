#pragma once

#include <SDL.h>

#include <memory>

// Ownership of what the C libraries hand out.
namespace wh {

template <auto Free>
struct Freer {
  void operator()(auto* resource) const {
    // The video libraries take the pointer's address, to clear it.
    if constexpr (requires { Free(resource); }) {
      Free(resource);
    } else {
      Free(&resource);
    }
  }
};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
using OwnedRenderer = Owned<SDL_Renderer, SDL_DestroyRenderer>;

// Keeps one of SDL's subsystems running. SDL counts the users of each.
class Subsystem {
 public:
  explicit Subsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
  Subsystem(const Subsystem&) = delete;
  Subsystem& operator=(const Subsystem&) = delete;
  ~Subsystem() {
    if (started_) SDL_QuitSubSystem(flag_);
  }

  bool started() const { return started_; }

 private:
  Uint32 flag_;
  bool started_;
};

}  // namespace wh
