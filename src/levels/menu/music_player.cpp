/*
 * Plays the extras' soundtracks one at a time and keeps the page's buttons in step. num_track_ and
 * is_playing_ hold the choice; a press or a rewind changes the sound first, then these fields, and
 * then redraws all rows from them.
 */
#include "levels/menu/music_player.h"

#include "engine/services/sound.h"
#include "game/mechanics/audio.h"
#include "levels/menu/rm_menu.h"

namespace wh::menu {
namespace {

constexpr int kSoundtracks = 5;
constexpr double kChangeFade = 1.5;
constexpr double kLeaveFade = 0.5;

std::string Soundtrack(int track) {
  return Name("assets/levels/menu/rm_extra/music/soundtrack_{}", track);
}

}  // namespace

void MusicPlayer::Init() {
  Bind("ClkMusicPlayPause", [this](int track, bool play) { ClkMusicPlayPause(track, play); });
}

void MusicPlayer::Rewind() {
  StopSoundtrack(kLeaveFade);
  // A main theme that is already on is left alone, so it does not start again from its beginning.
  if (level_.audio.mus() != kMainTheme) {
    level_.audio.PlayAudio(Channel::kMus, kMainTheme, {.need_loop = true});
  }
  num_track_ = 1;
  is_playing_ = true;
  Draw();
}

void MusicPlayer::ClkMusicPlayPause(int track, bool play) {
  level_.audio.PlayCommon("aud_menu_clk");
  level_.audio.StopAllMus();
  // This must come before num_track_ changes, since StopSoundtrack stops the track that the field
  // still names.
  StopSoundtrack(kChangeFade);
  num_track_ = track;
  is_playing_ = play;
  if (play) engine().sound().Play(Soundtrack(track), SoundKind::kMusic, true, kChangeFade);
  Draw();
}

void MusicPlayer::StopSoundtrack(double fade_seconds) const {
  engine().sound().Stop(Soundtrack(num_track_), fade_seconds);
}

void MusicPlayer::Draw() const {
  for (int track = 1; track <= kSoundtracks; ++track) {
    const bool chosen = track == num_track_;
    const bool playing = chosen && is_playing_;
    // The button that is hidden also loses its input, so the two in one place never both take a
    // press.
    Obj("spr_extra_music_play_{}", track).SetAlpha(playing ? 0 : 1).SetInput(!playing);
    Obj("spr_extra_music_pause_{}", track).SetAlpha(playing ? 1 : 0).SetInput(playing);
    Obj("spr_extra_music_track_{}_focus", track).SetAlpha(chosen ? 1 : 0);
    Obj("spr_extra_music_text_{}_focus", track).SetAlpha(chosen ? 1 : 0);
  }
}

}  // namespace wh::menu
