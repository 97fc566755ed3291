/*
 * Runs the fight against a monster in three stages: a symbol traced in one stroke, a duel of
 * cards, and a second symbol. The state lives in the saved record: the code reads it through
 * rules() and writes a change back with Store before the animations that show it. A game left
 * halfway can therefore be rebuilt by Draw and carried on by Proceed. Opening starts each stage
 * and frees the input that the steps before it have locked. Only the stroke in hand and the flag
 * for a resumed win are kept in memory alone.
 */
#include "levels/level4/mg_banishmonster.h"

#include <memory>
#include <vector>

#include "engine/base/random.h"
#include "engine/input/pointer.h"
#include "game/interface/buttons/info_button.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/port/port.h"
#include "levels/level4/mg_banishmonster/banish_rules.h"
#include "story/tracks.h"

namespace wh::level4 {

using namespace steps;

namespace {

using Rules = BanishRules;

constexpr char kRoom[] = "mg_banishmonster";
constexpr char kLocation[] = "rm_outsidenightmarehouse";
constexpr char kOpenedBy[] = "opn_banishmonster";
constexpr char kDrag[] = "obj_banishmonster_drag";
constexpr char kPlayer[] = "anm_banishmonster_player";
constexpr char kDuelMonster[] = "anm_banishmonster_monster_2_2";
constexpr char kHiddenMonster[] = "anm_banishmonster_monster_2";
constexpr char kCardsMonster[] = "anm_banishmonster_cards_monster";
constexpr char kCardsPlayer[] = "anm_banishmonster_cards_player";
constexpr char kTimer[] = "tmr_banishmonster_timer";
constexpr char kAnimTimer[] = "tmr_banishmonster_anim";
constexpr char kPictures[] = "assets/levels/level4/mg_banishmonster/";

// The pose at which the duel's openings have long ended.
constexpr double kRestFrame = 400;
constexpr double kCardFade = 0.3;
constexpr double kFocusScale = 1.1;
// Growing from 1 to 1.1 thus takes 0.1 * 3 = 0.3 seconds.
constexpr double kFocusTime = 3;  // seconds for a whole unit of scale

// The helpers below build the scene's object names, whose numbers count from 1: Way(1, 4) gives
// obj_banishmonster_way_1_4.
std::string Field(int stage) { return Name("obj_banishmonster_game_{}", stage); }
std::string SymbolStart(int stage) { return Name("anm_banishmonster_game_{}_start", stage); }
std::string Symbol(int stage) { return Name("anm_banishmonster_game_{}", stage); }
std::string SymbolWin(int stage) { return Name("anm_banishmonster_game_{}_win", stage); }
std::string Way(int stage, int n) { return Name("obj_banishmonster_way_{}_{}", stage, n); }
std::string Light(int stage, int n) { return Name("spr_banishmonster_light_{}_{}", stage, n); }
// Not for the duel's figure: Monster(2) gives the name in kHiddenMonster, which Draw keeps out of
// sight. FigureOf makes the distinction.
std::string Monster(int stage) { return Name("anm_banishmonster_monster_{}", stage); }
std::string Slot(int slot) { return Name("obj_banishmonster_player_card_{}", slot); }
std::string Card(int slot) { return Name("spr_banishmonster_player_card_{}", slot); }
std::string TablePlace(int place) { return Name("obj_banishmonster_game_2_card_{}", place); }
std::string Back(int pos) { return Name("spr_banishmonster_monster_card_{}_0", pos); }
std::string Face(int pos) { return Name("spr_banishmonster_monster_card_{}_1", pos); }
// `win` is the outcome of the card named, not of the player. A pair that the player wins shows
// Result(true, pos, false) beside Result(false, pos, true).
std::string Result(bool monster, int pos, bool win) {
  return Name("anm_banishmonster_{}_card_{}_{}", monster ? "monster" : "player", pos,
              win ? "win" : "lose");
}
// The picture follows the card's value, while the object's name follows its slot in the hand.
std::string CardPicture(int slot) {
  return Name("{}player_card_{}", kPictures, Rules::Value(slot));
}
// Positions count from 1 and the array from 0. DrawCards asks only for positions up to kNeedCards.
std::string MonsterPicture(int pos) {
  return Name("{}monster_card_{}", kPictures, Rules::kMonsterCards.at(pos - 1));
}
std::string Sound(std::string_view name) { return Name("aud_mg_beast_{}", name); }
// The figure that stands against the player in a stage; the duel's is a figure of its own.
std::string FigureOf(int stage) { return stage == 2 ? kDuelMonster : Monster(stage); }

// Leaves the clip as it is; a figure that must come back in another pose needs SetClip as well.
void Hidden(const Object& object) { object.Stop().SetFrame(0).SetAlpha(0); }

// Waits for both, which run side by side.
Step Both(Step first, Step second) {
  // The count starts at 2 before either step runs, so a step that ends at once cannot call `next`
  // early: it leaves 1, and the other's end brings 0. Each step must call back exactly once. The
  // counter is made per run, so the same Step can run again.
  return [first, second](Cmn& cmn, Callback next) {
    auto left = std::make_shared<int>(2);
    const Callback one_done = [left, next] {
      if (--*left == 0) next();
    };
    first(cmn, one_done);
    second(cmn, one_done);
  };
}

// The puzzle behind the mini-game. Its handlers are bound by name in Init, and the longer
// sequences are Steps that read the rules when they run, not when they are built.
class BanishGame : public Puzzle {
 public:
  explicit BanishGame(Place& place) : Puzzle(place, "banishmonster") {}

  void Init() override;
  void Reset() override;
  void Skip() override;
  // A record that does not decode into valid rules starts the game afresh; a valid one is kept as
  // it stands.
  void LoadLayout() override {
    if (!Rules::From(record().state)) StartConditions();
  }

 private:
  // Decodes a copy each time, so a change counts only once Store has written it back. An invalid
  // record reads as the default rules.
  Rules rules() const { return Rules::From(record().state).value_or(Rules()); }
  void Store(const Rules& rules) const { record().state = rules.ToLayout(); }
  // The number of the rules that the info button shows.
  void ShowRules(int number) const { record().stage = Stage{number, 0}; }
  void StartConditions() const {
    record().skip = false;
    Store(Rules());
    ShowRules(1);
  }

  bool IsSolved() const override { return rules().IsSolved(); }
  void Draw() override;
  void Proceed() override;
  Steps Finale() override;
  // The first visit's remark.
  void Begun() override {
    if (cmn_.IsReplay() || cmn_.IsEventDone(kOpenedBy)) return;
    cmn_.Run(Remark("banishmonster_open"), MarkAndFire(kOpenedBy));
  }
  // A replay begins with no stroke in hand and no win waiting to be resumed, else Finale would put
  // the last symbol's win in front of its own.
  void PrepareReplay() override {
    ForgetStroke();
    resumed_win_ = false;
  }

  void ForgetStroke();
  void DrawCards() const;
  Step Opening();
  // The symbol stages.
  void SymbolMDown();
  void PointMDown(int n);
  void PointMEnterDrag(int n);
  void DropDrag();
  void BackMEnterDrag();
  void Traced();
  Steps SymbolWon(int stage) const;
  Step FirstFight();
  // The duel.
  void FocusCard(int slot, bool on) const;
  void ChooseCard(int slot);
  void CheckCards();
  Step Judge(int pair);
  Step DuelWon();
  Step ResetDuel();

  // The following steps wait for the timer, as its end is what calls `next`.
  Step Timer(const char* timer, double seconds) const {
    return [this, timer, seconds](Cmn&, Callback next) { Obj(timer).StartTimer(seconds, next); };
  }
  void ShowInfoChange() const {
    if (auto* info = level_.Find<InfoButton>()) info->AnimChangeInfo();
  }
  // `start` is set when a stage's opening begins, not when it ends, so during the opening it is
  // the lock that holds the player back.
  bool Playing(int stage) const {
    const Rules now = rules();
    return !IsSettled() && now.stage == stage && now.start;
  }

  // Indexed by stage, with entry 0 unused; point n of a stage is at n - 1. ForgetStroke gives the
  // vectors their sizes.
  std::vector<bool> light_[Rules::kStages + 1];
  // True from the press on a symbol until the stroke is dropped or completes the symbol.
  bool is_on_symbol_ = false;
  // The stroke ran off the symbol rather than being let go: its failure says which.
  bool strayed_ = false;
  // A layout saved while the last symbol's win ran: the entry plays that win again.
  bool resumed_win_ = false;
};

// ForgetStroke comes first because PointMEnterDrag indexes light_, which is empty until then.
void BanishGame::Init() {
  ForgetStroke();
  Bind("SymbolMDown", [this] { SymbolMDown(); });
  Bind("PointMDown", [this](int n) { PointMDown(n); });
  Bind("PointMEnterDrag", [this](int n) { PointMEnterDrag(n); });
  Bind("DropDrag", [this] { DropDrag(); });
  Bind("BackMEnterDrag", [this] { BackMEnterDrag(); });
  // `inout` is 0 when the focus goes and anything else when it comes.
  Bind("FocusCard", [this](int slot, int inout) { FocusCard(slot, inout != 0); });
  Bind("ChooseCard", [this](int slot) { ChooseCard(slot); });

  place_.Event(kOpenedBy);
  win()
      .End(Delete(Field(1), Field(2), Field(3)))
      .PhaseIn(kLocation, "loc", Delete("gmg_outsidenightmarehouse_banishmonster"),
               Reveal("grm_outsidenightmarehouse_oldbridge"),
               [](Cmn& cmn) {
                 cmn.level.port.GrmEventLightOn("grm_outsidenightmarehouse_oldbridge_focus");
               })
      .Then(GotoRoom("rm_oldbridge"));
}

// Clears the bookkeeping only. The points' lights and input are objects of the scene, which Draw
// and DropDrag set themselves.
void BanishGame::ForgetStroke() {
  is_on_symbol_ = false;
  strayed_ = false;
  for (int stage = 1; stage <= Rules::kStages; ++stage) {
    light_[stage].assign(Rules::Points(stage), false);
  }
}

// Rebuilds the scene from the record: both symbols, the duel's results and all fields are hidden
// first, then what belongs to the present stage is shown. `now` is a copy, so the stage set back
// for a resumed win is never stored and the record stays solved.
void BanishGame::Draw() {
  Rules now = rules();
  resumed_win_ = now.IsSolved();
  // The last symbol's win was cut short: it shows again and plays out once the game has come in.
  if (resumed_win_) now.stage = Rules::kStages;
  // The stage's opening frees the input, and a resumed win does at its end.
  if (!now.start || resumed_win_) cmn_.Run(Lock());
  ForgetStroke();
  for (int stage : {1, 3}) {
    for (int n = 1; n <= Rules::Points(stage); ++n) {
      Obj(Way(stage, n)).SetInput(true);
      Obj(Light(stage, n)).StopAnimations().SetAlpha(0);
    }
    Hidden(Obj(SymbolStart(stage)));
    Hidden(Obj(Symbol(stage)));
    Hidden(Obj(SymbolWin(stage)));
  }
  for (int pos = 1; pos <= Rules::kPlaces; ++pos) {
    for (bool monster : {true, false}) {
      for (bool won : {true, false}) Hidden(Obj(Result(monster, pos, won)));
    }
  }
  for (int stage = 1; stage <= Rules::kStages; ++stage) {
    Obj(Field(stage)).StopAnimations().SetAlpha(0).SetInput(false);
    if (stage != 2) Hidden(Obj(Monster(stage)));
  }
  // Each figure rests in its waiting pose, whatever a fight or an earlier replay left.
  Hidden(Obj(kHiddenMonster));
  // The clips are set after the figures are hidden, since Hidden rewinds a figure but does not
  // change its clip.
  Obj(Monster(1)).SetClip("func_beast_stand");
  Obj(kDuelMonster).SetClip("func_beast_attack_waiting_1");
  Obj(Monster(3)).SetClip("func_beast_small_wait");
  Obj(kPlayer).SetClip("func_player_hands");
  if (now.stage == 2) {
    Obj(kDuelMonster).SetAlpha(1).SetPlaying(true);
  } else {
    Hidden(Obj(kDuelMonster));
    Obj(Monster(now.stage)).SetAlpha(1).SetPlaying(true);
  }
  Obj(kPlayer).SetAlpha(1).SetPlaying(true);

  // A stage not yet opened keeps its field invisible and without input; Opening brings it in.
  if (now.start || resumed_win_) {
    Obj(Field(now.stage)).SetAlpha(1).SetInput(!resumed_win_);
    if (now.stage == 2) {
      // A duel already dealt shows the deal's final pose instead of playing it again.
      for (const char* deal : {kCardsMonster, kCardsPlayer}) {
        Obj(deal).SetAlpha(1).SetFrame(kRestFrame);
      }
    } else {
      Obj(Symbol(now.stage)).SetAlpha(1).SetFrame(0).SetPlaying(true);
    }
  }
  // The whole hand goes to its slots first, and the laid cards are then moved to the table; the
  // other way round, DrawCards would take them back. With cards 2 and 1 laid in that order, card 2
  // goes to place 1 and card 1 to place 2, and the loop ends at the first 0.
  DrawCards();
  for (int place = 1; place <= Rules::kNeedCards && now.cards[place - 1] != 0; ++place) {
    Obj(Card(now.cards[place - 1])).AttachTo(TablePlace(place));
  }
}

// Puts the duel back to its dealt look: the hand in its slots, the monster's cards face down.
// Places beyond kNeedCards stay invisible. Both Draw and ResetDuel rely on it to undo what the
// animations left.
void BanishGame::DrawCards() const {
  for (int slot = 1; slot <= Rules::kHand; ++slot) {
    Obj(Card(slot))
        .StopAnimations()
        .AttachTo(Slot(slot))
        .SetScale(1)
        .SetAlpha(1)
        .SetInput(true)
        .SetPicture(CardPicture(slot));
  }
  for (int pos = 1; pos <= Rules::kPlaces; ++pos) {
    const bool dealt = pos <= Rules::kNeedCards;
    Obj(Face(pos)).StopAnimations().SetPicture(dealt ? MonsterPicture(pos) : "").SetAlpha(0);
    Obj(Back(pos)).StopAnimations().SetScale(1).SetAlpha(dealt ? 1 : 0);
  }
}

// Carries on from where the record stands. An unopened stage gets its opening; a duel goes through
// CheckCards, so a full table that was left unjudged is judged now, from the first pair; an open
// symbol only needs the input back.
void BanishGame::Proceed() {
  const Rules now = rules();
  if (!now.start) return cmn_.Run(Opening());
  if (now.stage == 2) return CheckCards();
  cmn_.Run(Unlock());
}

// Opens whichever stage the record holds when the step runs, so a caller must store the new stage
// before this step is reached. It does nothing once the game is settled or solved.
Step BanishGame::Opening() {
  return [this](Cmn& cmn) {
    Rules now = rules();
    if (IsSettled() || now.IsSolved()) return;
    // Stored before the animation plays: a player who leaves during it comes back to an open field
    // rather than to the opening again.
    now.start = true;
    Store(now);
    const int stage = now.stage;
    // The stage may have moved on meanwhile; then its field stays as that left it.
    const auto open_field = [this, stage] {
      if (IsSettled() || rules().stage != stage) return;
      Obj(Field(stage)).SetAlpha(1).SetInput(true);
      cmn_.Run(Unlock());
    };
    if (stage == 2) {
      // The monster's cards are dealt first. The player's deal is rewound and hidden until then,
      // because a repeated duel finds it at its end.
      cmn.Run(
          Lock(), Sfx(Sound("appear_2_part")), Show(kCardsMonster),
          [this] {
            Obj(Field(2)).SetAlpha(1);
            Hidden(Obj(kCardsPlayer));
          },
          Play(kCardsMonster, "func_deal_monster"), Show(kCardsPlayer),
          Play(kCardsPlayer, "func_deal_player"), open_field);
      return;
    }
    cmn.Run(
        Lock(), Show(SymbolStart(stage)), [this, stage] { Obj(Field(stage)).SetAlpha(1); },
        Play(SymbolStart(stage), Name("func_mg_{}_start", stage)),
        [this, stage] {
          // The opening clip gives way to the symbol that stays on the field while the player
          // traces it.
          Hidden(Obj(SymbolStart(stage)));
          Obj(Symbol(stage)).SetAlpha(1).SetFrame(0).Play();
        },
        open_field);
  };
}

// The symbol stages.

void BanishGame::SymbolMDown() {
  // A press starts a stroke only in an opened symbol stage. It also clears strayed_, which a
  // stroke without a lit point may have left set.
  const int stage = rules().stage;
  if ((stage != 1 && stage != 3) || !Playing(stage)) return;
  is_on_symbol_ = true;
  strayed_ = false;
  engine().pointer().StartDrag(kDrag);
}

// A press right on a point starts the stroke and lights that point. The order matters, since
// PointMEnterDrag ignores points while no stroke is on.
void BanishGame::PointMDown(int n) {
  SymbolMDown();
  PointMEnterDrag(n);
}

// Lights a point of the stroke. The points may come in any sequence, because only the number of
// lit ones is compared; a point already lit is not counted twice. The range check keeps n - 1
// inside light_.
void BanishGame::PointMEnterDrag(int n) {
  const int stage = rules().stage;
  if (!is_on_symbol_ || (stage != 1 && stage != 3) || n < 1 || n > Rules::Points(stage)) return;
  std::vector<bool>& lit = light_[stage];
  if (lit[n - 1]) return;
  lit[n - 1] = true;
  Obj(Way(stage, n)).SetInput(false);
  Obj(Light(stage, n)).Animate(Prop::kAlpha, Over(0.2, 0, 1));
  const int count = static_cast<int>(std::count(lit.begin(), lit.end(), true));
  if (Rules::Traced(stage, count)) Traced();
  cmn_.Run(Sfx(Sound(Name("move_{}", random().Between(1, 6)))));
}

void BanishGame::DropDrag() {
  // The flag is cleared as it is read, so a second drop, or the one that follows a completed
  // symbol, ends here.
  if (!std::exchange(is_on_symbol_, false)) return;
  const int stage = rules().stage;
  if (stage != 1 && stage != 3) return;
  bool any = false;
  for (int n = 1; n <= Rules::Points(stage); ++n) {
    if (!light_[stage][n - 1]) continue;
    any = true;
    light_[stage][n - 1] = false;
    Obj(Way(stage, n)).SetInput(true);
    Obj(Light(stage, n)).Animate(Prop::kAlpha, Over(0.2, 1, 0));
  }
  // A press that lit no point is not a failed stroke and passes without sound, remark or lock.
  if (!any) return;
  level_.cursors.ShowCursor(CURSOR_DEFAULT);
  // Points that only go out would leave the player to guess why; the line says how it broke.
  const char* remark =
      std::exchange(strayed_, false) ? "banishmonster_strayed" : "banishmonster_lifted";
  cmn_.Run(Lock(), Sfx(Sound("wrong_1_part")), Remark(remark), Timer(kTimer, 0.3), Unlock());
}

void BanishGame::BackMEnterDrag() {
  if (!is_on_symbol_) return;
  // Must be set before the drag is stopped, because DropDrag picks its remark by it.
  strayed_ = true;
  level_.cursors.ShowCursor(CURSOR_DEFAULT);
  // The drop that the stop delivers fails the stroke.
  engine().pointer().StopDrag();
}

// Ends a symbol stage, for a finished stroke as well as for Skip. Stage 1 becomes 2 and leads
// through the first fight into the duel; stage 3 becomes 4, past the last stage, and leads to the
// check of the win. The new stage is stored at once, so leaving during the animations does not
// lose the traced symbol.
void BanishGame::Traced() {
  Rules now = rules();
  const int stage = now.stage;
  now.stage = stage + 1;
  now.start = false;
  Store(now);
  ShowRules(2);
  // Cleared before the drag is stopped: otherwise DropDrag would take the completed stroke for a
  // broken one and put its lights out.
  is_on_symbol_ = false;
  engine().pointer().StopDrag();
  Steps steps = SymbolWon(stage);
  // A broken stroke's line is no longer true once the symbol is traced.
  steps.insert(steps.begin(), {Lock(), HideRemark()});
  if (stage == 1) {
    steps.push_back(FirstFight());
  } else {
    steps.push_back(CheckWin());
  }
  cmn_.Run(steps);
}

// Serves a symbol just traced and the win that Finale resumes. The field must be fully visible
// beforehand, since its fade starts from 1.
Steps BanishGame::SymbolWon(int stage) const {
  return InOrder(Sfx(Sound("win_1_part")), Disable(Field(stage)), Show(SymbolWin(stage)),
                 Play(SymbolWin(stage), Name("func_mg_{}_win", stage)),
                 Fade(Field(stage), 1, 0, 0.3));
}

// Leads from the first symbol to the duel. Traced has already stored stage 2, so the Opening at
// the end deals the cards and unlocks the input.
Step BanishGame::FirstFight() {
  const std::string monster = Monster(1);
  return InOrder(
      Sfx(Sound("hit_1_part")),
      Both(Play(monster, "func_beast_evade"), Play(kPlayer, "func_player_attack")),
      Start(kPlayer, "func_player_hands"), Play(monster, "func_beast_prepea_attack_1"),
      [this, monster] {
        Obj(Field(1)).SetInput(false);
        // The first figure is put back in its waiting pose while hidden, and the duel's own figure
        // takes its place.
        Hidden(Obj(monster));
        Obj(monster).SetClip("func_beast_stand");
        Obj(kDuelMonster).SetAlpha(1).SetPlaying(true);
        ShowInfoChange();
      },
      Opening());
}

Steps BanishGame::Finale() {
  const std::string monster = Monster(3);
  Steps steps;
  // The flag is read and cleared in one go, so the symbol's win is put in front only for the entry
  // that found the game already solved.
  if (std::exchange(resumed_win_, false)) {
    steps.push_back(Timer(kAnimTimer, 0.5));
    for (Step& step : SymbolWon(3)) steps.push_back(std::move(step));
  }
  steps.push_back(Sfx(Sound("2_part_win")));
  steps.push_back(
      Both(Play(monster, "func_beast_small_go_away"), Play(kPlayer, "func_player_attack_2")));
  return steps;
}

// The duel.

void BanishGame::FocusCard(int slot, bool on) const {
  // Only the focus coming is refused for a laid card. Its going still passes, so a card that was
  // enlarged when clicked shrinks back to 1.
  if (slot < 1 || slot > Rules::kHand) return;
  // A laid card takes no more clicks, so it does not invite them.
  if (on && rules().IsLaid(slot)) return;
  const Object card = Obj(Card(slot));
  const double s = card.scale().x;
  const double to = on ? kFocusScale : 1;
  level_.cursors.ShowCursor(on ? CURSOR_HAND : CURSOR_DEFAULT);
  // The time follows the distance left, from the present scale: a card caught at 1.05 on its way
  // up returns to 1 in 0.05 * 3 = 0.15 seconds.
  card.Animate(Prop::kScale, {{0, kEaseOut, s}, {std::abs(to - s) * kFocusTime, kEaseOut, to}});
}

void BanishGame::ChooseCard(int slot) {
  Rules now = rules();
  if (!Playing(2) || slot < 1 || slot > Rules::kHand || now.IsLaid(slot)) return;
  const int place = now.NextPlace();
  if (place == 0) return;
  // The table holds the card's slot in the hand, not its value. It is stored before the card
  // moves, so that CheckCards counts it and Draw can put it on the table after an interruption.
  now.cards[place - 1] = slot;
  Store(now);
  const std::string card = Card(slot);
  // The card changes its parent while invisible, between the two fades. The lock taken here lasts
  // until CheckCards either unlocks or goes on to judge.
  cmn_.Run(
      Lock(), Sfx(Sound("2_part_click")), Fade(card, 1, 0, kCardFade),
      [this, card, place] { Obj(card).AttachTo(TablePlace(place)); }, Fade(card, 0, 1, kCardFade),
      [this] { CheckCards(); });
}

void BanishGame::CheckCards() {
  if (rules().Laid() < Rules::kNeedCards) return cmn_.Run(Unlock());
  cmn_.Run(Lock(), Judge(1));
}

// Judges one pair and chains the next: the first lost pair ends the round in ResetDuel without
// looking at the later ones, and DuelWon follows only when pair kNeedCards is won too. The next
// Judge is built while this one runs, so the chain grows pair by pair.
Step BanishGame::Judge(int pair) {
  return [this, pair](Cmn& cmn) {
    const bool won = rules().WinsPair(pair);
    const std::string monster = Result(true, pair, !won);
    const std::string player = Result(false, pair, won);
    Steps steps = {Sfx(Sound(won ? "2_part_we_hit" : "2_part_hit_us")), Show(monster, player),
                   Both(Play(monster, won ? "func_lose" : "func_win"),
                        Play(player, won ? "func_win" : "func_lose"))};
    if (!won) {
      steps.push_back(Timer(kTimer, 1));
      steps.push_back(ResetDuel());
    } else if (pair == Rules::kNeedCards) {
      steps.push_back(DuelWon());
    } else {
      steps.push_back(Timer(kTimer, 0.15));
      steps.push_back(Judge(pair + 1));
    }
    cmn.Run(steps);
  };
}

Step BanishGame::DuelWon() {
  return [this](Cmn& cmn) {
    // Stored before the long animation, with the stage unopened: a player who leaves during it
    // returns to the opening of the second symbol, not to the duel.
    Store({.start = false, .stage = 3});
    ShowRules(1);
    Steps steps = {Lock()};
    for (int pos = 1; pos <= Rules::kNeedCards; ++pos) {
      steps.push_back(Meanwhile(Fade(Result(true, pos, false), 1, 0, 0.3)));
    }
    // As long as the fades started just above, which do not hold up the steps themselves.
    steps.push_back(Timer(kTimer, 0.3));
    for (int pos = 1; pos <= Rules::kNeedCards; ++pos) {
      // Turns the cards over all at once: the back narrows to nothing in 0.3 seconds, while the
      // face stays at width 0 until 0.2 and is full at 0.5. The pause of 2 seconds that follows
      // leaves about 1.5 to look at the faces.
      steps.push_back(Meanwhile(Animate(Back(pos), Prop::kScaleX, Over(0.3, 1, 0))));
      steps.push_back(Show(Face(pos)));
      steps.push_back(Meanwhile(Animate(Face(pos), Prop::kScaleX,
                                        {{0, kLinear, 0}, {0.2, kLinear, 0}, {0.5, kLinear, 1}})));
    }
    steps.push_back(Timer(kTimer, 2));
    steps.push_back(Fade(Field(2), 1, 0, 0.5));
    // The turned cards are set back only after the field has faded out, so the change is not seen.
    steps.push_back([this] {
      for (int pos = 1; pos <= Rules::kPlaces; ++pos) {
        Obj(Back(pos)).StopAnimations().SetAlpha(1).SetScale(1);
        Obj(Face(pos)).StopAnimations().SetAlpha(0).SetScale({0, 1});
      }
    });
    steps.push_back(
        Both(Play(kDuelMonster, "func_beast_attack_2"), Play(kPlayer, "func_player_protect_2")));
    steps.push_back(Both(Play(kDuelMonster, "func_beast_lost_axe"),
                         Play(kPlayer, "func_player_push_monster_2")));
    // Swaps the duel's figure for the last stage's and returns it to its waiting pose; the Opening
    // that follows brings in the second symbol.
    steps.push_back([this] {
      Obj(Field(2)).SetInput(false);
      Hidden(Obj(kDuelMonster));
      Obj(kDuelMonster).SetClip("func_beast_attack_waiting_1");
      Obj(Monster(3)).SetAlpha(1).SetPlaying(true);
      Obj(kPlayer).SetAlpha(1).PlayClip("func_player_hands");
      ShowInfoChange();
    });
    steps.push_back(Opening());
    cmn.Run(steps);
  };
}

// Takes the laid cards back and deals again, after a lost pair or at the player's reset. Without a
// first card on the table there is nothing to take back, and the step does nothing.
Step BanishGame::ResetDuel() {
  return [this](Cmn& cmn) {
    Rules now = rules();
    if (IsSettled() || now.stage != 2 || now.cards[0] == 0) return;
    now.cards = {};
    // Should the player leave during the fade, Proceed finds the duel unopened and deals it again.
    now.start = false;
    Store(now);
    // Locked until the new deal is down: a card clicked in the fade would be laid and drawn back.
    cmn.Run(
        Lock(), Fade(Field(2), 1, 0, 0.5),
        [this] {
          // Runs between the fade and the new deal, so the cards return to the hand and the
          // results vanish out of sight.
          DrawCards();
          for (int pos = 1; pos <= Rules::kPlaces; ++pos) {
            for (bool monster : {true, false}) {
              for (bool won : {true, false}) Hidden(Obj(Result(monster, pos, won)));
            }
          }
        },
        Opening());
  };
}

// Has an effect only in the duel with a card laid; ResetDuel's own check turns it away in the
// symbol stages.
void BanishGame::Reset() { cmn_.Run(ResetDuel()); }

// Jumps to the last symbol and has Traced complete it, so a skipped game ends through the same
// steps as a played one. From stage 1 or 2 the figure and the field are first exchanged for those
// of stage 3; in stage 3 they are already there.
void BanishGame::Skip() {
  const Rules before = rules();
  if (IsSettled() || before.IsSolved()) return;
  record().skip = true;
  Store(Rules::Skipped());
  ShowRules(1);
  Steps steps = {Lock()};
  if (before.stage != 3) {
    const std::string monster = FigureOf(before.stage);
    steps.push_back(Meanwhile(Fade(monster, 1, 0, 0.5)));
    steps.push_back([this] { Obj(Monster(3)).SetPlaying(true); });
    steps.push_back(Meanwhile(Fade(Monster(3), 0, 1, 0.5)));
    steps.push_back(Disable(Field(before.stage)));
    steps.push_back(Meanwhile(Fade(Field(before.stage), 1, 0, 0.3)));
    steps.push_back([this] { Obj(Symbol(3)).SetAlpha(1).SetFrame(0).Play(); });
    // The new field waits for 0.3 seconds, while the old one fades, and is full at 0.6.
    steps.push_back(
        Animate(Field(3), Prop::kAlpha, {{0, kLinear, 0}, {0.3, kLinear, 0}, {0.6, kLinear, 1}}));
  }
  // Wrapped in a step so that it runs after the exchange; called directly, it would complete the
  // symbol while the list is still being built.
  steps.push_back([this] { Traced(); });
  cmn_.Run(steps);
}

}  // namespace

// BanishGame is in the unnamed namespace and cannot be named elsewhere, so the mini-game receives
// it through Make<BanishGame>.
BanishMonster::BanishMonster(Level& level)
    : MiniGame(level, {.chapter = "level4",
                       .name = kRoom,
                       .location = kLocation,
                       .make_puzzle = Make<BanishGame>,
                       .takes_drags = true,
                       .music = "assets/levels/common/audio/aud_battle_mus",
                       .snapshot = false}) {}

}  // namespace wh::level4
