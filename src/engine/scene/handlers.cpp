/*
 * Turns call texts from scene data into callbacks and runs them against functions bound by name.
 * Parse checks only the syntax and notes the largest argument count for each name, so functions
 * may be bound later. Check compares those counts with what is bound, and Invoke looks the name up
 * afresh on each run.
 */
#include "engine/scene/handlers.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/base/text.h"

namespace wh {
namespace {

struct Call {
  std::string function;
  std::vector<std::string> arguments;
};

// Trimmed, and the empty ones kept: an argument may be left out.
std::vector<std::string_view> Fields(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // The bound is inclusive so that a trailing separator yields a last empty piece: "1," gives "1"
  // and "".
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.push_back(Trim(text.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

std::string_view Unquote(std::string_view text) {
  // The length test keeps a lone quote mark from serving as both ends.
  const bool quoted = text.size() >= 2 && text.front() == text.back() &&
                      (text.front() == '\'' || text.front() == '"');
  return quoted ? text.substr(1, text.size() - 2) : text;
}

bool IsFunctionName(std::string_view name) {
  // Taken as unsigned char because isalnum is undefined for negative values, which bytes beyond
  // ASCII may have.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '.';
  });
}

Call ParseCall(std::string_view text) {
  const auto malformed = [&] { return std::invalid_argument(Name("malformed call \"{}\"", text)); };
  const size_t open = text.find('(');
  Call call{std::string(Trim(text.substr(0, open)))};
  if (!IsFunctionName(call.function)) throw malformed();
  if (open == text.npos) return call;

  // The next parenthesis must be the closing one at the very end, which rules out nested calls and
  // trailing text, and also parentheses inside quotes.
  if (text.find_first_of("()", open + 1) != text.size() - 1 || text.back() != ')')
    throw malformed();
  const std::string_view list = Trim(text.substr(open + 1, text.size() - open - 2));
  // "f()" has no arguments, whereas "f(,)" has two empty ones.
  if (list.empty()) return call;
  for (const std::string_view argument : Fields(list, ',')) {
    call.arguments.emplace_back(Unquote(argument));
  }
  return call;
}

}  // namespace

Callback Handlers::Parse(std::string_view call) {
  std::vector<Call> calls;
  for (const std::string_view text : Fields(call, ';')) {
    if (!text.empty()) calls.push_back(ParseCall(text));
  }
  if (calls.empty()) return {};

  for (const Call& parsed : calls) {
    // A new name starts at 0; after "f(1)" and "f(1,2)" it holds 2.
    size_t& most = most_arguments_[parsed.function];
    most = std::max(most, parsed.arguments.size());
  }
  // The callback holds `this`, so it must not run after the Handlers object is gone.
  return [this, calls = std::move(calls)] {
    for (const Call& parsed : calls) Invoke(parsed.function, parsed.arguments);
  };
}

void Handlers::Check() {
  for (const auto& [name, given] : most_arguments_) {
    const auto found = bound_.find(name);
    if (found == bound_.end() || found->second.arity < given) unknown_.Record("handler", name);
  }
}

void Handlers::Clear() {
  bound_.clear();
  most_arguments_.clear();
}

double Handlers::ToNumber(const std::string& argument) {
  if (argument == "true") return 1;
  // Skips one leading plus, so "+5" is parsed as "5".
  const std::string_view digits = std::string_view(argument).substr(argument.starts_with('+'));
  return ParseNumber<double>(digits).value_or(0);
}

void Handlers::Add(std::string name, Bound bound) { bound_[std::move(name)] = std::move(bound); }

void Handlers::Invoke(const std::string& name, Arguments arguments) {
  const auto found = bound_.find(name);
  if (found == bound_.end()) return unknown_.Record("handler", name);
  // A copy, because the function may bind its own name again.
  const Bound bound = found->second;
  // Missing arguments become empty texts and surplus ones are cut. The list is this call's own
  // copy, so the callback's stays as parsed for the next run.
  arguments.resize(bound.arity);
  bound.call(arguments);
}

}  // namespace wh
