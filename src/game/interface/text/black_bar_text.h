#pragma once

#include <optional>
#include <string>

#include "game/interface/widget.h"

namespace wh {

// The caption strip in which the game speaks to the player, one line at a time.
class BlackBarText : public Widget {
 public:
  explicit BlackBarText(Level& level) : Widget(level, "int_blackbartext") {}

  void Add(double layer) override;

  // A caption that is up fades out first; the latest request wins. A remark goes by itself once
  // it has been up long enough to be read; a line of a conversation stays until it is replaced.
  void Show(const std::string& key, bool remark = false);
  // A line of a conversation that cuts in, as a voice does: it stands at full strength at once,
  // in place of any caption up, and is never seen half faded in.
  void ShowAtOnce(const std::string& key);
  void Hide();
  // Hides the caption only when it is a remark: one that answered what the player did last.
  void HideRemark();
  // Hides the caption only when it is this one, up or coming in.
  void HideIfShowing(const std::string& key);

  // The speaker icon for the next caption that appears, counted from 1.
  std::optional<int> character_shown;

 private:
  void Appear(const std::string& key, bool remark);
  double ReadingTime() const;
  void PlaceSpeaker();
  static double BalancedWrap(const Object& caption, double widest);
  void FadeOut(Callback done);

  bool isalreadyshow_ = false;
  bool is_remark_ = false;  // the caption up, or the one about to replace it
  std::string shown_key_;   // the same caption's key; empty once hidden
};

}  // namespace wh
