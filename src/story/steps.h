#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

#include "game/interface/text/tutorial_arrow.h"
#include "story/cmn.h"

// The words that the story is written in. Steps that wait say so; a wait on an object that is
// missing or goes missing, or on an animation that is replaced, ends by itself, so input cannot
// stay locked.
namespace wh::steps {

// Any number of names: Delete("spr_a", "spr_b"), or a list of them.
struct Names : std::vector<std::string> {
  Names(std::vector<std::string> names) : vector(std::move(names)) {}
  Names(const std::convertible_to<std::string> auto&... names) : vector{std::string(names)...} {}
};

// Does something to each of the objects.
Step Each(Names objects, void (*change)(const Object&));

// Conditions.
Condition AllDone(Names events);
Condition Done(const auto&... events) { return AllDone(Names(events...)); }
// Every event of an any-order set but `mine`.
Condition OthersDone(Names set, const std::string& mine);
// All pieces of a multi-part item are held.
Condition HasAllParts(std::string item, int count);
Condition InReplay();

// Flow.
Step If(Condition condition, Steps then, Steps otherwise = {});
// Starts the steps and does not wait for them.
Step Fork(Steps steps);
Step Meanwhile(auto&&... steps) { return Fork(InOrder(steps...)); }
// Waits.
Step Wait(double seconds);
// Waits a whole number of seconds, both ends included.
Step WaitBetween(int low, int high);
// Runs the steps over and over; they must wait somewhere.
Step Forever(Steps steps);

// Objects.
Step Delete(const auto&... objects) {
  return Each(Names(objects...), [](const Object& object) { object.Delete(); });
}
// Alpha 1 and alpha 0.
Step Show(const auto&... objects) {
  return Each(Names(objects...), [](const Object& object) { object.SetAlpha(1); });
}
Step Hide(const auto&... objects) {
  return Each(Names(objects...), [](const Object& object) { object.SetAlpha(0); });
}
// Input on and off.
Step Enable(const auto&... objects) {
  return Each(Names(objects...), [](const Object& object) { object.SetInput(true); });
}
Step Disable(const auto&... objects) {
  return Each(Names(objects...), [](const Object& object) { object.SetInput(false); });
}
// Alpha and input together.
Step Reveal(const auto&... objects) {
  return Each(Names(objects...), [](const Object& object) { object.SetAlpha(1).SetInput(true); });
}
Step Conceal(const auto&... objects) {
  return Each(Names(objects...), [](const Object& object) { object.SetAlpha(0).SetInput(false); });
}
// Alpha, input, visibility and activity together: for gates and highlights.
Step SwitchOn(const auto&... objects) {
  return Each(Names(objects...), [](const Object& object) { object.SetAlpha(1).SetEnabled(true); });
}
Step SwitchOff(const auto&... objects) {
  return Each(Names(objects...),
              [](const Object& object) { object.SetAlpha(0).SetEnabled(false); });
}
Step Attach(std::string object, std::string parent);
Step Put(std::string object, Vec2 pos);

// Frame animations. An empty clip is the one that the animation has.
Step Rewind(std::string animation, std::string clip = {});
// The last pose.
Step Rest(std::string animation, std::string clip = {});
// Waits. A named clip plays from its start; without one the animation or video plays on.
Step Play(std::string animation, std::string clip = {});
// The same without waiting.
Step Start(std::string animation, std::string clip = {});

// Property animations. They all wait.
Step Animate(std::string object, Prop prop, Keys keys);
Step Fade(std::string object, double from, double to, double seconds, Ease ease = kLinear);
Step FadeIn(std::string object, double seconds);
Step FadeOut(std::string object, double seconds);
Step MoveTo(std::string object, Vec2 pos, double seconds, Ease ease = kLinear);

// Sound: Sfx("aud_use_jack") is one of the chapter's, CommonSfx("aud_game_paper_1") of all.
Step Sfx(std::string file);
Step CommonSfx(std::string file);
Step TakeSound();
// Fades out the last voice line and starts this one.
Step Voice(std::string file);
Step StopVoice(double fade_seconds);
Step StopAmbience();
// The room's own ambience, and no other.
Step RoomAmbience();
// A piece that all chapters share, until the background music returns.
Step Music(std::string file, double seconds);

// Words.
Step Remark(std::string id);
// A spoken line, which shows in every game mode.
Step Say(std::string id);
Step HideRemark();
// Waits for the end or the skip of the location's full-screen video "vid_<name>".
Step Video(std::string name);

// Tutorials. Each shows once, and only in the game modes that have them.
Step Tutorial(std::string event, Vec2 pos, std::vector<TutorialArrow> arrows = {});
// The tutorial's answer gives the player their auto-hide setting back.
Step HoldBarOpenForTutorial();

// Progress.
Step Mark(std::string event);
Step Fire(std::string event);
Step MarkAndFire(std::string event);
// Picks up, under one sound and in this order, whichever of the "get_" events are not done.
Step TakeWhatIsLeft(const Names& pickups);
// Points an event's hint at another object.
Step HintAt(std::string event, std::string object);
Step SetObjective(int number);
Step ShowObjective();

// Input. This lock also holds in a hidden-object scene.
Step Lock();
Step Unlock();
Step Locked(auto&&... steps) { return InOrder(Lock(), steps..., Unlock()); }
Step InterfaceInput(bool on);
// The task panel, the inventory and the hint, guide, menu and map buttons, with their input: gone
// at once, or faded in. A chapter's opening keeps them back until its video is over.
Step PlayWidgets(bool shown);

// The inventory. Items go without their "inv_"; `from` is the object that flies in.
Step AddItem(std::string item, std::string from = {});
Step AddComplexItem(std::string item, std::string from = {});
Step AddItemPart(std::string item, int count, std::string from);
Step RemoveItem(std::string item);
// The star on a complex item: something that fits it is held.
Step SetMarker(std::string complex_item, bool lit);

// The map.
Step OpenOnMap(std::string room);
Step BlockOnMap(std::string room);
Step CountMapTask(std::string room);

// Moving on.
Step CloseZone();
Step CloseComplexItem();
Step GotoRoom(std::string room);
// Turns the room black, so that it does not show behind the fading video that leads away from it.
Step Blackout();
// Ends the chapter: the standard track goes on, afresh, in that room of chapter `number`.
Step GoOnToChapter(int number, std::string start_room);
// Whether the credits, once shown, lead back into the chapter rather than to the menu.
Step StoryUnderWay(bool on);
// The end of the story on the track being played: the room is black, the bar and the four buttons
// go at once, the track is won, and the credits follow without being kept as the current room. A
// won story entered again goes this way too, so every step may be repeated.
Step EndStory();
// What the end leaves before the credits: the room dark, the bar and the buttons gone, the track
// won.
Step DarkenForTheEnd();

}  // namespace wh::steps
