/*
 * Declares the swamp's four zones: what can be picked up, which item works where, and what each
 * event changes in the zone and in the room. The methods only build steps and handlers, which run
 * later as the player acts, so conditions such as Done are tested at that moment. Using the torch
 * on the path switches on the small cave, the paint there brings up the pairs puzzle, and the
 * bookcase takes the collected pages and leads to the memories. The guillotine also keeps a
 * looping vision, whose counter vision_loop_ lets only the newest loop go on.
 */
#include "levels/level2/rm_swamp.h"

#include "engine/base/random.h"
#include "engine/engine.h"
#include "levels/level2/rm_swamp/smallcave_pairs.h"

namespace wh::level2 {

using namespace steps;

namespace {

constexpr char kHands[] = "anm_lvl2path_hands";
constexpr char kTorch[] = "anm_lvl2path_torch";
constexpr char kPaint[] = "anm_smallcave_paint";
constexpr char kFrame[] = "obj_smallcave_frame";
constexpr char kBells[] = "anm_smallcave_bell";
constexpr char kGuillotine[] = "anm_guillotine_guillotine";
constexpr char kFlower[] = "anm_guillotine_flower";
constexpr char kPouch[] = "anm_guillotine_pouch";
constexpr char kVision[] = "anm_guillotine_vision";
constexpr double kFrameFade = 0.5;

Step CropTo(std::string object, Rect crop) {
  return [=](Cmn& cmn) { cmn.Obj(object).SetCrop(crop); };
}

// The zone's records lead the hint through `gate`, once the one they named has gone.
Step HintsThrough(std::string zone, std::string gate) {
  return [=](Cmn& cmn) {
    // The hint records belong to the whole game, so they are picked by zone, and those of other
    // zones keep their gate.
    for (auto& [event, record] : cmn.level.game.hint) {
      if (record.zz == zone) record.zz_gate = gate;
    }
  };
}

std::string Book(int book) { return Name("anm_bookcase_book_{}", book); }

}  // namespace

void Swamp::Declare() {
  HoldsCollectable(6);
  FirstVisit().Then(Music("aud_scare_3_mus", 16));
  DeclarePath();
  DeclareSmallCave();
  DeclareGuillotine();
  DeclareBookcase();
}

// The hands give way to the burning torch, and the path is left behind for good.
void Swamp::DeclarePath() {
  Place& path = AddZone("lvl2path");

  // The hands hold the path until the key at their feet has been taken, so that it cannot be
  // left behind.
  path.Pickup("cagekey").End(Enable("obj_lvl2path_use_torch"),
                             Delete("spr_swamp_lvl2path_cagekey"));

  path.Use("torch")
      .Sound("aud_zz_lvl2path_use_fire")
      .Plays(Show(kTorch), Start(kTorch, "func_torch"), Play(kHands, "func_use_torch_2"))
      .End(SwitchOn("gzz_swamp_smallcave"), Show(kTorch), Rest(kTorch, "func_torch"),
           Show("anm_swamp_torch_light"), Rest(kHands, "func_use_torch_2"),
           Delete("anm_swamp_ghost_hands"));
  path.EmptiedBy("use_torch");

  // Both touches below end with the same answer: the hands play their reaction once, then go back
  // to their usual clip.
  const Steps hands_answer = {Play(kHands, "func_touch_hands"), Start(kHands, "func_hands")};
  path.Touch("lvl2path_stone", Sfx("aud_xx_zz_lvl2path_stone"), Remark("obj_lvl2path_use_torch"),
             Start("anm_lvl2path_stone", "func_stone"), hands_answer);
  path.Touch("lvl2path_hands", Sfx("aud_xx_zz_lvl2path_hands"), Remark("obj_lvl2path_use_torch"),
             hands_answer);
}

void Swamp::DeclareSmallCave() {
  Place& cave = AddZone("smallcave");

  // The handlers below hold on to this reference after the method has returned, so the puzzle has
  // to live as long as they can be called.
  SmallCavePairs& pairs = Puzzle::Add<SmallCavePairs>(cave);
  // Prepare acts at once, so it is wrapped in a lambda and waits for the zone to open. Begin is
  // called right here, while declaring, and only gives the steps to run on opening. Both wait for
  // the paint, because the board is not revealed before it is used.
  cave.OnPreOpen(If(Done("use_paint"), {[&pairs] { pairs.Prepare(); }}));
  cave.OnOpen(If(Done("use_paint"), {pairs.Begin()}));
  pairs.win().End(Delete("spr_swamp_lvl2path_torch_light_stone", "spr_swamp_lvl2path_stone",
                         "obj_smallcave_ho", "obj_smallcave_ho_back"),
                  Show("obj_swamp_smallcave"), Reveal("obj_smallcave_inside"));

  const std::string slot1 = "spr_smallcave_frame_1_1";
  const std::string slot2 = "spr_smallcave_frame_1_2";
  // The frame fades in first, over half a second, with both slots already attached to it. Then the
  // two slots fade in together: the first runs in the background while the second is waited for,
  // so the whole fade takes about one second.
  cave.Use("paint")
      .GateRequires(Done("use_torch"))
      .Sound("aud_zz_smallcave_use_balloon")
      .Plays(Show(kPaint), Play(kPaint, "func_paint_use"), Attach(slot1, kFrame),
             Attach(slot2, kFrame), Fade(kFrame, 0, 1, kFrameFade),
             Meanwhile(Fade(slot1, 0, 1, kFrameFade)), Fade(slot2, 0, 1, kFrameFade))
      .End(Show(kPaint), Rewind(kPaint, "func_win_miniho"), Reveal("obj_smallcave_ho_pairs"),
           Show(kFrame), Enable("obj_smallcave_ho"));

  DeclareBells(cave);

  // Two of the three parts of the book page lie in this cave. The bookcase takes the pages only
  // when all three have been collected.
  cave.Pickup("bookpage1").PartOf("bookpage", 3).End(Delete("spr_smallcave_bookpage1_shadow"));
  cave.Pickup("oldwheel")
      .Complex()
      .CountsMapTask()
      .End(Delete("spr_smallcave_oldwheel_shadow", "spr_swamp_smallcave_wheel"));
  cave.Pickup("groomfigurine")
      .End(Delete("spr_smallcave_groomfigurine_shadow"), Enable("obj_smallcave_wheel_con"));
  cave.Pickup("cubepart")
      .End(Delete("spr_smallcave_cubepart_shadow", "spr_swamp_smallcave_cube_part"));
  cave.Pickup("bookpage2")
      .PartOf("bookpage", 3)
      .End(Delete("spr_smallcave_bookpage2_shadow", "spr_swamp_smallcave_bookpage2"));
  // The groom figurine frees the old wheel, so it is never left behind.
  cave.EmptiedBy("get_bookpage1", "get_oldwheel", "get_cubepart", "get_bookpage2");
}

// The bells hang in either order; the second sets both ringing, and the web over the cube part
// falls away.
void Swamp::DeclareBells(Place& cave) {
  // 3 - bell names the other bell: 2 for 1, and 1 for 2. If bell 2 is hung first, use_bell1 is not
  // done, so only its own picture is shown. When bell 1 follows, use_bell2 is done, and the steps
  // for both bells run: the hung pictures are hidden, the music and the web's fall play, and the
  // bells' animation is deleted. Testing the other bell rather than a fixed one is what allows
  // either order.
  for (const int bell : {1, 2}) {
    const std::string other = Name("use_bell{}", 3 - bell);
    const std::string hung = Name("spr_smallcave_bell_{}", bell);
    cave.Use(Name("bell{}", bell))
        .GateRequires(Done("use_torch"))
        .Requires("use_paint")
        .Sound("aud_use_bell")
        .Plays(Show(kBells), Play(kBells, Name("func_bell_{}_use", bell)),
               If(Done(other), {Sfx("aud_zz_smallcave_anim_bells"), Show(kBells),
                                Hide("spr_smallcave_bell_1", "spr_smallcave_bell_2"),
                                Play(kBells, "func_bell_music"), Show(kBells),
                                Play(kBells, "func_web_disappearance")}))
        .End(If(
            Done(other),
            {Delete("spr_swamp_smallcave_bells", kBells), Enable("anm_smallcave_cubepart_light")},
            {Show(kBells), Rewind(kBells, "func_bell_clk"), Show(hung)}));
  }
  cave.Touch("smallcave_bell", Sfx("aud_xx_zz_smallcave_bell"), Remark("obj_smallcave_use_bell"),
             Play(kBells, "func_bell_clk"));
}

void Swamp::DeclareGuillotine() {
  Place& guillotine = AddZone("guillotine");
  // Taking the divination powder deletes the zone's first gate. This second one keeps the zone
  // within reach for whatever has not been taken yet, such as the bell.
  guillotine.AlsoOpenedBy("gzz_swamp_guillotine_2");
  // Once the flower has turned kind, each opening of the zone starts a fresh loop of visions,
  // which replaces one that may still be running.
  guillotine.OnOpen(If(Done("use_magicbranch"), {StartVisions()}));

  // Using the stick reveals the first click target, and each pull reveals the next, so the pulls
  // can only be made in order.
  guillotine.Use("stick")
      .Plays(Show("obj_guillotine_rope"), Play(kGuillotine, "func_stick_use"))
      .End(Delete("obj_guillotine_rope"), Show("spr_swamp_guillotine_stick1"),
           Reveal("obj_guillotine_clk_onguillotine1"),
           Rewind(kGuillotine, "func_stick_guillotine_use_1"));

  // Each pull of the stick brings one plank of the crossbeams out.
  for (const int pull : {1, 2}) {
    // Pull 1 removes stick 1 and jam 1 from the room, then shows stick 2 and plank 1 and reveals
    // target 2. Pull 2 does the same one number higher and so reveals target 3, which is declared
    // on its own after the loop because it ends differently.
    guillotine.Click(Name("onguillotine{}", pull))
        .Plays(Play(kGuillotine, Name("func_stick_guillotine_use_{}", pull)))
        .End(Delete(Name("spr_swamp_guillotine_stick{}", pull),
                    Name("spr_swamp_guillotine_jam{}", pull)),
             Show(Name("spr_swamp_guillotine_stick{}", pull + 1),
                  Name("spr_swamp_guillotine_plank{}", pull)),
             Reveal(Name("obj_guillotine_clk_onguillotine{}", pull + 1)),
             Rest(kGuillotine, Name("func_stick_guillotine_use_{}", pull)));
  }
  // The last leaves the guillotine standing empty, with only the planks still to take.
  guillotine.Click("onguillotine3")
      .Plays(Play(kGuillotine, "func_stick_guillotine_use_3"))
      .End(Delete("spr_swamp_guillotine_stick3", "spr_swamp_guillotine_jam3"),
           Show("anm_guillotine_guillotine_static", "spr_swamp_guillotine_plank3"),
           SwitchOn("gfx_guillotine_crossbeams"), Reveal("obj_guillotine_crossbeams_get"),
           Rest(kGuillotine, "func_stick_guillotine_use_3"),
           CropTo(kGuillotine, Rect{-120, 15, 175, 160}));
  // One pickup stands for all three planks, so it removes them from the room together. Its target
  // is revealed only by the third pull.
  guillotine.Pickup("crossbeams")
      .At("obj_guillotine_crossbeams_get")
      .From(kGuillotine)
      .CountsMapTask()
      .Lights("oldwheel")
      .End(Delete("spr_swamp_guillotine_plank1", "spr_swamp_guillotine_plank2",
                  "spr_swamp_guillotine_plank3"),
           Conceal("obj_guillotine_crossbeams_get"));

  // The zone is already open when the branch is used, so its opening handler will not run now; the
  // visions have to be started here as well. The End steps also reveal the target for the small
  // bag.
  guillotine.Use("magicbranch")
      .Plays(Show(kFlower), Play(kFlower, "func_flower_kind"))
      .End(Delete("spr_swamp_guillotine_flower_scary"), Show("spr_swamp_guillotine_flower_beauty"),
           Reveal("obj_guillotine_use_smallbag"), Rewind(kFlower, "func_flower_pollen"))
      .Then(StartVisions(), Start(kFlower, "func_flower_pollen"), Remark("guillotine_visions"));
  guillotine.Use("smallbag")
      .Requires("use_magicbranch")
      .Plays(Show(kPouch), Play(kPouch, "func_pouch"))
      .End(Reveal(kPouch), Rest(kPouch, "func_pouch"), CropTo(kPouch, Rect{145, -50, 110, 110}),
           Reveal("spr_guillotine_divinationpowder"));
  // The gate goes and the zone's hint records are moved to the second gate in the same End steps.
  // Without that move, hints for things still left here would point at a gate that is gone.
  guillotine.Pickup("divinationpowder")
      .From("obj_guillotine_pouch_con")
      .CountsMapTask()
      .End(Delete("spr_guillotine_divinationpowder_shadow", "gzz_swamp_guillotine"),
           HintsThrough("zz_guillotine", "gzz_swamp_guillotine_2"))
      .Then(CloseZone());

  guillotine.Pickup("bell1").End(Delete("spr_swamp_guillotine_bell"));

  // The branch and the bag are for the flower beside the guillotine, not for the guillotine.
  for (const char* item : {"magicbranch", "smallbag"}) {
    guillotine.Refuses(item, "obj_guillotine_frame", CommonSfx("aud_game_use_stuff_wrong"),
                       Remark(Name("guillotine_frame_{}", item)));
  }
  guillotine.Touch("guillotine_vision", Remark("guillotine_visions"));

  guillotine.Touch("guillotine_flower", Sfx("aud_xx_zz_guillotine_flower"),
                   Remark("obj_guillotine_use_magicbranch"),
                   Play(kFlower, "func_flower_evil_aggression"),
                   Start(kFlower, "func_flower_evil"));
  guillotine.Touch("guillotine_stick", Sfx("aud_xx_zz_guillotine_guillotine"),
                   Remark("obj_guillotine_use_stick"), Rewind(kGuillotine), Play(kGuillotine));
}

// Starts with vision 1 or 2 at random. Raising the counter gives the new loop its own number and
// makes every earlier one out of date.
Step Swamp::StartVisions() {
  return [this](Cmn& cmn) { PlayVision(cmn.level.engine.random().Between(1, 2), ++vision_loop_); };
}

// Plays one vision and then calls itself with the other, so they alternate until a check fails.
// Suppose loop 1 is playing when the zone is opened again and the counter becomes 2: at the end of
// its clip loop 1 comes back with the number 1, finds 2 and stops. Without the number, two loops
// would drive the same animation at once.
void Swamp::PlayVision(int vision, int loop) {
  // A loop that was replaced, or a vision that is gone, ends here.
  if (loop != vision_loop_ || !cmn().Obj(kVision)) return;
  // The next call is the last step of this run, so the checks above are made again between any two
  // clips. 3 - vision turns 1 into 2 and 2 into 1.
  cmn().Run(Show(kVision), Play(kVision, Name("func_vision_{}", vision)),
            [this, vision, loop] { PlayVision(3 - vision, loop); });
}

void Swamp::DeclareBookcase() {
  Place& bookcase = AddZone("bookcase");

  bookcase.Pickup("extincttorch").End(Delete("spr_swamp_bookcase_extincttorch"));

  // The whole pages replace the torn ones first; the loop below then adds the steps that animate
  // the books.
  Steps pages = {Show("spr_bookcase_page_1", "spr_bookcase_page_2", "spr_bookcase_page_3",
                      "spr_bookcase_page_1_sh", "spr_bookcase_page_2_sh", "spr_bookcase_page_3_sh"),
                 Hide("spr_bookcase_torn_1", "spr_bookcase_torn_2", "spr_bookcase_torn_3")};
  Steps idle;
  for (const int book : {1, 2, 3}) {
    pages.push_back(Show(Book(book)));
    // The first two books are only started, while the third is played to its end, so all three
    // move together and the list goes on after the last one.
    pages.push_back(book == 3 ? Play(Book(book), "func_book_3_use")
                              : Start(Book(book), Name("func_book_{}_use", book)));
    idle.push_back(Start(Book(book), Name("func_book_{}", book)));
  }
  // The idle clips come after the pages' steps, so each book settles into its own loop before the
  // animation that leads to the memories plays.
  bookcase.Use("bookpage")
      .Requires(HasAllParts("bookpage", 3))
      .Plays(pages, idle, Show("anm_bookcase_book_mg"),
             Play("anm_bookcase_book_mg", "func_book_mg"))
      .End(SwitchOn("gmg_swamp_memories"))
      .Then(GotoRoom("mg_memories"));
  bookcase.EmptiedBy("use_bookpage");

  Steps taps;
  for (const int book : {1, 2, 3}) {
    // The handler picks its entry by the book's number, so each book must add exactly one step, in
    // order. Locked joins the four steps of a tap into one; pushed singly, they would shift the
    // entries of books 2 and 3.
    taps.push_back(Locked(Sfx(Name("aud_xx_zz_bookcase_book{}", book)),
                          Remark("obj_bookcase_use_bookpage"),
                          Play(Book(book), Name("func_book_{}_click", book)),
                          Start(Book(book), Name("func_book_{}", book))));
  }
  bookcase.NumberedHandler("touch_bookcase_book", taps);
}

}  // namespace wh::level2
