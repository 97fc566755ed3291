#pragma once

#include <string>
#include <string_view>

#include "levels/level4/level4_test.h"
#include "support/temp_folder.h"

namespace wh {

// The bonus chapter with a bare street in place of its places: the complex items are played there
// before the rooms and games that give their parts exist. The street declares none of the
// chapter's events; beside it stands a bare town square with the ambulance's zone.
class StreetStandInTest : public Level4Test {
 protected:
  StreetStandInTest();

  void CloseItem() { Do("click btn_int_complex_inv_impl_close\nsettle"); }
  std::string OpenItem();
  bool IsLit(std::string_view item) { return Obj(Name("inv_{}_star_light", item)).alpha() == 1; }

 private:
  TempFolder own_assets_;
};

}  // namespace wh
