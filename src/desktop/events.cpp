/*
 * Translates SDL's events into the engine's input. DeliverEvent sorts them by type: keys go
 * through a table of codes, pointer positions through the inverse of the letterbox that fits the
 * view into the window, and wheel turns become pinches. Window events change the engine's focus,
 * or mark the display's picture as lost so that the next frame is drawn whole. Nothing is stored
 * here between events, so the engine and the display hold all the state.
 */
#include "desktop/events.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "desktop/display.h"
#include "desktop/letterbox.h"
#include "engine/engine.h"
#include "engine/input/keyboard.h"
#include "engine/services/cursors.h"
#include "engine/services/screen.h"

namespace wh {
namespace {

// Applied as a power, so that turns up and down cancel out: two notches up zoom by 1.21, and one
// down by about 0.91.
constexpr double kZoomPerWheelNotch = 1.1;

// The keys that VirtualKey cannot work out by counting. Several may share a code, as the two enter
// keys do. The keypad's 0 is here because SDL numbers it after the keypad's 9, not before the 1.
constexpr std::pair<SDL_Keycode, int> kVirtualKeys[] = {
    {SDLK_BACKSPACE, key::kBackspace},
    {SDLK_TAB, key::kTab},
    {SDLK_RETURN, key::kEnter},
    {SDLK_KP_ENTER, key::kEnter},
    {SDLK_PAUSE, key::kPause},
    {SDLK_ESCAPE, key::kEscape},
    {SDLK_SPACE, key::kSpace},
    {SDLK_PAGEUP, 33},
    {SDLK_PAGEDOWN, 34},
    {SDLK_END, 35},
    {SDLK_HOME, 36},
    {SDLK_LEFT, 37},
    {SDLK_UP, 38},
    {SDLK_RIGHT, 39},
    {SDLK_DOWN, 40},
    {SDLK_INSERT, 45},
    {SDLK_DELETE, 46},
    {SDLK_KP_0, 96},
    {SDLK_KP_MULTIPLY, 106},
    {SDLK_KP_PLUS, 107},
    {SDLK_KP_MINUS, 109},
    {SDLK_KP_DIVIDE, 111},
    {SDLK_EQUALS, 187},
    {SDLK_PLUS, 187},
    {SDLK_COMMA, 188},
    {SDLK_MINUS, 189},
    {SDLK_PERIOD, 190},
    {SDLK_SLASH, 191},
    {SDLK_BACKQUOTE, 192},
    {SDLK_LEFTBRACKET, 219},
    {SDLK_RIGHTBRACKET, 221},
};

// SDL numbers the keys of each range in a row, so the distance from the first gives the code:
// SDLK_c becomes 'A' + 2, which is 67, and the keypad's 5 becomes 101. Keys found neither so nor
// in the table give nothing, and DeliverKey drops them.
std::optional<int> VirtualKey(SDL_Keycode code) {
  constexpr int kKeypad1 = 97;
  if (code >= SDLK_a && code <= SDLK_z) return 'A' + (code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return '0' + (code - SDLK_0);
  if (code >= SDLK_F1 && code <= SDLK_F12) return key::kF1 + (code - SDLK_F1);
  if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return kKeypad1 + (code - SDLK_KP_1);
  for (const auto& [sdl_code, virtual_key] : kVirtualKeys) {
    if (code == sdl_code) return virtual_key;
  }
  return std::nullopt;
}

void DeliverKey(const SDL_KeyboardEvent& event, Engine& engine) {
  const std::optional<int> code = VirtualKey(event.keysym.sym);
  // A held key goes on erasing, but does not open and close a dialog over and over.
  if (!code || (event.repeat && *code != key::kBackspace)) return;
  engine.Deliver(KeyPress{*code, (event.keysym.mod & KMOD_ALT) != 0});
}

// Over the black bars, or outside the window in a drag, the pointer stays at the view's edge.
void DeliverMove(Vec2 point, const Display& display, Engine& engine) {
  const Rect view = engine.screen().view();
  // The mouse moves in points, so the letterbox must be measured in points too; in pixels, the
  // pointer would land in the wrong place on a dense screen.
  const std::optional<Transform> to_field = Letterbox(view, display.size_in_points()).Inverse();
  if (!to_field) return;
  const Vec2 pos = to_field->Apply(point);
  // The last position is one unit short of the far edge: in a view from 0 and 800 wide, a pointer
  // at 900 is put at 799. The view must be at least one unit wide and high, since `std::clamp`
  // needs its limits in order.
  engine.Deliver(PointerMove{{std::clamp(pos.x, view.x, view.x + view.w - 1),
                              std::clamp(pos.y, view.y, view.y + view.h - 1)}});
}

void DeliverButton(const SDL_MouseButtonEvent& event, const Display& display, Engine& engine) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const bool pressed = event.state == SDL_PRESSED;
  // Without a window manager, nothing else would give back a focus that was lost.
  if (pressed) engine.SetFocused(true);
  // The press and the release carry no position, so the engine is first told where the pointer is.
  DeliverMove({event.x, event.y}, display, engine);
  engine.Deliver(pressed ? InputEvent(PointerPress{}) : PointerRelease{});
}

void DeliverWindowEvent(const SDL_WindowEvent& event, Display& display, Engine& engine) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine.SetFocused(false);
    // The system need not have kept what the window showed.
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED: return display.LosePicture();
    // SDL sends this for every change of size, including those that the program itself makes.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      display.LosePicture();
      engine.screen().Update();
      engine.cursors().Refresh();
      return;
  }
}

}  // namespace

void DeliverEvent(const SDL_Event& event, Display& display, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT: return engine.Quit();
    case SDL_WINDOWEVENT: return DeliverWindowEvent(event.window, display, engine);
    case SDL_MOUSEMOTION: return DeliverMove({event.motion.x, event.motion.y}, display, engine);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return DeliverButton(event.button, display, engine);
    case SDL_MOUSEWHEEL:
      return engine.Deliver(Pinch{std::pow(kZoomPerWheelNotch, event.wheel.preciseY)});
    case SDL_KEYDOWN: return DeliverKey(event.key, engine);
    // Text comes apart from the keys, as the layout and the input method made it. Where text input
    // is on, typing an "a" gives both a KeyPress and a Typing.
    case SDL_TEXTINPUT: return engine.Deliver(Typing{event.text.text});
  }
}

}  // namespace wh
