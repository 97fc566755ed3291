#pragma once

#include <string>
#include <string_view>

#include "levels/level3/level3_test.h"
#include "support/temp_folder.h"

namespace wh {

// Chapter 3 with a bare camp in place of its places: the complex items are played there before
// the rooms and scenes that give their parts exist. The camp declares none of the chapter's events.
class CampStandInTest : public Level3Test {
 protected:
  CampStandInTest();

  void CloseItem() { Do("click btn_int_complex_inv_impl_close\nsettle"); }
  std::string OpenItem();
  bool IsLit(std::string_view item) { return Obj(Name("inv_{}_star_light", item)).alpha() == 1; }

 private:
  TempFolder own_assets_;
};

}  // namespace wh
