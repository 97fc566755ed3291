/*
 * Turns the battle's state into a saved layout and back, and answers what the game asks about
 * symbols and cards. `From` is the gate: it refuses a layout with missing fields, numbers out of
 * range or cards out of order, so a state it returns has its cards packed from the first place.
 */
#include "levels/level4/mg_banishmonster/banish_rules.h"

#include <algorithm>

namespace wh::level4 {
namespace {

constexpr char kStart[] = "start";
constexpr char kStage[] = "stage";
constexpr char kCards[] = "cards";
constexpr char kCardsStageField[] = "cards_stage";

}  // namespace

std::optional<BanishRules> BanishRules::From(const Layout& layout) {
  const Layout::Named* table = layout.named();
  if (!table || table->size() != 4) return std::nullopt;
  const auto field = [table](const char* name) -> const Layout* {
    const auto found = table->find(name);
    return found == table->end() ? nullptr : &found->second;
  };
  const Layout* start = field(kStart);
  const Layout* stage = field(kStage);
  const Layout* cards = field(kCards);
  const Layout* cards_stage = field(kCardsStageField);
  if (!start || !stage || !cards || !cards_stage) return std::nullopt;
  const auto started = start->flag();
  const auto number = stage->number();
  const auto slots = cards->Numbers(kPlaces, 0, kHand);
  // The stage may be one past the last, since 4 is how a won battle is saved.
  if (!started || !number || *number < 1 || *number > kStages + 1 || !slots ||
      cards_stage->number() != kCardsStage) {
    return std::nullopt;
  }
  BanishRules rules;
  rules.start = *started;
  rules.stage = *number;
  std::copy(slots->begin(), slots->end(), rules.cards.begin());
  // Cards lie only in the duel, from the first place on, each card once, on the three places.
  const int laid = rules.Laid();
  for (int place = 1; place <= kPlaces; ++place) {
    const int slot = rules.cards[place - 1];
    // Gaps are refused: slots 3, 0, 5, 0, 0 count two cards laid, yet place 2 is empty.
    if ((slot != 0) != (place <= laid)) return std::nullopt;
    if (slot != 0 && std::count(rules.cards.begin(), rules.cards.end(), slot) > 1) {
      return std::nullopt;
    }
  }
  if (laid > kNeedCards || (laid > 0 && rules.stage != kCardsStage)) return std::nullopt;
  return rules;
}

Layout BanishRules::ToLayout() const {
  return Layout::Named{{kStart, start},
                       {kStage, stage},
                       {kCards, std::vector<int>(cards.begin(), cards.end())},
                       {kCardsStageField, kCardsStage}};
}

int BanishRules::Points(int stage) {
  switch (stage) {
    case 1: return 33;
    case 3: return 37;
    default: return 0;
  }
}

bool BanishRules::Traced(int stage, int lit) {
  const int points = Points(stage);
  // Dark points are weighed as a fraction: of 33 points 2.475 may stay dark, so 31 lit suffice,
  // and of 37 it takes 35.
  return points > 0 && points - lit <= kDarkShare * points;
}

int BanishRules::Laid() const {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(), [](int s) { return s != 0; }));
}

bool BanishRules::IsLaid(int slot) const {
  return std::find(cards.begin(), cards.end(), slot) != cards.end();
}

int BanishRules::NextPlace() const {
  const auto empty = std::find(cards.begin(), cards.end(), 0);
  const int place = static_cast<int>(empty - cards.begin()) + 1;
  // With three cards laid the first empty place is 4, beyond the duel, so the answer is 0.
  return empty == cards.end() || place > kNeedCards ? 0 : place;
}

bool BanishRules::WinsPair(int pair) const {
  const int slot = cards.at(pair - 1);
  // Place 2 faces a 10, which only the 11 in slot 7 beats.
  return slot != 0 && Value(slot) > kMonsterCards.at(pair - 1);
}

}  // namespace wh::level4
