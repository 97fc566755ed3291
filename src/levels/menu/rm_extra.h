#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/core/hooks.h"
#include "game/core/module.h"
#include "levels/menu/music_player.h"
#include "levels/menu/replay_lists.h"

namespace wh::menu {

// The extras, one page at a time: the bonus chapter, the galleries, the music and the replays. It
// also leads to the achievements, the collectables and the secret room.
class Extras : public Room, public ExtrasHooks {
 public:
  explicit Extras(Level& level) : Room(level, "rm_extra"), music_(level) {}

  void Init() override;
  void PreOpen() override;
  void Close() override;

  Selection selection() const override;

 private:
  struct Page {
    std::string name;
    Callback play;
    // Only pages with arrows have items. `show` draws the one at a position, counted from 1.
    int count = 0;
    std::function<void(int)> show = {};
    int position = 1;
  };
  struct ReplayList {
    std::string page;
    std::string prefix;  // of its rooms and its pictures
    std::span<const ReplayEntry> entries;
    NameSet SavedState::*won;
    std::string locked_message;
  };

  void AddGallery(const std::string& name, int count, const std::string& previews,
                  const std::string& question);
  void AddScreensavers();
  void AddReplays(const ReplayList& list);
  void BindControls();
  void BindLinks();

  int PositionOf(std::string_view page) const;
  void ShowPage(const Page& chosen) const;
  void ShowItem(const Page& page) const;
  void Step(Page& page, int by);
  void ShowReplay(const ReplayList& list, const ReplayEntry& entry) const;
  void StartReplay(const ReplayList& list, const ReplayEntry& entry) const;
  void StartBonusChapter() const;
  void ShowMessage(const std::string& type) const;
  // `action`, after the click sound.
  Callback Clicked(Callback action) const;

  std::vector<Page> pages_;
  MusicPlayer music_;
};

}  // namespace wh::menu
