/*
 * Turns lines of text into Player actions and readings, and each outcome into a JSON answer.
 * Execute finds the handler by the first word and passes it a Call, which bundles the engine, the
 * player, the rest of the line and the slot for the answer's value. A handler that reads something
 * fills that slot; the others leave it at "null". A CommandError becomes the answer's error, while
 * other exceptions pass through to the caller. RunScript repeats this line by line and decides
 * whether to go on.
 */
#include "app/driver/driver.h"

#include <algorithm>
#include <istream>
#include <ostream>

#include "app/driver/command_line.h"
#include "app/driver/readings.h"

namespace wh {
namespace {

// One command being carried out. Each reads its whole line before it acts.
struct Call {
  Engine& engine;
  const GameView& game;
  Player& player;
  CommandLine& line;
  std::string& value;

  // The argument is evaluated before this body, and the caller acts only on what it returns. So
  // "wait 2 3" reads 2, then fails on the 3 before any time has passed.
  template <typename Argument>
  Argument Last(Argument argument) const {
    line.ExpectEnd();
    return argument;
  }
};

void Settle(const Call& call) {
  call.line.ExpectEnd();
  call.player.Settle();
}

void Until(const Call& call) {
  const std::string name = call.line.Word("a name");
  const double limit = call.line.AtEnd() ? Player::kPatience : call.Last(call.line.Seconds());
  call.player.WaitUntilClickable(name, limit);
}

void Drag(const Call& call) {
  const Spot from = call.line.NameOrPoint();
  call.line.Expect("to");
  call.player.Drag(from, call.Last(call.line.NameOrPoint()));
}

void Tap(const Call& call) {
  // Spots() parses the whole list before the first tap, so a malformed last word means that
  // nothing is tapped. A tap that fails later leaves the earlier ones done.
  for (const Spot& spot : call.line.Spots()) call.player.Tap(spot);
}

void Put(const Call& call) {
  const Spot from = call.line.NameOrPoint();
  call.line.Expect("on");
  call.player.Put(from, call.Last(call.line.NameOrPoint()));
}

void Expect(const Call& call) {
  const std::string pointer = call.line.Word("a JSON pointer");
  // The value is read with Rest, so JSON that contains blanks needs no extra quoting.
  ExpectState(call.engine, call.game, pointer, call.line.Rest("a JSON value"));
}

void Shot(const Call& call) {
  const std::string file = call.line.Rest("a file name");
  if (!call.engine.SaveScreenshot(file)) throw CommandError(fmt::format("cannot write {}", file));
}

struct Command {
  std::string_view name;
  void (*run)(const Call&);
};

// The lambdas capture nothing, which lets them convert to the plain function pointers of Command.
// "type" goes without Last because Verbatim already takes everything to the end of the line.
constexpr Command kCommands[] = {
    {"wait", [](const Call& c) { c.player.Wait(c.Last(c.line.Seconds())); }},
    {"settle", Settle},
    {"until", Until},
    {"move", [](const Call& c) { c.player.Give(c.Last(PointerMove{c.line.Point()})); }},
    {"press", [](const Call& c) { c.player.Give(c.Last(PointerPress{})); }},
    {"release", [](const Call& c) { c.player.Give(c.Last(PointerRelease{})); }},
    {"click", [](const Call& c) { c.player.Click(c.Last(c.line.NameOrPoint())); }},
    {"drag", Drag},
    {"tap", Tap},
    {"put", Put},
    {"key", [](const Call& c) { c.player.Give(c.Last(KeyPress{c.line.KeyCode()})); }},
    {"type", [](const Call& c) { c.player.Give(Typing{c.line.Verbatim("a text")}); }},
    {"get",
     [](const Call& c) { c.value = DescribeObject(c.engine, c.Last(c.line.Word("a name"))); }},
    {"targets", [](const Call& c) { c.value = c.Last(DescribeTargets(c.engine)); }},
    {"state", [](const Call& c) { c.value = c.Last(DescribeState(c.engine, c.game)); }},
    {"expect", Expect},
    {"shot", Shot},
};

const Command& FindCommand(const std::string& name) {
  const auto* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw CommandError(fmt::format("no command \"{}\"", name));
  return *command;
}

}  // namespace

// The value is inserted as it stands because it is JSON already; the error is plain text and must
// be quoted and escaped.
std::string Driver::Answer::ToJson() const {
  return ok() ? fmt::format(R"({{"ok":true,"value":{}}})", value)
              : fmt::format(R"({{"ok":false,"error":{}}})", JsonString(error));
}

Driver::Driver(Engine& engine, const GameView& game, Callback after_frame)
    : engine_(engine), game_(game), player_(engine, game, std::move(after_frame)) {
  player_.Frame();
}

Driver::Answer Driver::Execute(std::string_view text) {
  Answer answer;
  CommandLine line(text);
  if (line.AtEnd()) return answer;
  try {
    FindCommand(line.Word("a command")).run({engine_, game_, player_, line, answer.value});
  } catch (const CommandError& error) {
    // Only the answer reports the failure: events delivered before the throw are not undone.
    answer.error = error.what();
  }
  return answer;
}

bool Driver::RunScript(std::istream& script, std::ostream& answers, OnFailure on_failure) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    // Skipped lines get no answer but still raise the number, so the log names the line as counted
    // in the script.
    if (CommandLine(line).AtEnd()) continue;
    const Answer answer = Execute(line);
    // std::endl flushes, so a program that waits for each answer before it sends the next command
    // is not left hanging.
    answers << answer.ToJson() << std::endl;

    if (on_failure == OnFailure::kGoOn) {
      // The answer to the command that quit has been written by now, and quitting counts as
      // success. With kStop the script runs on after a quit, so it can still read the state.
      if (engine_.is_quitting()) break;
    } else if (!answer.ok()) {
      engine_.log().Write("the script stopped at line {}: {}", number, line);
      return false;
    }
  }
  return true;
}

}  // namespace wh
