/*
 * Runs the extras room from a list of pages, each pairing a play action with, where it has arrows,
 * a count, a current position and a drawing function. Init builds that list first and binds the
 * controls to its elements afterwards, so the two halves cannot trade places. A press on an arrow
 * moves the position and redraws the item, while one shared play button takes over the action of
 * the page on show. Locks, pictures and best times are read from the saved state whenever an item
 * is drawn.
 */
#include "levels/menu/rm_extra.h"

#include <algorithm>
#include <utility>

#include "engine/content/strings.h"
#include "game/core/menu_start.h"
#include "game/core/rooms.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/play_choice_dialog.h"
#include "game/interface/extras/time_format.h"
#include "game/mechanics/achievements.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/cursor_kinds.h"
#include "levels/menu/rm_achievements.h"
#include "story/replay.h"

namespace wh::menu {
namespace {

constexpr int kWallCount = 10;
constexpr int kConceptCount = 10;
constexpr int kScreensaverCount = 2;
constexpr double kFocusTime = 0.2;
constexpr double kArrowFadeTime = 0.15;

std::string Asset(std::string_view file) { return Name("assets/levels/menu/rm_extra/{}", file); }

// One key serves two lookups: the set of won entries and the table of best times.
std::string WinOf(const ReplayEntry& entry) { return Name("win_{}", entry.name); }

void Switch(const Object& object, bool on) { object.SetEnabled(on).SetAlpha(on ? 1 : 0); }

}  // namespace

void Extras::Init() {
  pages_.push_back({"gameplay", [this] { StartBonusChapter(); }});
  AddScreensavers();
  AddGallery("wallpaper", kWallCount, "wallpaper/mini_wall", "setwlp");
  AddGallery("conceptart", kConceptCount, "concept_art/mini_concept", "savecart");
  pages_.push_back({"music", [this] { ShowMessage("savemusic"); }});
  AddReplays({"hop", "ho", kHopNames, &SavedState::playedhops, "playhop"});
  AddReplays({"minigame", "mg", kMinigameNames, &SavedState::playedgames, "playmg"});

  music_.Init();
  // The handlers bound here keep references to elements of pages_, so all pages must be added
  // before this; a later push_back could move the elements and leave the references dangling.
  BindControls();
  BindLinks();
  ShowPage(pages_.front());
  // Off the PC only the button is disabled; the page itself stays in the list, because selection()
  // looks it up by name.
  if (engine().options().platform != PlatformName::kPc) {
    Obj("obj_extra_btn_screensaver").SetEnabled(false);
  }
}

void Extras::PreOpen() {
  const std::string ambience = Asset("audio/aud_rm_extra_env");
  level_.audio.StopAllEnv(ambience);
  level_.audio.PlayAudio(Channel::kEnv, ambience);
  // The flag is read and cleared in one step, so it spares the music a rewind for a single return;
  // the next opening rewinds again unless it is set anew.
  if (!std::exchange(level_.Find<AchievementsRoom>()->in_rm_acievements, false)) music_.Rewind();
  // The bonus chapter's page asks for the story's end only while it is still to be reached.
  Obj("txt_extra_gameplay_text")
      .SetText(state().track(Track::kStd).common.gamewin ? "str_extra_gameplay_text_won"
                                                         : "str_extra_gameplay_text");
  // Drawn at each opening rather than once in Init, since wins, prizes and best times may have
  // changed in between. The positions are kept, so the player finds the item last looked at.
  for (const Page& page : pages_) {
    if (page.show) ShowItem(page);
  }
}

// The chosen soundtrack plays on through a look at the achievements or the collectables.
void Extras::Close() {
  if (!level_.achievements.go_acievements) music_.Rewind();
}

ExtrasHooks::Selection Extras::selection() const {
  return {.screen_scr = PositionOf("screensaver"),
          .wallp_scr = PositionOf("wallpaper"),
          .cart_scr = PositionOf("conceptart"),
          .num_track = music_.num_track()};
}

void Extras::AddGallery(const std::string& name, int count, const std::string& previews,
                        const std::string& question) {
  // Captures by copy, since the strings passed in from Init are gone by the time this runs.
  // Position 3 of the wallpapers gives wallpaper/mini_wall_3.
  const auto show = [=, this](int position) {
    Obj("spr_extra_{}_back", name).SetPicture(Asset(Name("{}_{}", previews, position)));
  };
  pages_.push_back({name, [=, this] { ShowMessage(question); }, count, show});
}

void Extras::AddScreensavers() {
  // The first screensaver is open from the start, the second once the last entry of prize_unlocked
  // is set. Play and drawing share this test, so the blocked picture and the needmorestars message
  // go together.
  const auto is_open = [this](int position) {
    return position == 1 || state().secretroom.prize_unlocked.back();
  };
  const auto play = [=, this] {
    ShowMessage(is_open(PositionOf("screensaver")) ? "setscr" : "needmorestars");
  };
  const auto show = [=, this](int position) {
    Obj("spr_extra_screensaver_back")
        .SetPicture(Asset(is_open(position) ? "screensaver/back_screensaver_1" : "blocked_image"));
  };
  pages_.push_back({"screensaver", play, kScreensaverCount, show});
}

void Extras::AddReplays(const ReplayList& list) {
  // The copy of the list owns its strings, but its entries are only a span, so the arrays behind
  // it must outlive these callbacks. Positions count from 1 and entries from 0, hence the minus
  // one.
  const auto play = [=, this] { StartReplay(list, list.entries[PositionOf(list.page) - 1]); };
  const auto show = [=, this](int position) { ShowReplay(list, list.entries[position - 1]); };
  pages_.push_back({list.page, play, static_cast<int>(list.entries.size()), show});
}

void Extras::BindControls() {
  Bind("BtnExtraMouse", [this](bool inside, const std::string& focus) {
    level_.cursors.Set(inside ? CURSOR_HAND : CURSOR_DEFAULT);
    Obj(focus).FadeTo(inside ? 1 : 0, kFocusTime);
  });
  for (Page& page : pages_) {
    Bind("ClickPlay_" + page.name, Clicked(page.play));
    Obj("obj_extra_btn_{}", page.name).On(Trigger::kPress, Clicked([&] { ShowPage(page); }));
    if (!page.show) continue;
    Bind("ClickLeft_" + page.name, Clicked([&] { Step(page, -1); }));
    Bind("ClickRight_" + page.name, Clicked([&] { Step(page, 1); }));
  }
}

void Extras::BindLinks() {
  Bind("BonusroomDown", Clicked([this] {
         // Both flags go up before the room change: Close reads go_acievements and the next
         // PreOpen reads in_rm_acievements, and either rewinds the music if it finds its flag
         // down.
         level_.Find<AchievementsRoom>()->in_rm_acievements = true;
         level_.achievements.go_acievements = true;
         level_.rooms.GotoRoom("rm_collectable");
       }));
  Bind("AchDown", Clicked([this] {
         level_.achievements.go_acievements = true;
         level_.menu.MenuAchievements();
       }));
  Bind("SecretroomDown", Clicked([this] { level_.rooms.GotoRoom("rm_secretroom"); }));
  Bind("Exit", Clicked([this] { level_.rooms.GotoRoom("rm_menu"); }));
}

int Extras::PositionOf(std::string_view page) const {
  // The result of the search is dereferenced unchecked, so the name must be one that Init has
  // added.
  return std::ranges::find(pages_, page, &Page::name)->position;
}

void Extras::ShowPage(const Page& chosen) const {
  for (const Page& page : pages_) {
    // Pages are told apart by address, so the chosen one must be an element of pages_; a copy
    // would match none and hide them all.
    const bool shown = &page == &chosen;
    Switch(Obj("obj_extra_{}", page.name), shown);
    Obj("spr_extra_{}_sel_btn", page.name).SetAlpha(shown ? 1 : 0);
    if (page.show) Switch(Obj("obj_extra_arr_{}", page.name), shown);
  }
  // The music page has a save button of its own.
  Switch(Obj("obj_extra_downbuttons"), chosen.name != "music");
  Obj("obj_extra_btn_play").On(Trigger::kRelease, Clicked(chosen.play));
  Obj("txt_extra_btn_play").SetText("str_extra_play_" + chosen.name);
}

void Extras::ShowItem(const Page& page) const {
  page.show(page.position);
  Obj("txt_extra_btnplay_{}", page.name).SetLiteral(Name("{}/{}", page.position, page.count));
}

void Extras::Step(Page& page, int by) {
  page.position = std::clamp(page.position + by, 1, page.count);
  ShowItem(page);

  const Object clicked = Obj("spr_extra_arr_{}_{}", page.name, by < 0 ? "left" : "right");
  const Object other = Obj("spr_extra_arr_{}_{}", page.name, by < 0 ? "right" : "left");
  const bool is_at_end = page.position == 1 || page.position == page.count;
  // The clicked arrow fades out in 0.15 s and, away from the ends, is back at 0.3 s. Stepping
  // right from 9 to 10 of 10 leaves it faded and without input. With only two screensavers, each
  // step ends that way.
  Keys blink{{0, kLinear, 1}, {kArrowFadeTime, kLinear, 0}};
  if (!is_at_end) blink.push_back({2 * kArrowFadeTime, kLinear, 1});
  clicked.SetInput(!is_at_end).Animate(Prop::kAlpha, std::move(blink));
  // The other arrow may still be fading from an earlier step, so its animation is stopped before
  // the alpha is set, or it would go on changing it.
  other.StopAnimation(Prop::kAlpha).SetAlpha(1).SetInput(true);
}

void Extras::ShowReplay(const ReplayList& list, const ReplayEntry& entry) const {
  const bool is_won = (state().*list.won).contains(WinOf(entry));
  // An entry not yet won gets the picture with the _a suffix: prefix ho and preview 3 give
  // ho/ho_3_a, and ho/ho_3 once it is won.
  Obj("spr_extra_{}_back", list.page)
      .SetPicture(Asset(Name("{0}/{0}_{1}{2}", list.prefix, entry.preview, is_won ? "" : "_a")));

  // The time is looked up apart from the win, as one may exist without the other. With no time the
  // panel is hidden and its text left as it was.
  const auto best = state().replay_time.find(WinOf(entry));
  const bool has_time = best != state().replay_time.end();
  Obj("spr_extra_{}_time", list.page).SetAlpha(has_time ? 1 : 0);
  if (!has_time) return;
  const std::string label = engine().strings().Get("str_dialog_common_replay_ho_mg_time_best");
  Obj("txt_extra_{}_time", list.page).SetLiteral(Name("{} {}", label, FormatTime(best->second)));
}

void Extras::StartReplay(const ReplayList& list, const ReplayEntry& entry) const {
  // Start is tried only for a won entry, and if it returns false the player gets the same message
  // as for a locked one. Prefix ho in chapter 2 asks for level2 and a name beginning with ho_.
  const bool started =
      (state().*list.won).contains(WinOf(entry)) &&
      Replay::Of(level_).Start(Replay::Host::kExtras, Name("level{}", entry.chapter),
                               Name("{}_{}", list.prefix, entry.name));
  if (!started) ShowMessage(list.locked_message);
}

void Extras::StartBonusChapter() const {
  if (!state().track(Track::kStd).common.gamewin) return ShowMessage("extgame");
  // MainMenu::Open puts the track back to kStd, so this choice lasts only until the main menu
  // opens again.
  state().currentprogress = Track::kExt;
  level_.cursors.Set(CURSOR_DEFAULT);
  level_.is_inmenunow = false;
  StartPlayedTrack(level_);
}

void Extras::ShowMessage(const std::string& type) const {
  level_.dialogs.DialogWindowShow("common", type);
}

Callback Extras::Clicked(Callback action) const {
  // The action is held by copy, so a later change to a page's play would not reach a button that
  // is already bound.
  return [this, action] {
    level_.audio.PlayCommon("aud_menu_clk");
    action();
  };
}

}  // namespace wh::menu
