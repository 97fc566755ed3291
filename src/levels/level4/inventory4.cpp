#include "levels/level4/inventory4.h"

#include "levels/level4/items/items.h"

namespace wh::level4 {

void Inventory4::Declare() {
  DeclareJackHalf(AddComplexItem("jackhalf"));
  DeclareWindChimeBase(AddComplexItem("windchimebase"));
  DeclareAncientCrossbow(AddComplexItem("ancientcrossbow"));
  // The town square's ambulance zone takes the cane that the ladle takes later.
  ambulance_ = std::make_unique<Place>(level_, Place::Address{Place::Kind::kZone, "level4", name(),
                                                              "rm_lvl4townsquare", "zz_ambulance"});
  DeclareLadle(AddComplexItem("ladle"), *ambulance_);
  ambulance_->Finish();
  DeclareBrokenFigurine(AddComplexItem("brokenfigurine"));
  DeclareFirstAidKit(AddComplexItem("firstaidkit"));
}

}  // namespace wh::level4
