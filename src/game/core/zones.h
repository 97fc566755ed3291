#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/module.h"

namespace wh {

// What a location does around the visits to one of its zones. Each may be empty.
struct ZoneHooks {
  Callback PreOpen;   // as it starts to grow
  Callback Open;      // when it has grown
  Callback PreClose;  // as it starts to shrink
  Callback Close;     // when it is gone
  // Around each move of a scrolling zone, with its direction.
  std::function<void(std::string_view move)> PreScroll;
  std::function<void(std::string_view move)> Scroll;
};

struct ZoneOpening {
  std::optional<Vec2> pos_beg;  // the pointer's place when absent
  std::optional<Vec2> pos_end;  // the chapter's `zz_end_pos` wins over it
  bool free_zz = false;         // framed by the free-standing frame
};

// Opens and closes the close-ups that lie over a room, one at a time.
class Zones : public Module {
 public:
  explicit Zones(Level& level) : Module(level, "subroom") {}

  void Init() override;

  // Gives the zone fresh, empty hooks to fill in. The reference lasts as long as the level.
  ZoneHooks& Define(const std::string& zone) { return hooks_[zone] = {}; }
  // All empty for a zone that was never defined.
  const ZoneHooks& hooks(const std::string& zone) { return hooks_[zone]; }

  // Refused while another zone is on screen, even one that is closing.
  void GotoSubRoom(std::string zone, ZoneOpening opening = {});
  void CloseSubRoom();

  // From the call that opens a zone to the call that closes it; else empty.
  const std::string& GetCurrentSubRoom() const { return current_zz_; }
  bool IsInSubRoom() const { return !current_zz_.empty(); }
  // A zone is on screen, be it growing, open or shrinking.
  bool IsShown() const { return !shown_.empty(); }
  bool IsAnimating() const { return is_animating_; }

  // The plain drop test, within the open zone or else the room on screen. Story code uses the
  // guarded one of Items.
  bool ApplyObj(std::string_view item, std::string_view target) const;

 private:
  void PrepareForTouch(bool allow_zoom) const;
  void Show(bool free_zz);
  void ShowEnd();
  void Hide();
  void HideEnd();

  NameMap<ZoneHooks> hooks_;
  std::string current_zz_;
  std::string shown_;
  Vec2 pos_beg_;
  Vec2 pos_end_;
  bool is_animating_ = false;
};

}  // namespace wh
