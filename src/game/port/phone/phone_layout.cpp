/*
 * Measures texts and icons as drawn, and sizes or places phone controls to match. Both width
 * setters run through FitButton with a different ButtonShape, so a label must have its text before
 * they are called.
 */
#include "game/port/phone/phone_layout.h"

#include <algorithm>
#include <optional>

namespace wh {
namespace {

constexpr double kButtonHeight = 70;
constexpr double kFrameWidth = 60;
constexpr double kGapPerPart = 10;

struct ButtonShape {
  double least_width;
  double margin;  // of the frame's picture, both sides together; it takes no input
};
constexpr ButtonShape kColoured{240, 70};
constexpr ButtonShape kWhite{100, 0};

struct ButtonStyle {
  const char* picture;
  Color shadow;
  Color outline;
};
// In the order of ButtonColor.
constexpr ButtonStyle kStyles[] = {
    {"red", {0.41568, 0.12156, 0.12156}, {0.6, 0.05882, 0.05882}},
    {"green", {0.0745, 0.2941, 0.0706}, {0.0706, 0.4039, 0.0392}},
    {"gray", {0.12549, 0.18039, 0.3294}, {0.2392, 0.25098, 0.5492}},
    {"blue", {0.1176, 0.2, 0.4156}, {0.047, 0.25882, 0.45882}},
};
constexpr Vec2 kLabelShadow{1.75, 2.5};

void FitButton(Scene& scene, std::string_view button, double least, const ButtonShape& shape) {
  const Object frame = scene[Name("grd_{}", button)];
  double width = kFrameWidth;
  // Each part adds its width and 10. A coloured button with a label of 100 and an icon of 40 needs
  // 60 + 110 + 50 = 220, which the least width raises to 240; its input is then 240 - 70 = 170
  // wide.
  for (const std::string& part : frame.children()) width += WidthOf(scene[part]) + kGapPerPart;
  width = std::max({width, least, shape.least_width});

  frame.SetSize(Vec2{width, kButtonHeight});
  scene[Name("but_{}", button)].IfPresent().SetInputRect(
      Rect::Centred({width - shape.margin, kButtonHeight}));
}

}  // namespace

double WidthOf(const Object& object) { return object.DrawnSize().x * object.scale().x; }

void SetButtonWidth(Scene& scene, std::string_view button, double width) {
  FitButton(scene, button, width, kColoured);
}

void SetButtonWhiteWidth(Scene& scene, std::string_view button, double width) {
  FitButton(scene, button, width, kWhite);
}

void SetButtonColor(Scene& scene, std::string_view button, ButtonColor color) {
  const ButtonStyle& style = kStyles[static_cast<size_t>(color)];
  scene[Name("grd_{}", button)].SetPicture(
      Name("assets/levels/common/port/common/grd_button_{}", style.picture));

  const Object label = scene[Name("txt_{}", button)];
  // Restoring the whole snapshot changes only these three text properties. Without a snapshot the
  // label is left alone and only the frame's picture changes.
  if (std::optional<Properties> properties = label.Snapshot()) {
    properties->text.outline_color = style.outline;
    properties->text.shadow = kLabelShadow;
    properties->text.shadow_color = style.shadow;
    label.Restore(*properties);
  }
}

void SetObjectsCentered(std::initializer_list<Object> objects, double gap) {
  // Starting at -gap leaves no gap after the last object. Widths 40 and 100 with a gap of 15 make
  // a row of 155, from -77.5 to 77.5, with centres at -57.5 and 27.5.
  double row = -gap;
  for (const Object& object : objects) row += WidthOf(object) + gap;
  double left = -row / 2;
  for (const Object& object : objects) {
    object.SetX(left + WidthOf(object) / 2);
    left += WidthOf(object) + gap;
  }
}

}  // namespace wh
