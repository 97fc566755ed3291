#include "levels/level2/rm_nearchapel.h"

#include "game/core/object_names.h"
#include "game/mechanics/gates.h"
#include "story/conversation.h"
#include "story/flashback.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kGirl[] = "anm_chapelwindow_girl";
constexpr char kChest[] = "anm_chapelwindow_chest";
constexpr char kWindowGate[] = "gzz_nearchapel_chapelwindow";

// The five close-ups wake only with the first click, each with its own frame.
struct ZoneGate {
  const char* gate;
  const char* zone;
  bool free_standing;
};
constexpr ZoneGate kZoneGates[] = {
    {"gzz_nearchapel_cobweb", "zz_cobweb", false},
    {"gzz_nearchapel_talkinggate", "zz_talkinggate", true},
    {"gzz_nearchapel_bigtree", "zz_bigtree", false},
    {"gzz_nearchapel_statue", "zz_statue", true},
    {kWindowGate, "zz_chapelwindow", false},
};

Step BindZoneGates() {
  return [](Cmn& cmn) {
    Gates& gates = cmn.level.gates;
    for (const ZoneGate& each : kZoneGates) {
      // A close-up that the game does not hold keeps its gate shut.
      if (!cmn.Obj(each.zone).Exists()) continue;
      const std::string token = GetObjectName(each.gate);
      const std::string zone = each.zone;
      const bool free_standing = each.free_standing;
      cmn.Obj(each.gate)
          .On(Trigger::kPress, [&gates, token] { gates.GotoSubRoomMDown(token); })
          .On(Trigger::kRelease, [&gates, token, zone, free_standing] {
            gates.GotoSubRoomMUp(token, zone, {}, free_standing);
          });
    }
  };
}

// Until the first look the gates open nothing, so their glints stay hidden and the monster's face
// is the one thing that sparkles.
Step ShowZoneGates(double alpha) {
  return [alpha](Cmn& cmn) {
    for (const ZoneGate& each : kZoneGates) {
      if (const Object gate = cmn.Obj(each.gate)) gate.SetAlpha(alpha);
    }
  };
}

const Names kGifts("use_weddingring1", "use_weddingring2", "use_happypicture");

}  // namespace

void NearChapel::Declare() {
  // The chapel window is the first of the zones, as the flashback needs it.
  window_ = &AddZone("chapelwindow");
  DeclareRoom();
  DeclareCharles();
  DeclareChapelWindow();
  DeclareBigTree();
  DeclareStatue();
  DeclareCobweb();
  DeclareTalkingGate();
}

// No way leads back into the town: the map shuts it off at the first visit.
void NearChapel::DeclareRoom() {
  FirstVisit()
      .Inv(BlockOnMap("rm_nearbridge"), BlockOnMap("rm_nearstation"),
           BlockOnMap("rm_policestation"), SetObjective(14))
      .Then(ShowObjective());

  ClickEvent& first = here().Click("nearchapelfirst");
  first.At("obj_nearchapel_clk_nearchapelfirst_2")
      .Script(first.FirePhase("beg"), Mark(first.name()), StopAmbience(), Video("chapelmonster"),
              first.FirePhase("end"), Remark("nearchapel_after_vid_chapelmonster"), RoomAmbience(),
              Music("aud_scare_1_mus", 25))
      .Beg(Delete("obj_nearchapel_clk_nearchapelfirst", "obj_nearchapel_clk_nearchapelfirst_2"))
      .End(Delete("anm_nearchapel_monster"), BindZoneGates(), ShowZoneGates(1));
  OnPreOpen(If(!Done(first.name()), {ShowZoneGates(0)}));

  // Once both rings and the picture are given, the couple stands before the chapel.
  OnPreOpen(If(Done("use_happypicture", "use_weddingring1", "use_weddingring2"),
               {Show("anm_nearchapel_couple")}));
}

void NearChapel::DeclareCharles() {
  ClickEvent& click = here().Click("charlesdlg");
  const std::string body = "anm_nearchapel_dialog_charles_body";
  Conversation& talk = Conversation::Add(
      here(),
      {.name = "charles",
       .lines = {{"phrase_1", "aud_charles_1_voc", 9.6, 1},
                 {"answer_1", "aud_jennifer_lvl2_1_voc", 6.4, 0},
                 {"phrase_2", "aud_charles_2_voc", 10.3, 2},
                 {"phrase_3", "aud_charles_3_voc", 9.6, 3}},
       .handover = {Sfx("aud_spirit_doctor_take_badge"), Play(body, "func_get_charlespass")},
       .after = {click.FirePhase("end"), Remark("nearchapel_after_dialog")}});

  click.Talks(talk, "get_charlespass", Lock(), Music("aud_flashback_mus", 40))
      .Beg(Delete("obj_nearchapel_clk_charlesdlg_2", "obj_nearchapel_clk_charlesdlg"))
      .End(Attach("spr_nearchapel_charlespass", "obj_nearchapel_charlespass"));

  // The pass ends the chapter; a chapter loaded again after it goes straight to the outro.
  const Step outro = InOrder(StopAmbience(), Video("lvl2outro"), Blackout(),
                             GoOnToChapter(3, "rm_evacuationcamp"));
  here().Pickup("charlespass").Leaves(talk.Dismiss()).End(Delete(talk.overlay())).Then(outro);
  OnPreOpen(If(Done("get_charlespass"), {Lock(), Blackout()}));
  OnOpen(If(Done("get_charlespass"), {Unlock(), outro}));
}

void NearChapel::DeclareChapelWindow() {
  Place& window = *window_;

  // The flashback begins as the window closes on the second shard, or at the next entry when the
  // game was left in between.
  Flashback& flashback = Flashback::Add(here(), window,
                                        {.name = "charlesflashback1",
                                         .due_after = "use_heartshards",
                                         .music = "aud_flashback_2_mus",
                                         .extra_delay = 0.8,
                                         .extra_seconds = 6.2,
                                         .extra_clip = 2,
                                         .after = {ShowObjective(), Music("aud_flashback_mus", 40)},
                                         .zone_grows_from = {512, 384}});
  OnPreOpen(flashback.LockIfDue());
  OnOpen(flashback.BeginIfDue());

  // After the flashback the bride shows her photo and opens her hands.
  const Condition hands_due = Done("opn_nearchapelfb") && !Done("opn_nearchapelafterfb");
  window.OnPreOpen(If(hands_due, {Lock()},
                      {If(Done("opn_nearchapelfb"), {Start(kGirl, "func_girl2_fon")},
                          {Start(kGirl, "func_girl_fon")})}));
  window.OnOpen(If(hands_due, {Sfx("aud_zz_chapelwindow_anim_bride_shows_photo"),
                               Show("obj_chapelwindow_hands", "spr_chapelwindow_bowl",
                                    "spr_chapelwindow_bookpage3"),
                               Show(kGirl), Play(kGirl, "func_girl2_open_hand"), Unlock(),
                               MarkAndFire("opn_nearchapelafterfb"), Start(kGirl)}));
  window.Event("opn_nearchapelafterfb")
      .End(Delete("spr_nearchapel_chapelwindow_girl_1"),
           Reveal("obj_chapelwindow_hands", "obj_chapelwindow_bowl", "obj_chapelwindow_bookpage3"),
           Show("spr_chapelwindow_bowl", "spr_chapelwindow_bookpage3", kGirl),
           Rewind(kGirl, "func_girl2_fon"), Show("spr_nearchapel_chapelwindow_girl_2"));

  window.Pickup("bridefigurine").End(Delete("spr_nearchapel_chapelwindow_figurine"));
  window.Pickup("bell2").End(Disable("obj_chapelwindow_bell2"));
  window.Pickup("spring").End(Disable("obj_chapelwindow_spring"));
  window.Pickup("bookpage3")
      .Gives("bookpage")
      .PartOf("bookpage", 3)
      .End(Disable("obj_chapelwindow_bookpage3"));
  window.Pickup("bowl").End(Disable("obj_chapelwindow_bowl"));

  window.Use("ballerina")
      .Plays(Show("spr_chapelwindow_spring", "spr_chapelwindow_bell2", kChest),
             Play(kChest, "func_ballerina_use"))
      .End(Delete("spr_nearchapel_chapelwindow_box_cover"),
           Reveal("spr_chapelwindow_bell2", "spr_chapelwindow_spring", kChest),
           Rest(kChest, "func_ballerina_use"));

  // The bride is a figurine too, but the stand is a dancer's and the bride goes to the cake.
  window.Refuses("bridefigurine", "obj_chapelwindow_use_ballerina",
                 CommonSfx("aud_game_use_stuff_wrong"), Remark("chapelwindow_bridefigurine"));
  window.Touch("chapelwindow_ballerina", Sfx("aud_xx_zz_chapelwindow_left"),
               Remark("obj_chapelwindow_use_ballerina"), Play(kChest, "func_chest_clk"));
  window.Touch("chapelwindow_girl", Sfx("aud_xx_zz_chapelwindow_nurse"),
               If(!Done("opn_nearchapelfb"),
                  {Remark("obj_chapelwindow_use_heartshard"), Play(kGirl, "func_girl_clk"),
                   Start(kGirl, "func_girl_fon")},
                  // Whole again, the bride still waits for her rings and her picture.
                  {Remark("chapelwindow_gifts"), Play(kGirl, "func_girl2_clk"),
                   Start(kGirl, "func_girl2_fon")}));

  DeclareHeartShards(window);
  DeclareGifts(window);
}

// The two shards go in in either order; the second transforms the bride and closes the window,
// whose closing begins the flashback.
void NearChapel::DeclareHeartShards(Place& window) {
  here().Marks("use_heartshards");
  for (const int n : {1, 2}) {
    const std::string other = Name("use_heartshard{}", 3 - n);
    const std::string piece = Name("anm_chapelwindow_rubyheart_{}", n);
    const std::string set = Name("spr_chapelwindow_girl_rubyheart_{}", n);
    window.Use(Name("heartshard{}", n))
        .Sound("aud_zz_chapelwindow_insert_piece_heart")
        .Inv(If(Done(other), {SetObjective(15)}))
        .Plays(Show(piece), Play(piece, "fly"),
               If(Done(other), {Sfx("aud_zz_chapelwindow_anim_bride_shows_1"), Delete(piece),
                                Show(set, kGirl), Play(kGirl, "func_girl_transform")}))
        .End(Delete(piece), Show(set),
             n == 1 ? Show("spr_nearchapel_chapelwindow_girl_heart") : Step(Steps()),
             If(Done(other), {Show("spr_chapelwindow_girl_rubyheart_whole")}))
        .Then(If(Done(other), {Mark("use_heartshards"), CloseZone()}));
  }
}

// The rings and the picture, in any order once the heart is whole; the last of them frees the
// couple and lets Charles speak.
void NearChapel::DeclareGifts(Place& window) {
  here().Marks("use_weddingringsandpic");
  struct Gift {
    const char* item;
    const char* sound;
    const char* sprite;
    const char* clip;
  };
  constexpr Gift kGiven[] = {
      {"weddingring1", "aud_zz_chapelwindow_insert_ring", "spr_chapelwindow_ring_1",
       "func_girl2_use_ring_1"},
      {"weddingring2", "aud_zz_chapelwindow_insert_ring", "spr_chapelwindow_ring_2",
       "func_girl2_use_ring_2"},
      {"happypicture", "aud_zz_chapelwindow_insert_photo", "spr_chapelwindow_photo",
       "func_girl2_use_photo"},
  };
  for (const Gift& gift : kGiven) {
    const std::string use = Name("use_{}", gift.item);
    const Condition is_last = OthersDone(kGifts, use);
    const bool is_photo = use == "use_happypicture";
    window.Use(gift.item)
        .Requires("use_heartshards")
        .Sound(gift.sound)
        .Plays(Show(gift.sprite, kGirl), Play(kGirl, gift.clip))
        .End(Show(gift.sprite),
             is_photo ? Show("spr_nearchapel_chapelwindow_girl_photo") : Step(Steps()),
             // The bride leaves the window with her heart and her picture.
             If(is_last, {Delete(kWindowGate, "spr_nearchapel_chapelwindow_girl_2",
                                 "spr_nearchapel_chapelwindow_girl_heart",
                                 "spr_nearchapel_chapelwindow_girl_photo"),
                          Reveal("obj_nearchapel_clk_charlesdlg"),
                          Enable("obj_nearchapel_clk_charlesdlg_2")}))
        .Then(
            Start(kGirl, "func_girl2_fon"),
            If(is_last, {Mark("use_weddingringsandpic"), CloseZone(), StopAmbience(),
                         Video("monstertransform"), Remark("nearchapel_after_vid_monstertransform"),
                         RoomAmbience(), Show("anm_nearchapel_couple")}));
  }
}

}  // namespace wh::level2
