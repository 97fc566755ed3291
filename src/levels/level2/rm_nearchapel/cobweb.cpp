#include "levels/level2/rm_nearchapel.h"

#include "levels/level2/rm_nearchapel/web.h"

namespace wh::level2 {

using namespace steps;

void NearChapel::DeclareCobweb() {
  Place& cobweb = AddZone("cobweb");

  // The ruby hangs in the web, within reach until the web is gone.
  cobweb.Pickup("ruby").Lights("necklace").End(Delete("spr_nearchapel_cobweb_ruby"));

  web_ = &Puzzle::Add<Web>(cobweb);
  // The spider settles on the web, and the wheels can be turned.
  cobweb.Use("spider")
      .Plays(Meanwhile(Fade("obj_cobweb_spider", 0, 1, 0.3)),
             Play("anm_cobweb_web", "func_use_spider"))
      .End(Reveal("obj_cobweb_minigame"), Show("obj_cobweb_spider", "spr_nearchapel_cobweb_spider"))
      .Then([this](Cmn& cmn, Callback next) { cmn.Run(web_->Open(), std::move(next)); });

  cobweb.Touch("cobweb_spider", Sfx("aud_xx_zz_cobweb_web"), Remark("obj_cobweb_use_spider"),
               Play("anm_cobweb_web", "func_web"));
}

}  // namespace wh::level2
