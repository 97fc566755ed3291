/*
 * Builds the steps and conditions that story scripts are strung together from; they do nothing
 * until a Cmn runs or tests them. A step that takes only the Cmn acts and lets the sequence go on
 * at once. One that also takes a callback holds the sequence until it calls it, so each of its
 * paths has to reach that callback once. Plain waits rest on a timer from Pause, and waits for an
 * animation on EndOf, which backs the end callback with a regular look at the object.
 */
#include "story/steps.h"

#include <algorithm>
#include <memory>

#include "engine/base/random.h"
#include "game/core/level_loader.h"
#include "game/core/profile_keeper.h"
#include "game/core/rooms.h"
#include "game/core/zones.h"
#include "game/interface/extras/extras_facade.h"
#include "game/interface/interface.h"
#include "game/interface/screens/chapter_map.h"
#include "game/interface/widgets.h"
#include "game/mechanics/audio.h"
#include "game/mechanics/fullscreen_video.h"
#include "game/mechanics/input_lock.h"
#include "game/mechanics/items.h"
#include "game/mechanics/texts.h"
#include "game/mechanics/tutorials.h"

namespace wh::steps {
namespace {

// Rest hands this to SetFrame in place of looking up the length of the clip.
constexpr double kPastTheEnd = 1e6;
// A dropped end callback is noticed up to this much late. Animate also allows it as grace after
// its last key.
constexpr double kWatchInterval = 0.25;
constexpr double kVoiceFade = 0.5;

// The engine drops the end callback of an animation that is replaced or deleted. A sequence must
// go on all the same, so a timer looks now and then whether there is still something to wait for.
// `is_running` is told how long the wait has lasted at least.
Callback EndOf(Cmn& cmn, std::function<bool(double)> is_running, Callback next) {
  // The watch is also the mark that the wait is still open. The end callback and the look share
  // `finish`: whichever comes first deletes the watch, and the other then finds it gone, so `next`
  // runs once.
  const Object watch = cmn.MakeTimer();
  Callback finish = [watch, next] {
    if (!watch) return;
    watch.Delete();
    next();
  };
  struct Look {
    Object watch;
    std::function<bool(double)> is_running;
    Callback finish;
    double waited = 0;
    void Arm() const {
      // Each look arms a fresh copy of itself with a longer wait, so the first one is told 0.25,
      // the second 0.5 and so on.
      watch.StartTimer(kWatchInterval, Look{watch, is_running, finish, waited + kWatchInterval});
    }
    void operator()() const { is_running(waited) ? Arm() : finish(); }
  };
  Look{watch, std::move(is_running), finish}.Arm();
  return finish;
}

void Pause(Cmn& cmn, double seconds, Callback next) {
  const Object timer = cmn.MakeTimer();
  timer.StartTimer(seconds, [timer, next] {
    // Deleted before `next` runs, so that a long sequence leaves no spent timers behind.
    timer.Delete();
    next();
  });
}

void Begin(const Object& animation, const std::string& clip, Callback done) {
  // An empty clip name plays the clip that the object already has.
  clip.empty() ? animation.Play(std::move(done)) : animation.PlayClip(clip, std::move(done));
}

Step Pose(std::string animation, std::string clip, double frame) {
  return [=](Cmn& cmn) {
    const Object object = cmn.Obj(animation).Stop();
    if (!clip.empty()) object.SetClip(clip);
    object.SetFrame(frame);
  };
}

Step OnMap(void (ChapterMap::*change)(std::string_view), std::string room) {
  return [=](Cmn& cmn) {
    // A level without a chapter map skips the change, and the sequence goes on.
    if (auto* map = cmn.level.Find<ChapterMap>()) (map->*change)(room);
  };
}

}  // namespace

Step Each(Names objects, void (*change)(const Object&)) {
  return [=](Cmn& cmn) {
    for (const std::string& name : objects) change(cmn.Obj(name));
  };
}

Condition AllDone(Names events) {
  return Condition([=](const Cmn& cmn) {
    // An empty list counts as done, so OthersDone also holds when `mine` is the only event of its
    // set.
    return std::ranges::all_of(events, [&](const auto& event) { return cmn.IsEventDone(event); });
  });
}

Condition OthersDone(Names set, const std::string& mine) {
  // `set` is the function's own copy. Leaving `mine` out lets a script ask whether this is the
  // last event before marking it.
  std::erase(set, mine);
  return AllDone(set);
}

Condition HasAllParts(std::string item, int count) {
  return Condition([=](const Cmn& cmn) { return cmn.level.items.CheckMultiObject(item, count); });
}

Condition InReplay() {
  return Condition([](const Cmn& cmn) { return cmn.IsReplay(); });
}

Step If(Condition condition, Steps then, Steps otherwise) {
  // The condition is tested when the sequence reaches this step, so it sees what the earlier steps
  // have changed. The chosen branch receives `next` and holds the sequence until it is through.
  return [condition, then = Step(std::move(then)), otherwise = Step(std::move(otherwise))](
             Cmn& cmn, Callback next) { (condition.Holds(cmn) ? then : otherwise)(cmn, next); };
}

Step Fork(Steps steps) {
  // Takes no callback, so the outer sequence goes on at once while the forked steps run beside it.
  return [all = Step(std::move(steps))](Cmn& cmn) { cmn.Run(all); };
}

Step Wait(double seconds) {
  return [=](Cmn& cmn, Callback next) { Pause(cmn, seconds, next); };
}

Step WaitBetween(int low, int high) {
  return [=](Cmn& cmn, Callback next) {
    // Drawn each time the step runs, so inside Forever one round may wait longer than another.
    Pause(cmn, cmn.level.engine.random().Between(low, high), next);
  };
}

Step Forever(Steps steps) {
  // The callback is ignored, so nothing placed after this step in the same sequence is reached;
  // put it in a Fork to go on beside it. Wait(0) goes through a timer between rounds: without it,
  // steps that end at once would call themselves without end.
  return [steps](Cmn& cmn, Callback) { cmn.Run(steps, Wait(0), Forever(steps)); };
}

Step Attach(std::string object, std::string parent) {
  return [=](Cmn& cmn) { cmn.Obj(object).AttachTo(parent); };
}

Step Put(std::string object, Vec2 pos) {
  return [=](Cmn& cmn) { cmn.Obj(object).SetPos(pos); };
}

Step Rewind(std::string animation, std::string clip) { return Pose(animation, clip, 0); }

Step Rest(std::string animation, std::string clip) { return Pose(animation, clip, kPastTheEnd); }

Step Play(std::string animation, std::string clip) {
  return [=](Cmn& cmn, Callback next) {
    const Object object = cmn.Obj(animation);
    // Played without a callback, since the end handler is set below, once the clip that really
    // began can be read.
    Begin(object, clip, {});
    // Nothing would ever end on a missing object, so the sequence goes on at once.
    if (!object) return next();
    const auto is_running = [object, begun = object.clip()](double) {
      // The wait lasts while the same clip plays and still has an end handler. If another Play
      // puts a different clip in its place, the next look ends this wait.
      return object.playing() && object.clip() == begun && object.handler(Trigger::kEnd);
    };
    object.On(Trigger::kEnd, EndOf(cmn, is_running, next));
  };
}

Step Start(std::string animation, std::string clip) {
  return [=](Cmn& cmn) { Begin(cmn.Obj(animation), clip, {}); };
}

Step Animate(std::string name, Prop prop, Keys keys) {
  return [=](Cmn& cmn, Callback next) {
    const Object object = cmn.Obj(name);
    // A track that runs on past these keys is another one, and may be endless.
    const auto is_running = [object, prop, length = keys.back().time](double waited) {
      // With keys that end at 2 seconds, the look at 2.0 still waits and the one at 2.25 ends the
      // wait, even if the property is still moving.
      return object.IsAnimating(prop) && waited < length + kWatchInterval;
    };
    // A missing object gets no watch; the line below goes on directly. With both, `next` would run
    // twice.
    object.Animate(prop, keys, object ? EndOf(cmn, is_running, next) : Callback());
    if (!object) next();
  };
}

Step Fade(std::string object, double from, double to, double seconds, Ease ease) {
  return Animate(object, Prop::kAlpha, {{0, ease, from}, {seconds, ease, to}});
}

Step FadeIn(std::string object, double seconds) { return Fade(object, 0, 1, seconds); }

Step FadeOut(std::string object, double seconds) { return Fade(object, 1, 0, seconds); }

Step MoveTo(std::string object, Vec2 pos, double seconds, Ease ease) {
  return [=](Cmn& cmn, Callback next) {
    // The starting position is read when the step runs, not when the script is built, so the move
    // begins where earlier steps left the object. That is why Animate is made and called in here.
    Animate(object, Prop::kPos, {{0, ease, cmn.Obj(object).pos()}, {seconds, ease, pos}})(cmn,
                                                                                          next);
  };
}

Step Sfx(std::string file) {
  return [=](Cmn& cmn) { cmn.level.audio.PlayAudio(Channel::kSnd, cmn.AudioPath("sfx", file)); };
}

Step CommonSfx(std::string file) { return Sfx("assets/levels/common/audio/" + file); }

Step TakeSound() { return CommonSfx("aud_game_take_stuff"); }

Step Voice(std::string file) {
  // StopVoice does not wait for its fade, so the new voice is started while the old one is still
  // fading out.
  return InOrder(StopVoice(kVoiceFade), [=](Cmn& cmn) {
    cmn.level.audio.PlayAudio(Channel::kVoc, cmn.AudioPath("voc", file));
  });
}

Step StopVoice(double fade_seconds) {
  return [=](Cmn& cmn) { cmn.level.audio.StopVoice(fade_seconds); };
}

Step StopAmbience() {
  return [](Cmn& cmn) { cmn.level.audio.StopAllEnv(); };
}

Step RoomAmbience() {
  // The room is asked for at run time: in a room "rm_a" the file is "aud_rm_a_env".
  return [](Cmn& cmn) { cmn.PlayOnlyAmbience(Name("aud_{}_env", cmn.room())); };
}

Step Music(std::string file, double seconds) {
  return [=](Cmn& cmn) {
    cmn.level.audio.PlayAudio(Channel::kMus, "assets/levels/common/audio/" + file,
                              {.mus_time = seconds});
  };
}

Step Remark(std::string id) {
  return [=](Cmn& cmn) { cmn.level.texts.ShowBbt(id); };
}

Step Say(std::string id) {
  return [=](Cmn& cmn) { cmn.level.texts.ShowDlgBbt(id); };
}

Step HideRemark() {
  return [](Cmn& cmn) { cmn.level.interface.BBTHide(); };
}

Step Video(std::string name) {
  return [=](Cmn& cmn, Callback next) {
    cmn.level.video.PlayFullscreenVideo(
        Name("assets/levels/{}/{}/vid_{}", cmn.chapter(), cmn.room(), name),
        {.trg = next,
         .mus = cmn.AudioPath("mus", Name("aud_vid_{}_mus", name)),
         .voc = cmn.AudioPath("voc", Name("aud_vid_{}_voc", name))});
  };
}

Step Tutorial(std::string event, Vec2 pos, std::vector<TutorialArrow> arrows) {
  return [=](Cmn& cmn) { cmn.level.tutorials.TutorialShow(event, pos, arrows); };
}

Step HoldBarOpenForTutorial() {
  return [](Cmn& cmn) {
    const Interface& interface = cmn.level.interface;
    if (!cmn.level.state.IsOn(&CustomGameMode::tutorial)) return;
    // The setting is saved before it is switched off below, and also when it is off already, so
    // the saved value is the one from before the tutorial.
    interface.InventoryAutoHideSave();
    if (!interface.InventoryAutoHideGet()) return;
    interface.InventoryAutoHideSet(false);
    interface.InventoryOpen();
  };
}

Step Mark(std::string event) {
  return [=](Cmn& cmn) { cmn.SetEventDone(event); };
}

Step Fire(std::string event) {
  return [=](Cmn& cmn) { cmn.CallEventHandler(event); };
}

// Marked first, so that the event's handler already finds it done.
Step MarkAndFire(std::string event) { return InOrder(Mark(event), Fire(event)); }

Step TakeWhatIsLeft(const Names& pickups) {
  Steps take = {TakeSound()};
  // Each pickup is tested when its turn comes. With three pickups and one taken, the sound plays
  // once and the other two are marked and fired; a pickup that an earlier handler has marked is
  // passed over.
  for (const std::string& event : pickups) take.push_back(If(!Done(event), {MarkAndFire(event)}));
  // With everything taken already, not even the sound plays.
  return If(!AllDone(pickups), take);
}

Step HintAt(std::string event, std::string object) {
  return [=](Cmn& cmn) {
    // The hint's type decides which field is changed, so it must be set before this step runs.
    HintRecord& hint = cmn.level.game.hint[event];
    (hint.type == HintRecord::Type::kGet ? hint.get_obj : hint.use_place) = object;
  };
}

Step SetObjective(int number) {
  return [=](Cmn& cmn) { cmn.level.extras.SetCurrentGlobalTask(number); };
}

Step ShowObjective() {
  return [](Cmn& cmn) { cmn.level.extras.ShowGlobalTask(); };
}

Step Lock() {
  return [](Cmn& cmn) { cmn.level.lock.LockRoom(); };
}

Step Unlock() {
  return [](Cmn& cmn) { cmn.level.lock.Unlock(); };
}

Step InterfaceInput(bool on) {
  return [=](Cmn& cmn) { cmn.level.widgets.InterfaceSetInput(on); };
}

Step PlayWidgets(bool shown) {
  return [=](Cmn& cmn) {
    using enum InterfaceWidget;
    for (const auto kind : {kTaskPanel, kInventory, kBtnHint, kBtnGuide, kBtnMenu, kBtnMap}) {
      // Showing fades the widgets in, while hiding takes them away at once.
      cmn.level.widgets.WidgetSetVisible(kind, shown, /*fade=*/shown);
      cmn.level.widgets.WidgetSetInput(kind, shown);
    }
  };
}

Step AddItem(std::string item, std::string from) {
  return [=](Cmn& cmn) { cmn.level.interface.InventoryItemAdd("inv_" + item, from); };
}

Step AddComplexItem(std::string item, std::string from) {
  return [=](Cmn& cmn) { cmn.level.items.InventoryComplexItemAdd("inv_" + item, from); };
}

Step AddItemPart(std::string item, int count, std::string from) {
  return [=](Cmn& cmn) {
    // The interface gets the name with "inv_", but GetMultyObject gets the plain one. The callback
    // holds a reference to the level's items and not to `cmn`, so it does not depend on the
    // sequence's own object.
    cmn.level.interface.InventoryItemAdd(
        "inv_" + item, from, [=, &items = cmn.level.items] { items.GetMultyObject(item, count); });
  };
}

Step RemoveItem(std::string item) {
  return [=](Cmn& cmn) { cmn.level.interface.InventoryItemRemove("inv_" + item); };
}

Step SetMarker(std::string complex_item, bool lit) {
  // The flag serves as the alpha: lit gives 1, unlit 0.
  return [=](Cmn& cmn) { cmn.Obj(Name("inv_{}_star_light", complex_item)).SetAlpha(lit); };
}

Step OpenOnMap(std::string room) { return OnMap(&ChapterMap::OpenRoom, room); }

Step BlockOnMap(std::string room) { return OnMap(&ChapterMap::BlockRoom, room); }

Step CountMapTask(std::string room) { return OnMap(&ChapterMap::DecreaseRoomTasks, room); }

Step CloseZone() {
  return [](Cmn& cmn) { cmn.level.zones.CloseSubRoom(); };
}

Step CloseComplexItem() {
  return [](Cmn& cmn) { cmn.level.items.HideComplexItem(); };
}

Step GotoRoom(std::string room) {
  return [=](Cmn& cmn) { cmn.level.rooms.GotoRoom(room); };
}

Step Blackout() {
  return [](Cmn& cmn) { cmn.Obj(cmn.room()).SetColor({0, 0, 0}); };
}

// The switch saves the profile when the frame is over, so these writes are stored with it.
Step GoOnToChapter(int number, std::string start_room) {
  // The jump that names no event and no room: every record of the new chapter starts afresh.
  constexpr char kFreshStart[] = "2";
  return [=](Cmn& cmn) {
    const std::string chapter = Name("level{}", number);
    cmn.level.loader.LevelSwitch(chapter, kFreshStart);
    // Written to the standard track by name, whichever track is current. For number 3 the chapter
    // becomes "level3".
    TrackProgress::Common& common = cmn.level.state.track(Track::kStd).common;
    common.chapter = chapter;
    common.currentroom = start_room;
    // Kept at once as well: a game that stops before the switch still goes on in the new chapter.
    cmn.level.profile.Save();
  };
}

Step StoryUnderWay(bool on) {
  return [=](Cmn& cmn) {
    // Outside a chapter there is no such module, and nothing changes.
    if (auto* chapter = cmn.level.Find<LevelModule>()) chapter->in_progress = on;
  };
}

Step DarkenForTheEnd() {
  return [](Cmn& cmn) {
    cmn.Obj(cmn.room()).SetColor({0, 0, 0});
    constexpr InterfaceWidget kGone[] = {InterfaceWidget::kInventory, InterfaceWidget::kBtnHint,
                                         InterfaceWidget::kBtnGuide, InterfaceWidget::kBtnMap,
                                         InterfaceWidget::kBtnMenu};
    // Input is taken from all five before the first is hidden.
    for (const InterfaceWidget kind : kGone) cmn.level.widgets.WidgetSetInput(kind, false);
    for (const InterfaceWidget kind : kGone) cmn.level.widgets.WidgetSetVisible(kind, false);
    cmn.level.state.played().common.gamewin = true;
  };
}

Step EndStory() {
  // The win is recorded before the move to the credits. The `true` is GotoRoom's dontsave.
  return InOrder(DarkenForTheEnd(), [](Cmn& cmn) { cmn.level.rooms.GotoRoom("rm_credits", true); });
}

}  // namespace wh::steps
