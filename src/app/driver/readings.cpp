/*
 * Turns scene objects, pointer targets and the game's state into JSON text, and checks the state
 * against what a script expects. State gathers the fields for both DescribeState and ExpectState,
 * so a script can expect exactly what it can print. Nothing here steps the engine, so a reading
 * takes no game time.
 */
#include "app/driver/readings.h"

#include <nlohmann/json.hpp>

#include "app/driver/command_line.h"
#include "engine/base/unknown_names.h"
#include "engine/base/utf8.h"
#include "engine/input/pointer.h"
#include "engine/scene/scene.h"

namespace wh {
namespace {

using Json = nlohmann::json;

// Typed names and script lines need not be valid UTF-8.
std::string Dump(const Json& json) {
  // The -1 keeps the output on one line, which answers of one line each depend on. Bytes that are
  // not valid UTF-8 are replaced, where the default handler would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json State(Engine& engine, const GameView& game) {
  const GameStatus status = game.status();
  // An empty string is not valid JSON, so it becomes an empty object instead of going to the
  // parser.
  const std::string saved = game.SavedStateJson();
  return {{"level", status.level},
          {"room", status.room},
          {"zone", status.zone},
          {"inventory", status.inventory},
          {"locked", status.locked},
          {"unknown", engine.unknown().names()},
          {"saved_state", saved.empty() ? Json::object() : Json::parse(saved)}};
}

}  // namespace

std::string DescribeObject(Engine& engine, std::string_view name) {
  // A missing object reads as null and not as an error, so a script can ask whether it exists.
  const Object object = engine.scene()[name];
  if (!object) return "null";

  const Kind kind = object.kind();
  Json json = {{"kind", KindName(kind)},
               {"parent", object.parent()},
               {"x", object.x()},
               {"y", object.y()},
               {"abs_x", object.AbsolutePos().x},
               {"abs_y", object.AbsolutePos().y},
               {"layer", object.layer()},
               {"scale_x", object.scale().x},
               {"scale_y", object.scale().y},
               {"angle", object.angle()},
               {"alpha", object.alpha()},
               {"input", object.input()},
               {"visible", object.visible()},
               {"active", object.active()}};
  if (kind == Kind::kText || kind == Kind::kTextEdit) {
    // A masked text gives the same stars in both fields, so only its length shows: five characters
    // read as "*****".
    const bool is_password = object.Snapshot()->text.masked;
    const std::string stars(utf8::Length(object.ShownText()), '*');
    json["text"] = is_password ? stars : object.text();
    json["shown_text"] = is_password ? stars : object.ShownText();
  }
  // The fields from here on are left out when they do not apply, rather than set to null.
  if (!object.picture().empty()) json["picture"] = object.picture();
  if (kind == Kind::kAnimation || kind == Kind::kVideo) json["frame"] = object.frame();
  if (kind == Kind::kTimer) json["time"] = object.time();
  return Dump(json);
}

std::string DescribeTargets(Engine& engine) {
  Json json = Json::array();
  for (const Pointer::Target& target : engine.pointer().Targets()) {
    json.push_back({{"name", target.name}, {"x", target.pos.x}, {"y", target.pos.y}});
  }
  return Dump(json);
}

std::string DescribeState(Engine& engine, const GameView& game) {
  return Dump(State(engine, game));
}

void ExpectState(Engine& engine, const GameView& game, const std::string& pointer,
                 const std::string& expected) {
  // With exceptions off, a parse failure gives a discarded value. A bare word fails here: a string
  // must come with its double quotes.
  const Json wanted = Json::parse(expected, nullptr, false);
  if (wanted.is_discarded()) throw CommandError(fmt::format("{} is not JSON", expected));

  const Json state = State(engine, game);
  Json found;
  // Both a malformed pointer and a missing key throw Json exceptions, which Driver::Execute does
  // not catch, so they are turned into a CommandError.
  try {
    found = state.at(Json::json_pointer(pointer));
  } catch (const Json::exception&) {
    throw CommandError(fmt::format("the state has nothing at {}", pointer));
  }
  // Objects and arrays must match as a whole, so {} matches only an empty object. Numbers compare
  // by value: 1 equals 1.0.
  if (found != wanted) {
    throw CommandError(fmt::format("{} is {}, not {}", pointer, Dump(found), Dump(wanted)));
  }
}

// The view converts to a JSON string, so Dump adds the quotes and escapes.
std::string JsonString(std::string_view text) { return Dump(text); }

}  // namespace wh
