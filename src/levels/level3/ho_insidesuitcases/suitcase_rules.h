#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace wh::level3::suitcases {

inline constexpr int kBoxes = 6;
inline constexpr int kPairs = 12;
inline constexpr int kHalvesInBox = 4;

// The pair words, in pair order: a pair's index is its place here, from 1.
inline constexpr std::array<std::string_view, kPairs> kItemNames = {
    "toothbrush", "toy", "nut",    "shoes",      "hairbrush", "preserve",
    "pill",       "pen", "camera", "flashlight", "hairdryer", "book"};

// The halves that each suitcase holds; the twins of a pair always lie in two of them.
inline constexpr std::array<std::array<std::string_view, kHalvesInBox>, kBoxes> kBoxesContent = {{
    {"toothbrush_1", "pill_2", "toy_1", "book_2"},
    {"toothbrush_2", "nut_1", "shoes_1", "hairbrush_1"},
    {"flashlight_2", "preserve_1", "pill_1", "pen_1"},
    {"hairdryer_2", "camera_1", "toy_2", "preserve_2"},
    {"camera_2", "book_1", "hairbrush_2", "pen_2"},
    {"flashlight_1", "shoes_2", "hairdryer_1", "nut_2"},
}};

// The pair of a word, from 1; 0 for a word that is not one.
int FindPairInd(std::string_view word);
// The pair of a half such as "pill_2".
int PairOfHalf(std::string_view half);
// The suitcase, from 1, that holds half 1 or 2 of the pair with this word; 0 for none.
int BoxOf(std::string_view word, int half);

// Twelve flags in pair order. A damaged list counts as nothing found.
using Complete = std::vector<int>;
bool IsPairComplete(const Complete& complete, int pair);
// All four halves are matched. Suitcase 0 counts as empty.
bool CheckBoxForEmpty(int box, const Complete& complete);

// The two suitcases that may be open at once, 0 for an empty slot.
class Slots {
 public:
  // What a click on a suitcase does.
  struct Change {
    std::vector<int> closed;  // in slot order
    int opened = 0;
    bool both_closed = false;  // a third suitcase pushed both others shut
  };

  Change Click(int box);
  bool IsOpen(int box) const { return box != 0 && (open_[0] == box || open_[1] == box); }
  // The suitcase has been emptied and shut: its slot frees.
  void Release(int box);
  const std::array<int, 2>& open() const { return open_; }
  void Clear() { open_ = {0, 0}; }

 private:
  std::array<int, 2> open_{0, 0};
};

// The half that is picked, and what a click on a half does to it.
class Selection {
 public:
  enum class Outcome { kSelected, kMoved, kMatched, kCancelled };

  Outcome Choose(std::string_view word, int half);
  bool empty() const { return word_.empty(); }
  const std::string& word() const { return word_; }
  int half() const { return half_; }
  void Clear() {
    word_.clear();
    half_ = 0;
  }

 private:
  std::string word_;
  int half_ = 0;
};

}  // namespace wh::level3::suitcases
