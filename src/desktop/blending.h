#pragma once

#include <vector>

#include "desktop/sdl.h"
#include "engine/base/geometry.h"

// Tinting and blending onto a screen in memory, several pixels at a time, to the very values that
// SDL's software renderer would give them. Surfaces are in kPixelFormat.
namespace wh {

// Whether these do the work for the renderer in that mode.
bool BlendsLikeTheRenderer(SDL_BlendMode mode);

// Copies the part `from` of `source`, unstretched, onto `target` on `screen`, within `clip`, as
// the renderer copies an untinted picture that it does not blend: whole where the screen has
// alpha, and without the alpha where it has none. The renderer does it a pixel at a time.
void CopyPicture(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& screen,
                 const SDL_Rect& target, const SDL_Rect& clip);

// Blends the part `from` of `source`, unstretched, onto `target` on `screen`, within `clip`. A
// picture that is neither tinted nor faded is blended in the renderer's quicker way, to its sums.
void BlendPicture(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& screen,
                  const SDL_Rect& target, const SDL_Rect& clip, SDL_Color tint, SDL_BlendMode mode);

// The part `from` of `source`, flipped as asked but unstretched, onto `target`, as the renderer
// draws it flipped: mirrored whole, wherever the clip cuts it, and then copied or blended as
// CopyPicture or BlendPicture would, copied in the mode that does not blend. The part lies within
// the source. False where the renderer must draw it, as it must a tinted picture that it copies.
bool BlendMirrored(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& screen,
                   const SDL_Rect& target, const SDL_Rect& clip, SDL_Color tint, SDL_BlendMode mode,
                   SDL_RendererFlip flip, std::vector<Uint32>& scratch);

// The pixels that the `part` of a `width` x `height` result has where SDL's smooth stretch
// stretches the part `from` of `source` to that size, in rows of `part.w`, with no need to stretch
// the rest. False where the part is not within the result, or `from` is less than two pixels
// across, where SDL reads beyond it.
bool StretchPart(const SDL_Surface& source, const SDL_Rect& from, int width, int height,
                 const SDL_Rect& part, Uint32* pixels);

// The same stretched smoothly to the target's size, or copied so as CopyPicture copies in the mode
// that does not blend. The renderer stretches the whole part before it blends it where the clip
// leaves the target whole or the target reaches beyond the screen, and this gives the same pixels,
// stretching in `scratch` only what the clip and the screen leave; elsewhere it would not look
// the same. False without memory, or for a tinted copy.
bool BlendStretched(const SDL_Surface& source, const SDL_Rect& from, SDL_Surface& screen,
                    const SDL_Rect& target, const SDL_Rect& clip, SDL_Color tint,
                    SDL_BlendMode mode, std::vector<Uint32>& scratch);

// Blends the part `from` of `source`, in its pixels, onto the parallelogram `to` on `screen`,
// within `clip`, as the renderer's triangles would but in rows. A pixel whose centre lies inside
// takes the source pixel nearest to where it falls. Pictures that are not turned are better drawn
// upright.
void BlendTurned(const SDL_Surface& source, Rect from, SDL_Surface& screen, const Quad& to,
                 const SDL_Rect& clip, SDL_Color tint, SDL_BlendMode mode,
                 std::vector<Uint32>& scratch);

// The pixels that BlendTurned takes for the part `from` of `source` turned onto `to`, on a screen
// of that size, in a copy of the rows that it covers there, transparent beyond its sides, and
// where the copy's corner lies on the screen; null where it covers none of the screen, or without
// memory. BlendTurnedCopy blends it as BlendTurned would blend the part, to the same pixels.
OwnedSurface TurnedCopy(const SDL_Surface& source, Rect from, SDL_Point screen, const Quad& to,
                        SDL_Point& at, std::vector<Uint32>& scratch);
void BlendTurnedCopy(const SDL_Surface& copy, SDL_Point at, SDL_Surface& screen,
                     const SDL_Rect& clip, SDL_Color tint, SDL_BlendMode mode);

// Blends one colour onto the `area` of `screen`, as a filled rectangle, in either mode.
void BlendColor(SDL_Color color, SDL_Surface& screen, const SDL_Rect& area, SDL_BlendMode mode);

}  // namespace wh
