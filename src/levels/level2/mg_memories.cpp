/*
 * Plays a picture puzzle in stages: the heights of the clouds give values, and the rules turn
 * those into the place, fade, scale and darkness of each piece. A drag only previews the pieces;
 * its release commits the cloud through Move. A solved stage plays its spoken line in Proceed and
 * gives way to the next, while the last one, or a skip, ends in Finale. The stage sequences run
 * under a lock that StageStartAnim releases at its end, and Listen lets either a timer or a click
 * carry them on.
 */
#include "levels/level2/mg_memories.h"

#include <cmath>
#include <memory>

#include "engine/base/random.h"
#include "engine/input/pointer.h"
#include "game/interface/focus_fade.h"
#include "game/mechanics/cursor_kinds.h"
#include "levels/level2/mg_memories/memories_rules.h"
#include "story/highlight.h"

namespace wh::level2 {

using namespace steps;

namespace {

using Rules = MemoriesRules;

constexpr char kDrag[] = "obj_memories_drag";
constexpr char kCatcher[] = "obj_memories_continue";
constexpr char kTimer[] = "tmr_memories_timer";
constexpr char kTimerAdd[] = "tmr_memories_timer_add";
constexpr char kClosing[] = "anm_memories_picture";
constexpr char kControl[] = "anm_memories_control";
constexpr char kReward[] = "obj_memories_happypicture";
constexpr char kRoom[] = "mg_memories";
constexpr char kTop[] = "int_top";

// Seconds that Listen gives each line when nobody clicks, found by line - 1.
constexpr double kVoiceTime[] = {11, 13.2, 13.2};
constexpr double kSecondTextAt = 7;
constexpr double kSlide = 0.5;
constexpr double kFocusTime = 0.3;
constexpr double kClosingFrame = 120;  // the reward picture's last frame, come in

std::string Cloud(int cloud) { return Name("spr_memories_cloud_{}", cloud); }
std::string Stage(int stage) { return Name("obj_memories_stage_{}", stage); }
std::string StagePics(int stage) { return Name("obj_memories_stage_{}_pics", stage); }
std::string StartPicture(int stage) { return Name("spr_memories_stage_{}_start", stage); }
std::string WinPicture(int stage) { return Name("spr_memories_stage_{}_win", stage); }
std::string Piece(int stage, int piece) { return Name("obj_memories_picture_{}_{}", stage, piece); }
std::string PiecePicture(int stage, int piece) {
  return Name("spr_memories_picture_{}_{}", stage, piece);
}
std::string Overlay(int stage, int piece) {
  return Name("spr_memories_picture_{}_{}_black", stage, piece);
}

class MemoriesGame : public PuzzleOf<Rules> {
 public:
  explicit MemoriesGame(Place& place) : PuzzleOf(place, "memories") {}

  void Init() override;
  // Only the current stage starts again, and a skip charge stays spent.
  void Reset() override;
  void Skip() override;

 private:
  void Draw() override;
  void Proceed() override;
  Steps Finale() override;
  // Clears what a broken-off start, drag or skip left behind; a leftover skipped_from_ would make
  // Finale play the skip's lines.
  void PrepareReplay() override {
    starting_ = false;
    current_cloud_ = 0;
    cloud_start_y_ = 0;
    skipped_from_ = 0;
  }

  void FocusCloud(int cloud, bool in) const;
  void StartDragCloud(int cloud);
  void DragCloud() const;
  void SetCloud();
  // The cloud's pixels for the pointer where it stands now.
  int HeldPixels() const;

  // The pieces and overlays for these cloud values, at once or in kSlide.
  void ShowPieces(int stage, const Rules::Values& values, bool slide = false) const;
  void SetPicturesState(int stage, bool stop) const;
  void SetStageStartPos(int stage) const;
  Step StageStartAnim(int stage);
  Step AnimStart() const;
  Step SlideClouds(const Rules::Values& values) const;

  // A memory line: text and voice, with line 2's second text on its own timer.
  Step BeginLine(int line) const;
  // Waits for the line's length, or for the catcher's release.
  Step Listen(int line, bool catcher_now);
  // Ends a line early: the words and the voice go, and neither timer goes off.
  Step EndLine() const;
  Step StageChange(int stage);
  Step SkipLines(int from);
  Step Win() const;

  // Counts from 1; 0 means that no cloud is held.
  int current_cloud_ = 0;
  int cloud_start_y_ = 0;
  // The stage that a skip began in, while its lines play.
  int skipped_from_ = 0;
  // Set by Listen when it ends; true if a release came before the timer.
  bool line_cut_short_ = false;
  // A stage start holds the lock until its end.
  bool starting_ = false;
};

void MemoriesGame::Init() {
  Bind("FocusCloud", [this](int cloud, int in) { FocusCloud(cloud, in != 0); });
  Bind("StartDragCloud", [this](int cloud) { StartDragCloud(cloud); });
  Bind("DragCloud", [this] { DragCloud(); });
  Bind("SetCloud", [this] { SetCloud(); });

  // Sets the finished look directly, without playing anything: the stages gone, the closing
  // animation on its last frame and the reward open to clicks.
  const Step clean_up = [this] {
    for (int stage = 1; stage <= Rules::kStages; ++stage) Obj(Stage(stage)).IfPresent().Delete();
    Obj(kControl).SetInput(false);
    Obj(kClosing).Stop().SetAlpha(1).SetFrame(kClosingFrame);
    Obj(kReward).SetInput(true);
    // Seen, but the click is the picture's.
    Obj("gfx_memories_happypicture").SetAlpha(1).SetActive(true).SetVisible(true);
  };
  win()
      .PhaseIn(kRoom, "mg", clean_up)
      .PhaseIn(
          "rm_swamp", "loc",
          Delete("spr_swamp_bookcase_book_1_without_page", "spr_swamp_bookcase_book_2_without_page",
                 "spr_swamp_bookcase_book_3_without_page"),
          Show("spr_swamp_bookcase_book_1", "spr_swamp_bookcase_book_2",
               "spr_swamp_bookcase_book_3"))
      .FiresPhases({"mg", "loc"})
      .Then(If(!InReplay(), {Remark("memories_after_win")}));

  place_.Event("opn_memories");
  place_.OnPreClose(StopVoice(kSlide));
  place_.Pickup("happypicture").At(kReward).CountsMapTask();
  place_.EmptiedBy("get_happypicture");
}

void MemoriesGame::Draw() {
  const Rules now = rules();
  Store(now);
  const int stage = now.stage();
  SetPicturesState(stage, /*stop=*/true);
  for (int piece = 1; piece <= Rules::Pieces(stage); ++piece) {
    Obj(PiecePicture(stage, piece)).IfPresent().SetPos({0, 0});
  }
  for (int cloud = 1; cloud <= Rules::kClouds; ++cloud) {
    // Offsets count upwards from 0 and y counts downwards, hence the minus.
    Obj(Cloud(cloud)).StopAnimations().SetY(-now.offset(cloud));
  }
  for (int other = 1; other <= Rules::kStages; ++other) {
    Obj(Stage(other)).IfPresent().StopAnimations().SetAlpha(other == stage);
    if (cmn_.IsReplay()) Obj(WinPicture(other)).IfPresent().StopAnimations().SetAlpha(0);
  }
  if (now.has_begun(stage)) {
    ShowPieces(stage, now.values());
    SetPicturesState(stage, /*stop=*/false);
    Obj(StagePics(stage)).IfPresent().SetAlpha(1);
    Obj(StartPicture(stage)).IfPresent().SetAlpha(0);
    // A first visit that was cut off before its flash.
    if (!cmn_.IsReplay() && !cmn_.IsEventDone("opn_memories")) {
      starting_ = true;
      cmn_.Run(
          Lock(), Mark("opn_memories"), AnimStart(), [this] { starting_ = false; }, Unlock());
    }
    return;
  }
  // Stored before the animation, so a visit that ends during it finds the stage begun and its
  // pieces laid out by the branch above. The unlocking is done by StageStartAnim.
  Rules begun = now;
  begun.Begin();
  Store(begun);
  cmn_.Run(Lock(), StageStartAnim(stage));
}

void MemoriesGame::FocusCloud(int cloud, bool in) const {
  level_.cursors.ShowCursor(in ? CURSOR_GET : CURSOR_DEFAULT);
  const double seconds =
      FadeHighlight(Obj(Name("spr_memories_cloud_{}_on", cloud)), in, kFocusTime);
  if (in && seconds > 0.2) {
    cmn_.Run(Sfx(Name("aud_mg_memories_arrow_{}", random().Between(1, 3))));
  }
}

void MemoriesGame::StartDragCloud(int cloud) {
  if (IsSettled()) return;
  cmn_.Run(Sfx("aud_mg_memories_click_move"));
  current_cloud_ = cloud;
  cloud_start_y_ = static_cast<int>(std::floor(engine().pointer().pos().y));
  FocusCloud(cloud, false);
  engine().pointer().StartDrag(kDrag);
}

int MemoriesGame::HeldPixels() const {
  const int pointer_y = static_cast<int>(std::floor(engine().pointer().pos().y));
  // The stored offset does not change during a drag, so each call measures from the press and no
  // error builds up. From an offset of 40, pressed at 300 and now at 270, it is 40 - (-30) = 70
  // before the clamp, which keeps it on the track.
  const int pixels = rules().offset(current_cloud_) - (pointer_y - cloud_start_y_);
  return std::clamp(pixels, 0, Rules::kTrack);
}

void MemoriesGame::DragCloud() const {
  if (current_cloud_ == 0) return;
  const int pixels = HeldPixels();
  // A copy: the rules learn the new value only in SetCloud.
  Rules::Values values = rules().values();
  values[current_cloud_ - 1] = pixels / double(Rules::kTrack);
  ShowPieces(rules().stage(), values);
  Obj(Cloud(current_cloud_)).SetY(-pixels);
}

// The held cloud and the press's height are read before they are cleared.
void MemoriesGame::SetCloud() {
  // Taking the cloud out first makes a second call, or one with nothing held, return without
  // effect.
  const int cloud = std::exchange(current_cloud_, 0);
  if (cloud == 0) return;
  // Put back for HeldPixels, which reads it, and cleared again before Move so that nothing it
  // starts finds a cloud still held.
  current_cloud_ = cloud;
  const int pixels = HeldPixels();
  current_cloud_ = 0;
  cloud_start_y_ = 0;
  Rules after = rules();
  after.SetCloud(cloud, pixels);
  Obj(Cloud(cloud)).SetY(-pixels);
  Move(after, [this, after] { ShowPieces(after.stage(), after.values()); });
}

void MemoriesGame::ShowPieces(int stage, const Rules::Values& values, bool slide) const {
  for (int piece = 1; piece <= Rules::Pieces(stage); ++piece) {
    const Object container = Obj(Piece(stage, piece));
    if (!container) continue;
    const Rules::Look look = Rules::PieceLook(stage, piece, values);
    // A look may leave out x, y or fade: the piece then keeps that coordinate, or its alpha and
    // scale.
    const Vec2 pos{look.x.value_or(container.x()), look.y.value_or(container.y())};
    const Object overlay = Obj(Overlay(stage, piece));
    if (slide) {
      container.MoveTo(pos, kSlide);
      if (look.fade) container.FadeTo(*look.fade, kSlide).ScaleTo(look.scale(), kSlide);
      overlay.FadeTo(look.darkness, kSlide);
      continue;
    }
    // Stops a slide under way, which would otherwise carry the piece off again.
    container.StopAnimations().SetPos(pos);
    if (look.fade) container.SetAlpha(*look.fade).SetScale(look.scale());
    overlay.StopAnimations().SetAlpha(look.darkness);
  }
}

// Lets the pictures sway inside their containers, so ShowPieces can place the containers without
// disturbing it. Stopping leaves a picture where the sway had it; callers that need it centred set
// it to (0, 0) themselves.
void MemoriesGame::SetPicturesState(int stage, bool stop) const {
  for (int piece = 1; piece <= Rules::Pieces(stage); ++piece) {
    const Object picture = Obj(PiecePicture(stage, piece));
    if (!picture) continue;
    picture.StopAnimation(Prop::kX).StopAnimation(Prop::kY);
    if (stop) continue;
    Random& chance = random();
    for (const auto& [prop, low, high] : {std::tuple{Prop::kY, 2, 8}, std::tuple{Prop::kX, 1, 6}}) {
      // Random size and sign, so the pieces do not move in step. With 5, the picture goes 0, 5,
      // -5, 0 at 0, 1, 3 and 4 seconds, and the loop joins where it began.
      const double amplitude = chance.Between(low, high) * (chance.Between(0, 1) ? 1 : -1);
      picture.AnimateLoop(prop, {{0, kEaseOut, 0.0},
                                 {1, kEaseOut, amplitude},
                                 {3, kEaseInOut, -amplitude},
                                 {4, kEaseIn, 0.0}});
    }
  }
}

void MemoriesGame::SetStageStartPos(int stage) const {
  SetPicturesState(stage, /*stop=*/true);
  for (int piece = 1; piece <= Rules::Pieces(stage); ++piece) {
    Obj(PiecePicture(stage, piece)).IfPresent().SetPos({0, 0});
  }
  ShowPieces(stage, Rules::TargetValues(stage));
  // Comes after ShowPieces, which sets the overlays to the look's own darkness.
  for (int piece = 1; piece <= Rules::Pieces(stage); ++piece) {
    Obj(Overlay(stage, piece)).IfPresent().SetAlpha(1);
  }
  Obj(StartPicture(stage)).IfPresent().StopAnimations().SetAlpha(1);
}

// The whole picture stands a moment, and falls to pieces.
Step MemoriesGame::StageStartAnim(int stage) {
  // Expects the lock to be held and releases it at the end. The start picture stays until 1.7
  // seconds and is gone at 2.2; the pieces then slide from their solved places to the starting
  // ones.
  return InOrder(
      [this, stage] {
        starting_ = true;
        SetStageStartPos(stage);
        Obj(StagePics(stage)).IfPresent().SetAlpha(1);
      },
      Animate(StartPicture(stage), Prop::kAlpha,
              {{0, kLinear, 1}, {1.7, kLinear, 1}, {2.2, kLinear, 0}}),
      Sfx("aud_mg_memories_to_pieces"),
      [this, stage] { ShowPieces(stage, Rules::StartValues(stage), /*slide=*/true); }, Wait(kSlide),
      [this, stage] {
        ShowPieces(stage, rules().values());
        SetPicturesState(stage, /*stop=*/false);
      },
      If(!InReplay() && !Done("opn_memories"), {Mark("opn_memories"), AnimStart()}),
      [this] { starting_ = false; }, Unlock());
}

Step MemoriesGame::AnimStart() const {
  const auto flash = [](int cloud, double delay) {
    Keys keys = {{0, kLinear, 0.0}};
    // Keeps the light dark until its turn; without a delay the key would repeat time 0.
    if (delay > 0) keys.push_back({delay, kLinear, 0.0});
    for (const double at : {0.3, 0.6, 0.9})
      keys.push_back({delay + at, kLinear, at == 0.9 ? 0.0 : 1.0});
    return Animate(Name("spr_memories_cloud_{}_on", cloud), Prop::kAlpha, keys);
  };
  // The clouds begin to light at 0, 0.6 and 1.2 seconds. Only the third is waited for, since it
  // ends last, at 1.2 + 0.9 = 2.1.
  return InOrder(Meanwhile(flash(1, 0)), Meanwhile(flash(2, 0.6)), flash(3, 1.2));
}

// The places are compared when the step is built, not when it runs. The slides go side by side and
// are not waited for, so the caller adds a step at least kSlide long.
Step MemoriesGame::SlideClouds(const Rules::Values& values) const {
  Steps slides;
  for (int cloud = 1; cloud <= Rules::kClouds; ++cloud) {
    const double y = -std::round(values[cloud - 1] * Rules::kTrack);
    if (Obj(Cloud(cloud)).y() == y) continue;
    slides.push_back(Meanwhile(MoveTo(Cloud(cloud), {0, y}, kSlide)));
  }
  return InOrder(slides);
}

Step MemoriesGame::BeginLine(int line) const {
  return InOrder(Say(Name("memories_charles_voc_{}", line)),
                 Voice(Name("aud_mg_memories_{}_voc", line)), [this, line] {
                   if (line != 2) return;
                   Obj(kTimerAdd).StartTimer(kSecondTextAt,
                                             [this] { cmn_.Run(Say("memories_charles_voc_2_2")); });
                 });
}

Step MemoriesGame::Listen(int line, bool catcher_now) {
  // Holds the sequence until `next` is called, by the timer or by a release, whichever comes
  // first.
  return [this, line, catcher_now](Cmn&, Callback next) {
    line_cut_short_ = false;
    // Shared by the copies of `finish` in both handlers: the first to run sets it and the other
    // returns, so `next` is called only once.
    const auto over = std::make_shared<bool>(false);
    const auto finish = [this, over, next](bool cut_short) {
      if (std::exchange(*over, true)) return;
      line_cut_short_ = cut_short;
      Obj(kCatcher).On(Trigger::kRelease, {});
      next();
    };
    Obj(kTimer).StartTimer(kVoiceTime[line - 1], [finish] { finish(false); });
    const Object catcher = Obj(kCatcher);
    catcher.AttachTo(kTop).SetLayer(1000).On(Trigger::kRelease, [finish] { finish(true); });
    // Otherwise the input is left alone, for SkipLines to switch on once its picture is in.
    if (catcher_now) catcher.SetInput(true);
  };
}

Step MemoriesGame::EndLine() const {
  return InOrder(HideRemark(), StopVoice(kSlide), [this] {
    Obj(kCatcher).AttachTo(kRoom).SetInput(false);
    Obj(kTimer).Stop();
    Obj(kTimerAdd).Stop();
  });
}

// A stage of the first two is solved: its line plays, and the next stage comes in.
void MemoriesGame::Proceed() {
  const Rules now = rules();
  if (starting_) return;
  if (!now.IsStageSolved() || now.stage() == Rules::kStages) return Puzzle::Proceed();
  const int stage = now.stage();
  Rules next = now;
  next.NextStage();
  // Stored before the line plays: StageChange later calls Begin on rules(), which must stand on
  // the new stage by then. `stage` still names the solved one.
  Store(next);
  // The test of line_cut_short_ is a Condition, so it is made after Listen and not when the
  // sequence is built. A line heard to its end needs no EndLine, since StageChange hides the words
  // and takes the catcher back.
  cmn_.Run(
      Lock(), Sfx("aud_mg_memories_right"), FadeIn(WinPicture(stage), 1),
      [this, stage] {
        Obj(StagePics(stage + 1)).IfPresent();
        // Laid out now, while the next stage is still transparent, so that the fade brings in a
        // finished picture.
        SetStageStartPos(stage + 1);
        SetPicturesState(stage, /*stop=*/true);
      },
      BeginLine(stage), Listen(stage, /*catcher_now=*/true),
      If(Condition([this] { return line_cut_short_; }), {EndLine()}), StageChange(stage));
}

Step MemoriesGame::StageChange(int stage) {
  return InOrder(
      HideRemark(), Sfx("aud_mg_memories_appear_photo"),
      [this] { Obj(kCatcher).AttachTo(kRoom).SetInput(false); },
      SlideClouds(Rules::StartValues(stage + 1)), Meanwhile(Fade(Stage(stage), 1, 0, 1)),
      Fade(Stage(stage + 1), 0, 1, 1),
      [this] {
        // As in Draw, the stage counts as begun before its opening animation plays.
        Rules begun = rules();
        begun.Begin();
        Store(begun);
      },
      StageStartAnim(stage + 1));
}

// The last stage is solved, or a skip has shown every stage's picture.
Steps MemoriesGame::Finale() {
  // The exchange empties the field, so a later Finale does not repeat the skip's lines.
  if (skipped_from_ != 0) return InOrder(SkipLines(std::exchange(skipped_from_, 0)), Win());
  return InOrder(
      Sfx("aud_mg_memories_right"), FadeIn(WinPicture(3), 1),
      [this] { SetPicturesState(3, /*stop=*/true); }, BeginLine(3), Listen(3, /*catcher_now=*/true),
      If(Condition([this] { return line_cut_short_; }), {EndLine()}), Win());
}

// From the skip's stage on, each line with its stage's whole picture. A release ends a line.
Step MemoriesGame::SkipLines(int from) {
  Steps lines;
  for (int line = from; line <= Rules::kStages; ++line) {
    const bool first = line == from;
    lines.push_back(Sfx("aud_mg_memories_right"));
    if (!first) {
      // The catcher waits for the next picture before it takes a click again.
      lines.push_back(InOrder(Disable(kCatcher), HideRemark(), StopVoice(kSlide),
                              [this] { Obj(kTimerAdd).Stop(); }));
    }
    lines.push_back(BeginLine(line));
    const std::string win_picture = WinPicture(line);
    const std::string stage = Stage(line);
    // Wrapped below, so that the picture comes in alongside and the line's time runs from its own
    // start, not from the end of the fade.
    lines.push_back(Listen(line, /*catcher_now=*/false));
    // The catcher takes clicks once the picture is in.
    lines.back() =
        InOrder(first ? Meanwhile(FadeIn(win_picture, kSlide), Enable(kCatcher))
                      // The picture before gives way, so that it does not peek out beside
                      // this one.
                      : Meanwhile(Show(win_picture), Meanwhile(Fade(Stage(line - 1), 1, 0, 1)),
                                  Fade(stage, 0, 1, 1), Enable(kCatcher)),
                lines.back());
  }
  // Only the last line needs this; the earlier ones are cleared by the next pass of the loop.
  lines.push_back(If(Condition([this] { return line_cut_short_; }), {EndLine()}));
  return InOrder(lines);
}

Step MemoriesGame::Win() const {
  return InOrder(
      HideRemark(),
      [this] {
        Obj(kCatcher).AttachTo(kRoom).SetInput(false);
        Obj(kTimer).Stop();
        Obj(Stage(1)).IfPresent().SetAlpha(0);
        Obj(Stage(2)).IfPresent().SetAlpha(0);
      },
      Fade(Stage(3), 1, 0, kSlide),
      If(!InReplay(), {Sfx("aud_mg_memories_win"), Show(kClosing), Play(kClosing)}));
}

void MemoriesGame::Reset() {
  if (IsSettled()) return;
  const Rules before = rules();
  const int stage = before.stage();
  Rules after = before;
  after.Restart();
  const Rules::Values targets = Rules::TargetValues(stage);
  cmn_.Run(
      Lock(), Sfx("aud_mg_memories_to_pieces"), Hide(WinPicture(1), WinPicture(2), WinPicture(3)),
      SlideClouds(Rules::StartValues(stage)),
      [this, stage, before, targets] {
        // Puts the whole picture together again: the pieces slide to their solved places while the
        // overlays and the start picture come in. The overlays' fade comes after ShowPieces, which
        // starts one of its own to the look's darkness.
        SetPicturesState(stage, /*stop=*/true);
        Rules::Values values = before.values();
        for (int cloud = 0; cloud < Rules::kClouds; ++cloud) values[cloud] = targets[cloud];
        ShowPieces(stage, values, /*slide=*/true);
        for (int piece = 1; piece <= Rules::Pieces(stage); ++piece) {
          Obj(Overlay(stage, piece)).IfPresent().FadeTo(1, kSlide);
        }
      },
      Meanwhile(Fade(StartPicture(stage), 0, 1, kSlide)), [this, after] { Store(after); },
      Wait(kSlide), [this] { Draw(); });
}

void MemoriesGame::Skip() {
  if (IsSettled()) return;
  const int stage = rules().stage();
  record().skip = true;
  // Set before Move, because Finale uses it to choose the skip's lines. The rules are solved at
  // once, but only this stage's pieces slide; SkipLines brings in the later pictures.
  skipped_from_ = stage;
  const Rules::Values targets = Rules::TargetValues(stage);
  Move(
      Rules::Solved(), SlideClouds(targets),
      [this, stage, targets] { ShowPieces(stage, targets, /*slide=*/true); },
      [this] { Obj(kCatcher).AttachTo(kTop).SetLayer(1000).SetInput(false); }, Wait(kSlide));
}

}  // namespace

Memories::Memories(Level& level)
    : MiniGame(level,
               {"level2", "mg_memories", "rm_swamp", Make<MemoriesGame>, /*takes_drags=*/true}) {}

}  // namespace wh::level2
