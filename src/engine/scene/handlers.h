#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/names.h"
#include "engine/base/unknown_names.h"

namespace wh {

// The functions that scene data can name: press="rm_neartown.clk_jack(1)". Arguments are literals
// separated by commas, and a text needs no quotes.
class Handlers {
 public:
  explicit Handlers(UnknownNames& unknown) : unknown_(unknown) {}

  // The parameters of `function` may be int, double, bool or const std::string&. Arguments that
  // scene data leaves out arrive as zero, false or empty. Binding a name again replaces it.
  template <typename Function>
  void Bind(std::string name, Function function) {
    Add(std::move(name), Adapt(std::move(function), &Function::operator()));
  }

  // Turns a call, or several separated by ";", into a callback that looks the function up when it
  // runs. Throws std::invalid_argument when `call` is malformed.
  Callback Parse(std::string_view call);

  // Records every parsed call whose function is not bound, or takes fewer arguments than given.
  void Check();
  void Clear();

 private:
  using Arguments = std::vector<std::string>;
  struct Bound {
    size_t arity = 0;
    std::function<void(const Arguments&)> call;  // given exactly `arity` arguments
  };

  template <typename T>
  static T Convert(const std::string& argument) {
    if constexpr (std::is_same_v<T, std::string>) {
      return argument;
    } else {
      return static_cast<T>(ToNumber(argument));
    }
  }

  template <typename Function, typename Result, typename... Params>
  static Bound Adapt(Function function, Result (Function::*)(Params...) const) {
    return {sizeof...(Params), [function = std::move(function)](const Arguments& arguments) {
              [&]<size_t... kIndex>(std::index_sequence<kIndex...>) {
                function(Convert<std::decay_t<Params>>(arguments[kIndex])...);
              }
              (std::index_sequence_for<Params...>{});
            }};
  }

  // "true" is 1; what is no number is 0.
  static double ToNumber(const std::string& argument);
  void Add(std::string name, Bound bound);
  void Invoke(const std::string& name, Arguments arguments);

  UnknownNames& unknown_;
  NameHashMap<Bound> bound_;
  NameMap<size_t> most_arguments_;  // of every function that a parsed call names
};

}  // namespace wh
