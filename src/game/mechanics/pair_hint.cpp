/*
 * Chooses what the hint points at among the pairs of a hidden-object scene. FindPairHint first
 * looks for the partner of a half already picked. Otherwise it goes by whether the scene hides its
 * objects: if not, it takes a pair whose halves both take input, starting from a random one; if
 * so, it may try the halves that lie open before it falls back to the holders. An empty list means
 * that nothing was found.
 */
#include "game/mechanics/pair_hint.h"

#include <algorithm>
#include <string_view>

#include "engine/base/random.h"
#include "game/mechanics/ho_scene.h"

namespace wh {
namespace {

using Pairs = std::vector<HoScene::Pair>;
using Halves = std::vector<HoScene::PairHalf>;
using Targets = std::vector<HintTarget>;

HintTarget Companion(std::string place) {
  return {std::move(place), {.second = true, .silent = true}};
}

// Two halves differ only in their three-letter kind and their last character.
bool ArePartners(std::string_view a, std::string_view b) {
  // "obj_cup1" and "spr_cup2" both give "_cup" and so match. Names under four characters are
  // compared whole, which also keeps size() - 4 from wrapping around.
  const auto key = [](std::string_view name) {
    return name.size() < 4 ? name : name.substr(3, name.size() - 4);
  };
  return a != b && key(a) == key(b);
}

Halves::const_iterator FindPartner(const Halves& halves, const std::string& object) {
  return std::ranges::find_if(halves,
                              [&](const auto& half) { return ArePartners(object, half.object); });
}

Halves AllHalves(const Pairs& pairs) {
  Halves halves;
  for (const auto& pair : pairs) halves.insert(halves.end(), pair.begin(), pair.end());
  return halves;
}

// The other half of the first pair that holds `object`, or what hides that half.
Targets PartnerOf(const Pairs& pairs, Scene& scene, const std::string& object) {
  for (const auto& [first, second] : pairs) {
    if (first.object != object && second.object != object) continue;
    const HoScene::PairHalf& other = first.object == object ? second : first;
    // The holder is the target only while its object takes no input. Once uncovered, the object
    // itself is.
    const bool is_hidden = !other.holder.empty() && !scene[other.object].TakesInput();
    return {{is_hidden ? other.holder : other.object}};
  }
  return {};
}

Targets AnyPlainPair(const Pairs& pairs, Scene& scene, Random& random) {
  // Starts anywhere and goes round once: with 3 pairs and a start of 2, the order is 2, 0, 1. A
  // usable pair is therefore found whatever number is drawn. The list must not be empty, or the
  // range would end at -1.
  const size_t start = random.Between(0, static_cast<int>(pairs.size()) - 1);
  for (size_t step = 0; step < pairs.size(); ++step) {
    const auto& [first, second] = pairs[(start + step) % pairs.size()];
    if (!scene[first.object].TakesInput() || !scene[second.object].TakesInput()) continue;
    if (first.object == second.object) return {{first.object}};
    return {{first.object}, Companion(second.object)};
  }
  return {};
}

// Two halves that both lie open, else one that does and what hides its partner.
Targets AnyUncoveredPair(const Pairs& pairs, Scene& scene) {
  Halves open = AllHalves(pairs);
  std::erase_if(open, [&](const auto& half) { return !scene[half.object].TakesInput(); });
  if (open.empty()) return {};

  for (const auto& half : open) {
    // The search covers the half itself too, but ArePartners turns down equal names.
    const auto partner = FindPartner(open, half.object);
    if (partner != open.end()) return {{half.object}, Companion(partner->object)};
  }
  // The open half comes from these same pairs, so PartnerOf always finds its pair here. The half
  // is then put in front of that result.
  Targets targets = PartnerOf(pairs, scene, open.front().object);
  targets.insert(targets.begin(), {open.front().object, {.second = true}});
  return targets;
}

Targets HoldersOfFirstPair(const Pairs& pairs, Scene& scene) {
  const Halves halves = AllHalves(pairs);
  // Being covered does not matter here: the object only has to exist in the scene. Its partner is
  // then sought by name among all halves, and without one the first holder stands alone.
  const auto first =
      std::ranges::find_if(halves, [&](const auto& half) { return scene[half.object].Exists(); });
  if (first == halves.end()) return {};
  const auto partner = FindPartner(halves, first->object);
  if (partner == halves.end()) return {{first->holder}};
  return {{first->holder}, Companion(partner->holder)};
}

}  // namespace

Targets FindPairHint(const HoScene& ho, Scene& scene, Random& random) {
  const Pairs& pairs = ho.double_hint;
  if (pairs.empty()) return {};
  if (ho.changed_name && !ho.changed_name->front().empty()) {
    return PartnerOf(pairs, scene, ho.changed_name->front());
  }
  // The first half of the first pair decides for the whole list whether objects are hidden.
  if (pairs.front().front().holder.empty()) return AnyPlainPair(pairs, scene, random);

  const Targets uncovered = ho.changed_name ? AnyUncoveredPair(pairs, scene) : Targets{};
  return uncovered.empty() ? HoldersOfFirstPair(pairs, scene) : uncovered;
}

}  // namespace wh
