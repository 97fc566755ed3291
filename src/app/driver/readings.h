#pragma once

#include <string>
#include <string_view>

#include "app/driver/game_view.h"
#include "engine/engine.h"

// What the driver reads from the running game, as JSON text.
namespace wh {

std::string DescribeObject(Engine& engine, std::string_view name);
std::string DescribeTargets(Engine& engine);
std::string DescribeState(Engine& engine, const GameView& game);

// Throws CommandError unless the state holds `expected` at the JSON pointer.
void ExpectState(Engine& engine, const GameView& game, const std::string& pointer,
                 const std::string& expected);

std::string JsonString(std::string_view text);

}  // namespace wh
