/*
 * Reads particle effects and looks them up by path, keeping every answer. The constructor loads
 * the shared rules once; Get then asks Find on the first request for a path and remembers the
 * result, found or not. Find prefers the path's own file and falls back on the rules in the order
 * they were written.
 */
#include "engine/content/effects.h"

#include "engine/base/text.h"
#include "engine/base/unknown_names.h"
#include "engine/content/palette.h"
#include "engine/content/pictures.h"
#include "engine/content/xml_file.h"
#include "engine/engine.h"

namespace wh {
namespace {

constexpr char kDefaultPicture[] = "shape:glow:white";
constexpr double kMostParticles = 10'000;  // alive at once

Effect ReadEffect(const XmlElement& element, const Palette& palette) {
  element.Expect("effect", {"match", "pic", "rate", "burst", "life", "speed", "radius", "ring",
                            "start_size", "end_size", "gravity", "color", "blend", "trail"});
  // A default-constructed Effect supplies the values of attributes left out, so the defaults are
  // written only once, in the struct.
  const Effect usual;
  Effect effect{
      .picture = element.Text("pic", kDefaultPicture),
      .rate = element.Number("rate", usual.rate),
      .burst = element.Integer("burst", usual.burst),
      .life = element.Number("life", usual.life),
      .speed = element.Number("speed", usual.speed),
      .radius = element.Number("radius", usual.radius),
      .ring = element.Flag("ring", usual.ring),
      .start_size = element.Number("start_size", usual.start_size),
      .end_size = element.Number("end_size", usual.end_size),
      .gravity = element.Point("gravity"),
      .color = palette.Read(element, "color"),
      .blend = element.Choice<Blend>(
          "blend", {{"add", Blend::kAdditive}, {"normal", Blend::kNormal}}, usual.blend),
      .trail = element.Flag("trail", usual.trail),
  };
  if (effect.life <= 0) element.FailValue("life");
  if (effect.burst > kMostParticles) element.FailValue("burst");
  // Rate times life is the number alive once births and deaths balance: 2000 a second living 6
  // seconds make 12,000, over the limit, though either number alone would pass.
  if (effect.rate * effect.life > kMostParticles) element.FailValue("rate");
  return effect;
}

}  // namespace

Effects::Effects(Engine& engine) : engine_(engine) {
  const auto root = LoadXmlAsset(engine.assets(), "assets/effects", "effects");
  if (!root) return;
  // Nothing is caught here, so a malformed rule stops the construction, whereas a malformed file
  // of a single effect is only logged by Find.
  for (const XmlElement& rule : root->children) {
    rules_.push_back({rule.Required("match"), ReadEffect(rule, engine.pictures().palette())});
  }
}

const Effect* Effects::Get(std::string_view path) {
  if (path.empty()) return nullptr;
  auto found = found_.find(path);
  if (found == found_.end()) {
    // Misses are stored too, so a missing effect costs one search and is recorded once. The
    // pointer returned below stays valid because a map never moves its entries and none is erased
    // here.
    found = found_.emplace(path, Find(path)).first;
    if (!found->second) engine_.unknown().Record("effect", path);
  }
  return found->second ? &*found->second : nullptr;
}

std::optional<Effect> Effects::Find(std::string_view path) const {
  try {
    if (const auto own = LoadXmlAsset(engine_.assets(), path, "effect")) {
      return ReadEffect(*own, engine_.pictures().palette());
    }
  } catch (const ContentError& error) {
    // A malformed file of its own does not fall through to the rules: the error is logged and the
    // path counts as having no effect.
    engine_.log().Line(error.what());
    return std::nullopt;
  }
  for (const Rule& rule : rules_) {
    if (MatchesGlob(rule.match, path)) return rule.effect;
  }
  return std::nullopt;
}

}  // namespace wh
