#pragma once

#include <string>

#include "game/interface/widget.h"

namespace wh {

// The border round an open zone, with its close button, the four close fields beyond its edges and
// the scroll controls. It only reports a close click, with Event_FrameSubroom_Click.
class SubroomFrame : public Widget {
 public:
  explicit SubroomFrame(Level& level) : Widget(level, "int_frame_subroom") {}

  void Add(double layer) override;

  // Lays the frame out for `zone`, see Interface::ConstructFrameSubroom.
  void Construct(const std::string& zone, Vec2 drawn_size, bool free_zz) const;
  void Show(const Keys& alpha, const Keys& pos, const Keys& scale) const;
  void Hide(const Keys& alpha, const Keys& pos, const Keys& scale) const;

  void BlockClose(bool blocked) { close_blocked_ = blocked; }

  void DisableActivityWhenOpenGameOptions();
  void EnableActivityWhenCloseGameOptions();

 private:
  Vec2 InnerSize(const std::string& zone, Vec2 drawn_size) const;
  void ChooseFrame(const std::string& zone, Vec2 outer, bool free_zz) const;
  void PlaceCloseFields(Vec2 inner) const;
  void Fly(const Keys& alpha, const Keys& pos, const Keys& scale, Callback done) const;
  void ButtonCloseClick() const;

  bool close_blocked_ = false;
  bool frozen_by_options_ = false;
  bool close_armed_ = false;  // the button went down on a close control
};

}  // namespace wh
