#pragma once

#include "levels/chapter_test.h"
#include "support/temp_folder.h"

namespace wh {

// Chapter 2 with a bare chapel in place of its places: the complex items and the turning cube are
// played there before the locations that give their inputs exist. The chapel holds the cube's gate,
// and stands aside for the real one, whose events it leaves undeclared.
class ChapelStandInTest : public ChapterTest {
 protected:
  ChapelStandInTest();

  void CloseItem() { Do("click btn_int_complex_inv_impl_close\nsettle"); }
  std::string OpenItem();
  bool IsLit(std::string_view item) { return Obj(Name("inv_{}_star_light", item)).alpha() == 1; }
  std::string Caption() { return Obj("txt_int_blackbartext").text(); }

 private:
  TempFolder own_assets_;
};

}  // namespace wh
