/*
 * Runs a search in twelve stages, each asking by voice for one object. The stage number, counted
 * from 1, picks a name from one table, and the sprite and the task are built from that name. The
 * spoken lines are kept as flags in the record: reopening an unfinished scene plays its line only
 * if it is still unplayed, while a newly begun stage speaks in any case.
 */
#include "levels/level3/ho_ondesk.h"

#include <array>

#include "game/mechanics/audio.h"

namespace wh::level3 {

using namespace steps;

namespace {

constexpr int kStages = 12;

// The task of each stage, in the order that the voice asks for them.
constexpr std::array<std::string_view, kStages> kStageTasks = {
    "watch",  "town", "car",       "honey", "human",  "velin",
    "zozadi", "helm", "explosion", "rat",   "casket", "institute"};

// Each task's portrait hangs in the panel's slot while it is asked for.
std::vector<std::string> Portraits() {
  std::vector<std::string> portraits;
  for (const std::string_view task : kStageTasks) {
    portraits.push_back(Name("obj_ondesk_{}_portrait", task));
  }
  return portraits;
}

constexpr double kStageVoiceFade = 0.5;
constexpr double kLeaveVoiceFade = 1;

std::string VoiceLine(int stage) { return Name("aud_lvl3_ho_sarah_{}_voc", stage); }

}  // namespace

OnDesk::OnDesk(Level& level)
    : HiddenObjectScene(level, {.chapter = "level3",
                                .name = "ho_ondesk",
                                .location = "rm_insidetent",
                                .stages = kStages,
                                .loose = Portraits()}) {}

void OnDesk::Declare() {
  is_voice = true;
  change_stage_anim_type = StageChange::kFade;
  win_event_.Inv(AddComplexItem("littlebox", "spr_ondesk_win"));
  win_event_.PhaseIn("rm_insidetent", "desk",
                     [](Cmn& cmn) { cmn.Obj("spr_insidetent_ondesk_obj").IfPresent().Delete(); });
}

TaskList OnDesk::Tasks(int stage) {
  if (stage < 1 || stage > kStages) return {};
  // Stages count from 1 and the table from 0: stage 3 reads index 2, "car", and asks for
  // spr_ondesk_car.
  const std::string object = Name("spr_ondesk_{}", kStageTasks[stage - 1]);
  Obj(object).IfPresent().SetInput(true);
  return {{std::string(kStageTasks[stage - 1]), 1, false, {{object}}}};
}

void OnDesk::StartRecord() { record().voice_played = std::vector<int>(kStages, 0); }

std::vector<int> OnDesk::VoicePlayed() const {
  // The fallback has a zero for each stage, so Voice can index the result by stage - 1.
  return record().voice_played.Numbers(kStages, 0, 1).value_or(std::vector<int>(kStages, 0));
}

void OnDesk::Voice(int stage, bool only_once) {
  if (stage < 1 || stage > kStages) return;
  std::vector<int> played = VoicePlayed();
  if (only_once && played[stage - 1] == 1) return;
  // The flag is set for a forced line too, so an Open later in the same stage stays silent.
  played[stage - 1] = 1;
  record().voice_played = played;
  // The stage is captured by value, as the step may run after this call has returned.
  cmn_.Run(StopVoice(kStageVoiceFade), [stage](Cmn& cmn) {
    cmn.level.audio.PlayAudio(Channel::kVoc, cmn.AudioPath("voc", VoiceLine(stage)));
  });
}

void OnDesk::Open() {
  HiddenObjectScene::Open();
  if (!IsComplete()) Voice(stage(), /*only_once=*/true);
}

void OnDesk::BeginStage(int stage) {
  HiddenObjectScene::BeginStage(stage);
  Voice(stage, /*only_once=*/false);
}

void OnDesk::ItemFound(const std::string& task) {
  const std::string sprite = Name("spr_ondesk_{}", task);
  // The shadow is a sprite of its own: for "rat" it is spr_ondesk_rat_shadow.
  Obj(sprite + "_shadow").IfPresent().Delete();
  level_.ho.HoTaskFind(sprite, task, {.caption = FindCaption::kName});
}

void OnDesk::HoComplete() {
  cmn_.Run(StopVoice(kLeaveVoiceFade));
  HiddenObjectScene::HoComplete();
}

void OnDesk::PreClose() {
  cmn_.Run(StopVoice(kLeaveVoiceFade));
  HiddenObjectScene::PreClose();
}

}  // namespace wh::level3
