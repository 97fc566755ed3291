#include "levels/level4/items/items.h"

#include <array>

namespace wh::level4 {

using namespace steps;

namespace {

constexpr char kChime[] = "anm_complex_windchimebase_windchime";
constexpr char kResult[] = "obj_complex_windchimebase_windchime";
constexpr char kAssembly[] = "func_baza_construct";
// A part swings in over the others, and hangs behind the one that comes next.
constexpr double kSwinging = 5;
constexpr double kHanging = 2;

struct Part {
  const char* item;
  const char* animation;
};

// In the order in which their places open.
constexpr std::array<Part, 4> kParts = {{
    {"bonenecklace", "anm_complex_windchimebase_bones"},
    {"redthreads", "anm_complex_windchimebase_rope"},
    {"feathers", "anm_complex_windchimebase_feather"},
    {"littlebells", "anm_complex_windchimebase_bells"},
}};

Names Uses() {
  Names uses;
  for (const Part& part : kParts) uses.push_back(Name("use_{}", part.item));
  return uses;
}

Names Animations() {
  Names animations;
  for (const Part& part : kParts) animations.push_back(part.animation);
  return animations;
}

Step OpenPlace(const char* item) { return Enable(Name("obj_complex_windchimebase_use_{}", item)); }

// The place that a part opens once it hangs: the next one still empty, though the feathers open
// the bells' only when the threads are in, and the bells open none.
Step OpenNext(const std::string& item) {
  if (item == "bonenecklace") {
    return If(!Done("use_redthreads"), {OpenPlace("redthreads")},
              {If(!Done("use_feathers"), {OpenPlace("feathers")},
                  {If(!Done("use_littlebells"), {OpenPlace("littlebells")})})});
  }
  if (item == "redthreads") {
    return If(Done("use_bonenecklace"),
              {If(!Done("use_feathers"), {OpenPlace("feathers")},
                  {If(!Done("use_littlebells"), {OpenPlace("littlebells")})})});
  }
  if (item == "feathers") {
    return If(Done("use_redthreads") && !Done("use_littlebells"), {OpenPlace("littlebells")});
  }
  return Step(Steps());
}

}  // namespace

// Whichever part is hung last ties the four of them into the chime.
void DeclareWindChimeBase(ComplexItem& chime) {
  const Steps assembly = {Sfx("aud_inv_windchimebase_fix"), Delete(Animations()),
                          Play(kChime, kAssembly)};
  const Steps finished = {Delete(Animations()), Enable(kResult), Rest(kChime, kAssembly),
                          SwitchOn("gfx_complex_windchimebase_windchime")};

  for (const Part& part : kParts) {
    const std::string use = Name("use_{}", part.item);
    chime.Use(part.item)
        .Plays(Layer(part.animation, kSwinging), Show(part.animation), Play(part.animation),
               If(OthersDone(Uses(), use), assembly))
        .End(If(AllDone(Uses()), finished,
                {Show(part.animation), Rest(part.animation), Layer(part.animation, kHanging),
                 OpenNext(part.item)}));
  }
  chime.MarkerFollows({"bonenecklace", "redthreads", "feathers", "littlebells"});

  chime.EmptiedBy("get_windchime");
  chime.GivesOnClosing(AllDone(Uses()), {"windchime"});
  chime.Pickup("windchime").At(kResult);

  TouchHandler(chime, "touch_windchimebase", [&chime](int) {
    return Locked(Sfx("aud_inv_xx_bones_bonenecklace"), chime.AskFor("bonenecklace"), Play(kChime));
  });
}

}  // namespace wh::level4
