#include "game/interface/text/black_bar_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace wh {
namespace {

constexpr char kCaption[] = "txt_int_blackbartext";
constexpr int kCharacters = 1;
constexpr double kFadeTime = 0.3;
constexpr double kBalanceSlack = 1.12;
// Kept clear on either side of the field, so that no caption runs to the screen's edge on 4:3.
constexpr double kMargin = 64;
constexpr double kMostLines = 2;
constexpr char kReadTimer[] = "tmr_int_blackbartext_read";
constexpr double kShortestReading = 3;
constexpr double kReadingStart = 1.5;
constexpr double kLettersASecond = 15;

}  // namespace

void BlackBarText::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  root().SetInput(false);
  Bind("MouseDown", [this] { Hide(); });
}

void BlackBarText::Show(const std::string& key, bool remark) {
  Obj(kReadTimer).Stop();
  is_remark_ = remark;
  shown_key_ = key;
  if (isalreadyshow_) {
    FadeOut([this, key, remark] { Appear(key, remark); });
  } else {
    Appear(key, remark);
  }
}

void BlackBarText::ShowAtOnce(const std::string& key) {
  Obj(kReadTimer).Stop();
  is_remark_ = false;
  shown_key_ = key;
  isalreadyshow_ = true;
  Obj(kCaption).SetText(key);
  PlaceSpeaker();
  impl().StopAnimation(Prop::kAlpha).SetAlpha(1);
  root().SetInput(true);
}

void BlackBarText::Hide() {
  Obj(kReadTimer).Stop();
  shown_key_.clear();
  if (std::exchange(isalreadyshow_, false)) FadeOut({});
}

void BlackBarText::HideRemark() {
  if (is_remark_) Hide();
}

void BlackBarText::HideIfShowing(const std::string& key) {
  if (shown_key_ == key) Hide();
}

void BlackBarText::Appear(const std::string& key, bool remark) {
  isalreadyshow_ = true;
  root().SetInput(false);
  Obj(kCaption).SetText(key);
  PlaceSpeaker();
  impl().Animate(Prop::kAlpha, {{0, kEaseInOut, 0}, {kFadeTime, kEaseInOut, 1}}, [this, remark] {
    root().SetInput(true);
    if (remark) Obj(kReadTimer).StartTimer(ReadingTime(), [this] { Hide(); });
  });
}

// Long enough to read the caption at an easy pace, and never a mere glimpse.
double BlackBarText::ReadingTime() const {
  const double letters = static_cast<double>(Obj(kCaption).ShownText().size());
  return std::max(kShortestReading, kReadingStart + letters / kLettersASecond);
}

// A caption too long for one line within the margins is wrapped into lines of about equal
// length, so that no word is left alone on the last one; a little slack keeps word breaks from
// adding a line. A caption that the margins would make three lines may use them up to the field's
// edges to stay on two, which the bar has room for.
double BlackBarText::BalancedWrap(const Object& caption, double widest) {
  const double inner = widest - 2 * kMargin;
  const double full = caption.SetWrap(0).DrawnSize().x;
  if (full <= inner) return inner;
  double lines = std::ceil(full / inner);
  if (lines > kMostLines) lines = std::max(kMostLines, std::ceil(full / widest));
  return std::min(widest, std::ceil(full / lines * kBalanceSlack));
}

// The icon stands just left of the text, and the pair stays centred.
void BlackBarText::PlaceSpeaker() {
  const auto icon = [this](int n) { return Obj("spr_int_blackbartext_character_{}", n); };
  for (int n = 1; n <= kCharacters; ++n) icon(n).SetAlpha(0);

  const std::optional<int> speaker = std::exchange(character_shown, std::nullopt);
  const double icon_width = speaker ? icon(*speaker).DrawnSize().x : 0;
  const Object caption = Obj(kCaption);
  caption.SetWrap(BalancedWrap(caption, kFieldSize.x - icon_width))
      .SetX(std::floor(icon_width / 2));
  if (speaker) icon(*speaker).SetAlpha(1).SetX(-std::floor(caption.DrawnSize().x / 2));
}

void BlackBarText::FadeOut(Callback done) {
  root().SetInput(false);
  impl().Animate(Prop::kAlpha, {{0, kEaseInOut, 1}, {kFadeTime, kEaseInOut, 0}}, std::move(done));
}

}  // namespace wh
