#include "levels/level2/rm_nearchapel.h"

namespace wh::level2 {

void NearChapel::Declare() {
  DeclareRoom();
  DeclareCharles();
  DeclareChapelWindow();
  DeclareBigTree();
  DeclareStatue();
  DeclareCobweb();
  DeclareTalkingGate();
}

void NearChapel::DeclareRoom() {}

void NearChapel::DeclareCharles() {}

void NearChapel::DeclareChapelWindow() {}

}  // namespace wh::level2
