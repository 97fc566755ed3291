#pragma once

#include <SDL.h>

namespace wh {

class Display;
class Engine;

// Tells the engine of one of SDL's events, if it is of a kind that matters to it.
void DeliverEvent(const SDL_Event& event, Display& display, Engine& engine);

}  // namespace wh
