#pragma once

#include "desktop/sdl.h"

// Tinting and blending onto a screen in memory, several pixels at a time, to the very values that
// SDL's software renderer would give them. Surfaces are in kPixelFormat.
namespace wh {

// Whether these do the work for the renderer: it blends pictures that are neither tinted nor faded
// in its own quick way, which these do not copy.
bool BlendsLikeTheRenderer(SDL_BlendMode mode, SDL_Color tint);

// Blends `source`, a surface's pixels from the first one to be drawn, onto the `area` of `screen`.
void BlendPixels(const Uint32* source, int source_pitch, SDL_Surface& screen, const SDL_Rect& area,
                 SDL_Color tint, SDL_BlendMode mode);

// Blends one colour onto the `area` of `screen`, as a filled rectangle in either mode.
void BlendColor(SDL_Color color, SDL_Surface& screen, const SDL_Rect& area, SDL_BlendMode mode);

}  // namespace wh
