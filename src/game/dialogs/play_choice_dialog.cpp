/*
 * Shows how far the standard and bonus tracks have come, and starts or resets the one the player
 * picks. Open lays out the window and has ShowTrack fill each track's part from its saved
 * progress. A reset takes two steps: ButtonMouseDown stores the track in resetprogress_ and opens
 * the message dialog, and ResetChosenTrack later acts on that stored track. Starting goes through
 * StartPlayedTrack, which works on whichever track is current.
 */
#include "game/dialogs/play_choice_dialog.h"

#include "engine/content/pictures.h"
#include "engine/services/phone_bridge.h"
#include "game/core/level_loader.h"
#include "game/core/profile_keeper.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/game_mode_dialogs.h"
#include "game/dialogs/message_dialog.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {
namespace {

constexpr double kStoryXBesideBonus = -230;
constexpr int kAnalyticsPlay = 6;

}  // namespace

void PlayChoiceDialog::Open(const std::string&) {
  // The bonus depends on the standard track being won, whichever track was played last.
  const bool has_bonus = state().track(Track::kStd).common.gamewin;
  Obj("obj_dialog_playchoice_std").SetX(has_bonus ? kStoryXBesideBonus : 0);
  Obj("obj_dialog_playchoice_ext").SetEnabled(has_bonus);
  Obj("spr_dialog_playchoice_std").SetVisible(!has_bonus);
  Obj("spr_dialog_playchoice_ext").SetVisible(has_bonus);
  ShowTrack(Track::kStd);
  ShowTrack(Track::kExt);
}

void PlayChoiceDialog::ShowTrack(Track track) const {
  const std::string_view id = ToString(track);
  const TrackProgress::Common& common = state().track(track).common;
  Obj("txt_dialog_playchoice_{}_button_play", id)
      .SetText(common.gamestart ? "str_dialog_playchoice_continue" : "str_dialog_playchoice_play");
  // A track that was never started has nothing to reset.
  SetUsable(Obj("spr_dialog_playchoice_{}_button_reset", id), common.gamestart);

  // A chapter that has only just been reached has no room to show yet.
  const std::string room = Name("assets/levels/{}/{}/miniback", common.chapter, common.currentroom);
  const bool shows_room = common.gamestart && engine().pictures().Exists(room);
  Obj("spr_dialog_playchoice_{}_miniback", id)
      .SetPicture(shows_room ? room : Name("assets/levels/common/playchoice_{}_miniback", id));
}

void PlayChoiceDialog::ButtonMouseDown(const std::string& button, const std::string& track) {
  if (button == "play") {
    // value() has no fallback here, so the button's second parameter must name a track.
    Play(TrackNamed(track).value());
  } else if (button == "reset") {
    resetprogress_ = TrackNamed(track).value();
    level_.dialogs.DialogWindowShow(MessageDialog::kName, "reset");
  } else {
    Close();
  }
}

void PlayChoiceDialog::Play(Track track) const {
  Hide();
  // Must come before StartPlayedTrack, which reads the played track from the state.
  state().currentprogress = track;
  level_.cursors.Set(CURSOR_DEFAULT);
  if (engine().IsPhone()) engine().phone().Analytics(kAnalyticsPlay);
  StartPlayedTrack(level_);
}

void PlayChoiceDialog::ResetChosenTrack() {
  level_.profile.ProgressReset(resetprogress_);
  // Saved before the mode dialog opens, so the reset does not wait for a choice there.
  level_.profile.Save();
  Hide();
  level_.dialogs.DialogWindowShow(GameModeDialog::kName, "newgame");
}

void StartPlayedTrack(Level& level) {
  TrackProgress::Common& common = level.state.played().common;
  // From now on ShowTrack offers "continue" and a reset for this track.
  common.gamestart = true;
  level.loader.LevelSwitch(common.chapter);
}

}  // namespace wh
