/*
 * Turns a storyboard XML asset into a list of shots. The root goes through the shared templates
 * first, so shots may also come from repeats and includes, and only the expanded children have to
 * be <shot> elements.
 */
#include "engine/content/storyboard.h"

#include "engine/content/pictures.h"
#include "engine/content/templates.h"
#include "engine/engine.h"

namespace wh {

std::optional<Storyboard> LoadStoryboard(Engine& engine, std::string_view path) {
  constexpr Rect kWholeScreen{0, 0, kFieldSize.x + 2 * kWideMargin, kFieldSize.y};
  const auto root = LoadXmlAsset(engine.assets(), path, "storyboard");
  if (!root) return std::nullopt;

  Pictures& pictures = engine.pictures();
  Storyboard storyboard;
  for (const XmlElement& element : pictures.templates().Expand(*root).children) {
    element.Expect("shot", {"seconds", "caption", "pic"});
    Storyboard::Shot shot{.picture = pictures.NameFor(element, std::nullopt, kWholeScreen),
                          .caption = element.Text("caption")};
    shot.seconds = element.Number("seconds", shot.seconds);
    // Zero is refused as well as negatives; leaving the attribute out keeps the struct's 3.
    if (shot.seconds <= 0) element.FailValue("seconds");
    storyboard.shots.push_back(std::move(shot));
  }
  return storyboard;
}

}  // namespace wh
