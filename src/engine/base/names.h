#pragma once

#include <fmt/core.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace wh {

// Containers keyed by name that can be searched with a string_view.
template <typename T>
using NameMap = std::map<std::string, T, std::less<>>;
using NameSet = std::set<std::string, std::less<>>;

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};
template <typename T>
using NameHashMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

// Builds an object, event or file name: Name("spr_{}_{}", zone, item).
template <typename... Args>
std::string Name(fmt::format_string<Args...> pattern, Args&&... args) {
  return fmt::format(pattern, std::forward<Args>(args)...);
}

}  // namespace wh
