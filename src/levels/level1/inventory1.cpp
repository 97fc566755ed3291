/*
 * Declares the chapter's seven complex items and passes each to the function that fills its
 * close-up, keeping a pointer to the handbag alone because ShowTutor4 later runs the locket lesson
 * on it.
 */
#include "levels/level1/inventory1.h"

#include "levels/level1/items/items.h"

namespace wh::level1 {

void Inventory1::Declare() {
  handbag_ = &AddComplexItem("childhandbag");
  DeclareHandbag(*handbag_);
  DeclareRadio(AddComplexItem("brokenradio"));
  DeclareCornflakes(AddComplexItem("packwithcornflakes"));
  DeclareMixture(AddComplexItem("inflammablemixture"));
  DeclareDancer(AddComplexItem("dancer"));
  DeclareScissors(AddComplexItem("brokenscissors"));
  DeclareMechanicalHand(AddComplexItem("brokenmechanicalhand"));
}

void Inventory1::ShowTutor4() { handbag_->cmn().Run(LocketTutorial()); }

}  // namespace wh::level1
