#include "levels/level4/rm_lvl4policestation.h"
#include "levels/level4/rm_lvl4policestation/safe_dial.h"
#include "levels/level4/rm_lvl4policestation/safe_triangles.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kCode[] = "spr_lvl4safe_code";
constexpr char kMarker[] = "spr_lvl4safe_dial";
constexpr char kPanel[] = "obj_lvl4safe_triangles_mmg";
constexpr char kPieces[] = "spr_lvl4safe_triangle";

}  // namespace

// The code plate brings up the dial; the open safe holds the box whose triangles are the second
// puzzle. The safe stays until the last of its five things is taken.
void PoliceStation::DeclareSafe() {
  Place& safe = AddZone("lvl4safe");
  dial_ = &Puzzle::Add<SafeDial>(safe);
  triangles_ = &level_.Adopt(std::make_unique<SafeTriangles>(safe, *dial_));
  triangles_->Init();

  safe.Use("lvl4safecode")
      .Plays(Fade(kCode, 0, 1, 0.5), Fade(kMarker, 0, 1, 0.3))
      .End(Show(kCode, kMarker), Enable("spr_lvl4safe_arrow_left", "spr_lvl4safe_arrow_right"),
           Show("spr_lvl4policestation_safe_code"));

  // The door goes, and with it the dial. The bolts rest drawn back behind the open door.
  dial_->win().End(Delete("obj_lvl4safe_safe_mmg", "spr_lvl4policestation_safe_code"),
                   Enable("obj_lvl4safe_use_triangle", "spr_lvl4safe_goldengunaward",
                          "spr_lvl4safe_watertowerfigurine", "obj_lvl4safe_safe_back"),
                   Show("spr_lvl4policestation_safe_open", "spr_lvl4safe_safe_cover_open",
                        "anm_firecabinet_safe"),
                   Rest("anm_firecabinet_safe", "func_open_bolt"), [](Cmn& cmn) {
                     cmn.Obj("spr_lvl4safe_safe_cover_open").SetScale({1, 1});
                   });

  safe.Use("triangle")
      .Requires(HasAllParts("triangle", 3) && Done("use_lvl4safecode"))
      .Plays(Fade(kPieces, 0, 1, 0.5))
      .End(Reveal(kPanel), Show(kPieces))
      .Then(triangles_->OpenMg());

  // The box open at last: the golden starfish in it is the lodge's second key.
  triangles_->win()
      .Inv(SetObjective(45))
      .End(Delete("anm_firecabinet_box", kPieces, kPanel, "spr_lvl4policestation_safe_box_closed"),
           Enable("spr_lvl4safe_goldenstarfish", "spr_lvl4safe_lvl4gear2"),
           Show("obj_lvl4policestation_safe_box"))
      .Then(ShowObjective());

  safe.Pickup("goldengunaward").End(Delete("spr_lvl4policestation_safe_gun"));
  safe.Pickup("brokenfigurine")
      .At("obj_lvl4safe_brokenfigurine_get")
      .From("spr_lvl4safe_brokenfigurine")
      .Complex()
      .End(Delete("obj_lvl4safe_brokenfigurine_get", "spr_lvl4safe_brokenfigurine_shadow",
                  "spr_lvl4policestation_safe_fig"));
  safe.Pickup("watertowerfigurine")
      .End(Delete("spr_lvl4safe_watertowerfigurine_shadow", "spr_lvl4policestation_safe_tower"));
  safe.Pickup("goldenstarfish")
      .CountsMapTask()
      .End(Delete("spr_lvl4safe_goldenstarfish_shadow", "spr_lvl4policestation_safe_star"));
  safe.Pickup("lvl4gear2")
      .PartOf("lvl4gear", 4)
      .CountsMapTask()
      .End(Delete("spr_lvl4safe_lvl4gear2_shadow", "spr_lvl4policestation_safe_gear"));
  safe.EmptiedBy("get_goldengunaward", "get_brokenfigurine", "get_watertowerfigurine",
                 "get_goldenstarfish", "get_lvl4gear2");

  safe.Touch("lvl4safecode", Sfx("aud_xx_zz_lvl4safe_lvl4safecode"),
             Remark("obj_lvl4safe_use_lvl4safecode"), Play("anm_firecabinet_safe"));
  safe.Touch("triangle", Sfx("aud_xx_zz_lvl4safe_triangle"), Remark("obj_lvl4safe_use_triangle"),
             Play("anm_firecabinet_box"));
}

}  // namespace wh::level4
