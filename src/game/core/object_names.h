#pragma once

#include <string>
#include <string_view>

// Object and event names carry their kind before the first "_": "rm_cafe", "get_coin1".
namespace wh {

// "rm" of "rm_cafe"; empty without a "_".
inline std::string GetObjectPrefix(std::string_view name) {
  const size_t cut = name.find('_');
  return std::string(cut == name.npos ? "" : name.substr(0, cut));
}

// "complex_radio" of "inv_complex_radio"; empty without a "_".
inline std::string GetObjectName(std::string_view name) {
  const size_t cut = name.find('_');
  return std::string(cut == name.npos ? "" : name.substr(cut + 1));
}

// "7" of "obj_task_7"; the whole name without a "_".
inline std::string GetObjectPostfix(std::string_view name) {
  return std::string(name.substr(name.rfind('_') + 1));
}

}  // namespace wh
