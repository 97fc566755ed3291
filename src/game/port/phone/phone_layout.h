#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/scene.h"

// Fits the phone dialogs' controls to their texts. A button is the pressable "but_<name>", its
// frame "grd_<name>", and on that frame the label "txt_<name>" and perhaps an icon.
namespace wh {

enum class ButtonColor { kRed, kGreen, kGray, kBlue };

// As drawn, with the object's own scale.
double WidthOf(const Object& object);

// Widens the frame to what lies on it, and at least to `width`.
void SetButtonWidth(Scene& scene, std::string_view button, double width = 0);
// The same for the white buttons, whose pictures have no margin.
void SetButtonWhiteWidth(Scene& scene, std::string_view button, double width = 0);
void SetButtonColor(Scene& scene, std::string_view button, ButtonColor color);

// Lays siblings side by side, centred on their parent.
void SetObjectsCentered(std::initializer_list<Object> objects, double gap = 15);

}  // namespace wh
