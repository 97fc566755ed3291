/*
 * Interpolates between a track's keys: ValueAt finds the two keys around a time, and Eased bends
 * the linear share between them.
 */
#include "engine/scene/keys.h"

#include <algorithm>

namespace wh {

double Eased(Ease ease, double share) {
  switch (ease) {
    case kEaseIn: return share * share;
    case kEaseOut: return share * (2 - share);
    case kEaseInOut: return share * share * (3 - 2 * share);
    case kLinear: break;
  }
  return share;
}

Key::Value ValueAt(const Keys& keys, double time) {
  const auto to =
      std::find_if(keys.begin(), keys.end(), [&](auto& key) { return key.time > time; });
  if (to == keys.begin()) return to->value;
  const Key& from = *(to - 1);
  if (to == keys.end()) return from.value;

  // With keys in order, the strict comparison above leaves from.time <= time < to->time, so the
  // divisor is positive.
  const double share = Eased(to->ease, (time - from.time) / (to->time - from.time));
  Key::Value value = from.value;
  for (size_t i = 0; i < value.size(); ++i) value[i] += (to->value[i] - from.value[i]) * share;
  return value;
}

}  // namespace wh
