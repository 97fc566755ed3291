#include <memory>

#include "engine/engine.h"
#include "engine/input/pointer.h"
#include "engine/services/phone_bridge.h"
#include "game/interface/interface.h"
#include "game/interface/inventory/complex_close_up.h"
#include "game/mechanics/cursor_kinds.h"
#include "game/mechanics/items.h"
#include "game/mechanics/texts.h"
#include "levels/level4/items/firstaidkit_rules.h"
#include "levels/level4/items/items.h"
#include "story/puzzle.h"

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kCloseUp[] = "inv_complex_firstaidkit";
constexpr char kBag[] = "anm_firstaidkit_bag";
// The bag and all that is in it, centred on the cloth but while the lock stands beside it.
constexpr char kKit[] = "obj_complex_firstaidkit_kit";
constexpr Vec2 kKitAlone = {140, 0};
constexpr Vec2 kKitBesideLock = {0, 0};
constexpr double kStepAside = 0.5;
constexpr char kLock[] = "obj_complex_firstaidkit_mmg";
constexpr char kDrag[] = "obj_complex_firstaidkit_drag";
constexpr char kSocket[] = "obj_complex_firstaidkit_use_lvl4button";
constexpr char kScalpel[] = "spr_complex_firstaidkit_scalpel";
constexpr char kLabel[] = "spr_complex_firstaidkit_peroxide_txt";
// A click on the bag itself, which goes once the button is in.
constexpr char kBagArea[] = "obj_complex_firstaidkit_bag";
constexpr double kSlide = 0.2;
constexpr double kSwap = 0.3;

constexpr const char* kContents[] = {"peroxide", "cotton", "lvl4bandage"};

std::string Part(int part) { return Name("obj_complex_firstaidkit_mmg_part_{}", part); }
std::string Focus(int part) { return Name("spr_complex_firstaidkit_mmg_part_{}", part); }
std::string Content(const char* content) { return Name("spr_complex_firstaidkit_{}", content); }

// Where the kit stands for the events done so far.
Step PlaceKit() {
  return [](Cmn& cmn) {
    const bool lock_in_play =
        cmn.IsEventDone("use_lvl4button") && !cmn.IsEventDone("win_firstaidkit");
    cmn.Obj(kKit).SetPos(lock_in_play ? kKitBesideLock : kKitAlone);
  };
}

Step DragMode(bool on) {
  return [on](Cmn& cmn) { cmn.level.engine.phone().SetDragMode(on); };
}

// Runs `then` once the close-up is on screen, or when it is not showing within a second.
Step OnceShown(Step then, int tries = 100) {
  return [then, tries](Cmn& cmn) {
    const auto* close_up = cmn.level.Find<ComplexCloseUp>();
    const bool waits = close_up && !close_up->IsOnScreen() && tries > 0;
    cmn.Run(waits ? Steps{Wait(0.01), OnceShown(then, tries - 1)} : Steps{then});
  };
}

// The lock on the kit: the parts slide through the empty slots until the red cross stands whole.
class FirstAidKitLock : public PuzzleOf<FirstAidKitRules> {
 public:
  explicit FirstAidKitLock(Place& kit) : PuzzleOf(kit, "firstaidkit") {}

  void Init() override {
    Bind("StartDrag", [this](int part) { StartDrag(part); });
    Bind("DragPart", [this] { DragPart(); });
    Bind("DropPart", [this] { DropPart(); });
    Bind("OnPartFocus", [this](int part, int on) { OnPartFocus(part, on); });

    // The bag opens on what it holds; these wait for the player's hand.
    Steps opened = {Delete(kLock, kBagArea), Rest(kBag, "func_bag_open"), Show(kLabel)};
    for (const char* content : kContents) {
      opened.push_back(Reveal(Content(content)));
      opened.push_back(Show(Content(content) + "_shadow"));
    }
    opened.push_back(PlaceKit());
    win().End(opened).Then(DragMode(true));
  }

  // As the kit opens: the layout as saved, and the lock in play once the button is in. A layout
  // left solved wins only once the close-up has faded in, since the fade's end frees the input
  // that the win holds until the bag is open.
  Step Open() {
    return [this] {
      LoadLayout();
      Draw();
      if (!cmn_.IsEventDone("use_lvl4button")) return;
      cmn_.Run(rules().IsSolved() && !IsSettled() ? OnceShown(Begin()) : Begin());
    };
  }

 private:
  using Rules = FirstAidKitRules;

  void Draw() override {
    const Rules now = rules();
    dragged_ = 0;
    for (int part = 1; part <= Rules::kParts; ++part) {
      Obj(Part(part)).StopAnimations().SetAlpha(1).SetPos(Rules::Centre(now.FindPosition(part)));
    }
  }

  // Where the pointer is, in the close-up's own coordinates.
  Vec2 Pointer() const {
    const Vec2 at = engine().pointer().pos();
    const Vec2 origin = Obj(kCloseUp).AbsolutePos();
    return {at.x - origin.x, at.y - origin.y};
  }

  void StartDrag(int part) {
    if (IsSettled() || dragged_ != 0 || part < 1 || part > Rules::kParts) return;
    cmn_.Run(Sfx("aud_inv_mmg_bar_red_take"));
    dragged_ = part;
    stepped_ = false;
    level_.cursors.ShowCursor(CURSOR_DEFAULT);
    engine().pointer().StartDrag(kDrag);
    last_ = {0, 0};
    bounds_ = rules().RecalculateRestrictions(rules().FindPosition(part), last_, last_);
  }

  // The part follows the pointer along its row or column, and takes each empty slot it reaches.
  void DragPart() {
    if (dragged_ == 0) return;
    Vec2 at = Pointer();
    Rules now = rules();
    if (const int slot = now.SlotReachedBy(dragged_, last_)) {
      now.Put(dragged_, slot);
      Store(now);
      bounds_ = now.RecalculateRestrictions(slot, at, last_);
    }
    at = bounds_.Clamp(at);
    Obj(Part(dragged_)).SetPos(at);
    last_ = at;
    stepped_ = true;
  }

  // It settles into the nearest slot. A part let go before it has moved at all stays in its own,
  // and slides there from where it stands, not from the corner of the close-up.
  void DropPart() {
    if (dragged_ == 0) return;
    const int part = std::exchange(dragged_, 0);
    level_.cursors.ShowCursor(CURSOR_DEFAULT);
    Rules after = rules();
    const int own = after.FindPosition(part);
    const Vec2 from = stepped_ ? last_ : Rules::Centre(own);
    const int slot = stepped_ ? Rules::GetDropPlace(last_) : own;
    after.Put(part, slot);
    const Vec2 to = Rules::Centre(slot);
    cmn_.Run(Lock(), Sfx("aud_inv_mmg_bar_red_drop"));
    Move(after, Animate(Part(part), Prop::kPos, {{0, kEaseInOut, from}, {kSlide, kEaseInOut, to}}));
  }

  // The part's glow brightens to white under the pointer and fades to `on` as it leaves.
  void OnPartFocus(int part, int on) const {
    if (part < 1 || part > Rules::kParts) return;
    const Object focus = Obj(Focus(part));
    const double r = focus.color().r;
    const double to = on;
    const bool entering = on == 1;
    level_.cursors.ShowCursor(entering ? CURSOR_GET : CURSOR_DEFAULT);
    const double seconds = entering ? 1 - r : r - to;
    focus.Animate(Prop::kColor, {{0, kEaseOut, Color{r, r, r}},
                                 {std::max(seconds, 0.0), kEaseOut, Color{to, to, to}}});
  }

  // The cross flashes, the lock fades, and the bag opens on its contents.
  Steps Finale() override {
    Steps flash;
    for (int part = 1; part <= Rules::kParts; ++part) {
      flash.push_back([part](Cmn& cmn) {
        const Object focus = cmn.Obj(Focus(part));
        const Color c = focus.color();
        focus.Animate(Prop::kColor, {{0, kLinear, Color{c.r, c.g, 1}},
                                     {0.5, kLinear, Color{c.r, c.g, 0}},
                                     {1, kLinear, Color{c.r, c.g, 1}},
                                     {1.5, kLinear, Color{c.r, c.g, 1}}});
      });
    }
    Steps shown = {Show(kLabel)};
    for (const char* content : kContents)
      shown.push_back(Show(Content(content), Content(content) + "_shadow"));
    return InOrder(Sfx("aud_inv_mmg_bar_red_win"), Rewind(kBag, "func_bag_open"), flash, Wait(1.5),
                   FadeOut(kLock, 0.5), Meanwhile(MoveTo(kKit, kKitAlone, kStepAside, kEaseInOut)),
                   Sfx("aud_inv_mmg_bar_red_win_open"), shown, Play(kBag, "func_bag_open"));
  }

  Steps ShowReset(const Rules& before) override { return Swap(before, Rules()); }
  Steps ShowSkip(const Rules& before) override { return Swap(before, Rules::Solved()); }

  // The parts of the slots that change fade out, and those that now stand there fade in.
  Steps Swap(const Rules& before, const Rules& after) const {
    Steps out, in;
    for (int slot = 1; slot <= Rules::kSlots; ++slot) {
      if (before.At(slot) == after.At(slot)) continue;
      if (const int part = before.At(slot)) out.push_back(Meanwhile(FadeOut(Part(part), kSwap)));
      if (const int part = after.At(slot)) {
        in.push_back(Put(Part(part), Rules::Centre(slot)));
        in.push_back(Meanwhile(Fade(Part(part), 0, 1, kSwap)));
      }
    }
    if (out.empty() && in.empty()) return {};
    return InOrder(out, Wait(kSwap), in, Wait(kSwap));
  }

  int dragged_ = 0;
  bool stepped_ = false;
  Vec2 last_;
  Rules::Bounds bounds_;
};

}  // namespace

// The pocket holds the scalpel, and opening it readies the socket on the lid for the button; the
// button brings up the lock, and the solved lock opens the bag on the peroxide, the cotton and
// the bandage.
void DeclareFirstAidKit(ComplexItem& kit) {
  auto& lock = Puzzle::Add<FirstAidKitLock>(kit);

  kit.Click("openpocket")
      .Inv(If(!Done("get_lvl4button"), {SetMarker("firstaidkit", false)}))
      .Plays(Show(kScalpel, "spr_complex_firstaidkit_scalpel_shadow"),
             Play(kBag, "func_pocket_open"))
      .End(Reveal(kScalpel), Show("spr_complex_firstaidkit_scalpel_shadow"),
           Rest(kBag, "func_pocket_open"), Enable(kSocket));
  kit.Pickup("scalpel")
      .At("obj_complex_firstaidkit_scalpel_get")
      .From(kScalpel)
      .Leaves(Wait(0.3), Sfx("aud_clk_closepocket"), Play(kBag, "func_pocket_close"))
      .End(Delete("spr_complex_firstaidkit_scalpel_shadow", "obj_complex_firstaidkit_scalpel_get"),
           Rewind(kBag, "func_bag_click"));

  // The close-up measures drops by geometry alone, so the socket's own input says whether the
  // pocket has bared it yet; until then the clasp says what must give first.
  kit.Refuses("lvl4button", kSocket, CommonSfx("aud_game_use_stuff_wrong"),
              Remark("complex_firstaidkit_button_early"));
  kit.Use("lvl4button")
      .Requires([&kit] { return kit.cmn().Obj(kSocket).input(); })
      .Plays(Play(kBag, "func_mmg_part_use"),
             Meanwhile(MoveTo(kKit, kKitBesideLock, kStepAside, kEaseInOut)),
             Fade(kLock, 0, 1, 0.5))
      .End(Reveal(kLock), Show("spr_firstaidkit_bag_button"), Delete(kBagArea), PlaceKit())
      .Then(lock.Open(), DragMode(false));

  for (const char* content : kContents) {
    kit.Pickup(content).Inv(Delete(Content(content) + "_shadow"));
  }
  kit.EmptiedBy("get_peroxide", "get_cotton", "get_lvl4bandage");
  kit.GivesOnClosing(Done("clk_openpocket"), {"scalpel"});
  kit.GivesOnClosing(Done("win_firstaidkit"), {"peroxide", "cotton", "lvl4bandage"});
  kit.OnPreClose(If(Done("use_lvl4button") && !Done("win_firstaidkit"),
                    {[&lock] { lock.Leave(); }, DragMode(true)}));

  // The lock is readied, and its buttons raised, before the close-up fades in; a click that only
  // closes another close-up raises none.
  kit.Handler("opn_firstaidkit", [&lock](Cmn& cmn) {
    if (cmn.level.interface.GetCurrentComplexInv().empty()) cmn.Run(DragMode(false), lock.Open());
    cmn.level.items.ShowComplexItem("firstaidkit");
  });

  // The kit has no use of its own: dropped where something wants what is inside it, that place
  // says so; anywhere else it is a plain wrong use.
  kit.cmn().Obj("inv_firstaidkit").On(Trigger::kDrop, [&kit] {
    if (!kit.AnswerRefusal("inv_firstaidkit")) kit.cmn().level.texts.WrongApply();
  });

  kit.Touch("firstaidkit", Sfx("aud_inv_xx_bag_red_mmg"), kit.AskFor("lvl4button"),
            If(Done("clk_openpocket") && !Done("get_scalpel"), {}, {Play(kBag, "func_bag_click")}));
}

}  // namespace wh::level4
