/*
 * Runs a puzzle in two stages, first pairs of symbols to turn up, then eyes to click through their
 * colours. Clicks come in through the bound functions, change a copy of the rules and hand it to
 * Move with the steps that show the change, while Draw sets the whole picture from the rules at
 * once. The one symbol lying open is kept outside the rules in chosen_, so drawing, reset and skip
 * each have to take it into account.
 */
#include "levels/level1/rm_monsterhouse/house_doors.h"

#include <cmath>

#include "game/mechanics/cursor_kinds.h"

namespace wh::level1 {

using namespace steps;

namespace {

constexpr char kPairsGroup[] = "obj_housedoors_game_pairs";
constexpr char kEyesGroup[] = "obj_housedoors_game_eyes";
constexpr char kMirror[] = "anm_housedoors_mirror";
constexpr char kSecondMirror[] = "anm_housedoors_mirror_2";
constexpr const char* kEyePictures[] = {"blue_eye", "green_eye", "yellow_eye"};

constexpr double kFlipTime = 0.4;
constexpr double kMismatchTime = 0.8;
constexpr double kLightTime = 0.3;
constexpr double kDarkenTime = 0.2;
constexpr double kBlinkTime = 0.4;
constexpr double kWinPause = 0.6;
constexpr double kHoverScale = 1.1;
constexpr double kHoverSecondsPerScale = 3;

Step Sound(std::string_view name) { return Sfx(Name("aud_zz_housedoors_{}", name)); }

std::string Eye(int eye) { return Name("anm_housedoors_eye_{}", eye); }

// Colours count from 1 and the array from 0, so colour 3 gives yellow_eye. A colour of 0 would
// read before the array.
std::string EyePicture(int colour) {
  return Name("assets/levels/level1/rm_monsterhouse/zz_housedoors/{}", kEyePictures[colour - 1]);
}

std::string MirrorIdle(bool second_stage) {
  return second_stage ? "func_anm_monster_2" : "func_anm_monster_1";
}

// Does not wait.
Step CrossFadeToStage(bool second) {
  // The second mirror only covers the change: it fades in with the new idle clip over the fading
  // first one, then hides as the first is shown again with the same clip. Afterwards kMirror is
  // once more the one that the other steps play on.
  return InOrder(Rewind(kSecondMirror, MirrorIdle(second)),
                 Meanwhile(Fade(kEyesGroup, !second, second, kFlipTime)),
                 Meanwhile(FadeOut(kMirror, kFlipTime)),
                 Meanwhile(FadeIn(kSecondMirror, kFlipTime), Hide(kSecondMirror), Show(kMirror),
                           Start(kMirror, MirrorIdle(second))));
}

}  // namespace

// The scene passes plain numbers, which are packed into a Symbol here.
void HouseDoors::Init() {
  Bind("FocusSymbol", [this](int pair, int number, bool on) { FocusSymbol({pair, number}, on); });
  Bind("ChooseSymbol", [this](int pair, int number) { ChooseSymbol({pair, number}); });
  Bind("ClickEye", [this](int eye) { ClickEye(eye); });
}

std::vector<HouseDoors::Symbol> HouseDoors::Symbols() {
  std::vector<Symbol> symbols;
  for (int pair = 1; pair <= HouseDoorsRules::kPairs; ++pair) {
    symbols.insert(symbols.end(), {{pair, 1}, {pair, 2}});
  }
  return symbols;
}

// Does not wait.
Step HouseDoors::Flip(Symbol symbol, bool open) {
  // The side being turned away narrows to 0.3 by 0.18 seconds, and the other appears at half width
  // at 0.21, so they change places at the narrowest point. The hidden side ends at full width
  // again, ready for the next turn. kFlipTime must stay above 0.21 to keep the keys in order.
  const auto keys = [](double start, double narrowest, double turned, double end) -> Keys {
    return {{0, kLinear, start},
            {0.18, kLinear, narrowest},
            {0.21, kLinear, turned},
            {kFlipTime, kLinear, end}};
  };
  return [=](Cmn& cmn) {
    cmn.Obj(symbol.Side(!open))
        .Animate(Prop::kAlpha, keys(1, 1, 0.84, 0))
        .Animate(Prop::kScaleX, keys(1, 0.3, 0.4, 1));
    cmn.Obj(symbol.Side(open))
        .Animate(Prop::kAlpha, keys(0, 0, 0.5, 1))
        .Animate(Prop::kScaleX, keys(0, 0, 0.5, 1));
  };
}

void HouseDoors::FocusSymbol(Symbol symbol, bool on) const {
  level_.cursors.ShowCursor(on ? CURSOR_HAND : CURSOR_DEFAULT);
  const Object area = Obj(symbol.Area());
  // The time follows the distance left: from 1 to 1.1 takes 0.3 seconds, but turning back halfway,
  // at 1.05, takes 0.15, so the speed stays the same.
  const double scale = on ? kHoverScale : 1;
  area.ScaleTo(scale, std::abs(scale - area.scale().x) * kHoverSecondsPerScale, kEaseOut);
}

void HouseDoors::ChooseSymbol(Symbol symbol) {
  // The open symbol is forgotten at once, and only the first branch sets it again. A repeated
  // click, a match or a mismatch therefore leaves nothing pending.
  const std::optional<Symbol> first = std::exchange(chosen_, std::nullopt);
  if (!first) {
    chosen_ = symbol;
    cmn_.Run(Locked(Sound("open"), Flip(symbol, true), Wait(kFlipTime)));
  } else if (first == symbol) {
    cmn_.Run(Locked(Flip(symbol, false), Wait(kFlipTime)));
  } else if (first->pair == symbol.pair) {
    Match(*first, symbol);
  } else {
    // Flip does not wait, so the 0.8 seconds include the turn of 0.4 and leave as much to look at
    // the symbol. Both then close together, and the rules are not touched.
    cmn_.Run(Locked(Sound("open"), Flip(symbol, true), Wait(kMismatchTime), Sound("wrong"),
                    Flip(*first, false), Flip(symbol, false), Wait(kFlipTime)));
  }
}

void HouseDoors::Match(Symbol first, Symbol second) {
  HouseDoorsRules after = rules();
  after.Find(first.pair);
  // These steps run only when this pair is the fifth. Draw comes last, since it moves input from
  // the pairs to the eyes and starts the mirror's new idle clip.
  const Steps wake_eyes = {Sound("nurse_2"), Meanwhile(FadeIn(kEyesGroup, kLightTime)),
                           Play(kMirror, "func_monster_2"), [this] { Draw(); }};
  // The first symbol is open already, so only the second turns. Both areas are disabled, which
  // keeps a found symbol from being chosen again.
  Move(after, Sound("right"), Flip(second, true), Wait(kFlipTime),
       Disable(first.Area(), second.Area()), Meanwhile(FadeIn(second.Highlight(), kLightTime)),
       FadeIn(first.Highlight(), kLightTime), after.AllFound() ? wake_eyes : Steps());
}

void HouseDoors::ClickEye(int eye) {
  HouseDoorsRules after = rules();
  after.Blink(eye);
  // The eye is redrawn only after its blink, or the pictures would change under the running clip.
  Move(after, Sound("click"), Play(Eye(eye)), [this, eye] { DrawEye(eye); });
}

void HouseDoors::DrawEye(int eye) const {
  const int colour = rules().Colour(eye);
  cmn_.Run(Rewind(Eye(eye)));
  // The first picture has the present colour and the second the one the next blink brings. For
  // colour 3 the second is colour 1, as the colours wrap round.
  Obj("spr_housedoors_eye_{}_1", eye).SetPicture(EyePicture(colour));
  Obj("spr_housedoors_eye_{}_2", eye).SetPicture(EyePicture(HouseDoorsRules::ColourAfter(colour)));
}

void HouseDoors::Draw() {
  const HouseDoorsRules now = rules();
  Obj(kEyesGroup).SetAlpha(now.AllFound()).SetInput(now.AllFound());
  Obj(kPairsGroup).SetInput(!now.AllFound());
  Obj(kMirror).PlayClip(MirrorIdle(now.AllFound()));

  for (const Symbol symbol : Symbols()) {
    const bool found = now.IsFound(symbol.pair);
    // An open symbol without its twin stays open when the puzzle is redrawn.
    const bool open = found || symbol == chosen_;
    Obj(symbol.Side(true)).SetAlpha(open);
    Obj(symbol.Side(false)).SetAlpha(!open);
    Obj(symbol.Highlight()).SetAlpha(found);
    Obj(symbol.Area()).SetInput(!found);
  }
  for (int eye = 1; eye <= HouseDoorsRules::kEyes; ++eye) DrawEye(eye);
}

Steps HouseDoors::Finale() {
  return {Sound("nurse_3"), Play(kMirror, "func_monster_3"), Wait(kWinPause)};
}

void HouseDoors::Reset() {
  // Eyes need no check of their own: they change only in the second stage, when pairs have been
  // found.
  if (chosen_ || rules().AnyFound()) PuzzleOf::Reset();
}

Steps HouseDoors::ShowReset(const HouseDoorsRules& before) {
  Steps steps;
  for (const Symbol symbol : Symbols()) {
    const bool found = before.IsFound(symbol.pair);
    if (found || symbol == chosen_) steps.push_back(Flip(symbol, false));
    if (found) steps.push_back(Meanwhile(FadeOut(symbol.Highlight(), kDarkenTime)));
  }
  // Cleared only now, as the loop above still needs it to turn that symbol back.
  chosen_.reset();
  if (before.AllFound()) steps.push_back(CrossFadeToStage(false));
  // The turns and fades all run at once, so one wait covers them.
  return InOrder(steps, Wait(kFlipTime));
}

Steps HouseDoors::ShowSkip(const HouseDoorsRules& before) {
  Steps pairs;
  for (const Symbol symbol : Symbols()) {
    if (before.IsFound(symbol.pair)) continue;
    // The chosen symbol is open already, and a second turn would start it from its closed side.
    if (symbol != chosen_) pairs.push_back(Flip(symbol, true));
    pairs.push_back(Meanwhile(Wait(kFlipTime), FadeIn(symbol.Highlight(), kLightTime)));
  }
  chosen_.reset();
  // If all pairs were found before the skip, the list is empty and the change of stage is left
  // out, as it has already happened.
  if (!pairs.empty()) pairs = InOrder(pairs, CrossFadeToStage(true), Wait(kFlipTime + kLightTime));

  Steps eyes;
  for (int eye = 1; eye <= HouseDoorsRules::kEyes; ++eye) {
    const int right = HouseDoorsRules::Solved().Colour(eye);
    if (before.Colour(eye) == right) continue;
    // The second picture gets the right colour directly, so one blink is enough. Eye 1 goes from 1
    // to 3 without showing 2.
    eyes.push_back([this, eye, right] {
      Obj("spr_housedoors_eye_{}_2", eye).SetPicture(EyePicture(right));
      Obj(Eye(eye)).Play();
    });
  }
  // The eyes blink together, so they share one wait.
  if (!eyes.empty()) eyes.push_back(Wait(kBlinkTime));
  return InOrder(pairs, eyes);
}

}  // namespace wh::level1
