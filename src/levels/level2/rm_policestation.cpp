#include "levels/level2/rm_policestation.h"

namespace wh::level2 {

void PoliceStation::Declare() {
  DeclareRoom();
  DeclareCell();
  DeclareGenerator();
  DeclareMayaCall();
  DeclareDesk();
  DeclareLocker();
  DeclareSafe();
}

void PoliceStation::DeclareRoom() {}

void PoliceStation::DeclareCell() {}

void PoliceStation::DeclareGenerator() {}

void PoliceStation::DeclareMayaCall() {}

}  // namespace wh::level2
