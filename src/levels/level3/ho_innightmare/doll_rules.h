#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/engine.h"

namespace wh::level3::doll {

inline constexpr int kParts = 12;
// A drop hits a part's place on the doll within this distance, the boundary included.
inline constexpr double kHitRadius = 60;

struct PartPlaces {
  Vec2 loose;
  Vec2 on_doll;
};

// By part, from 1.
inline constexpr std::array<PartPlaces, kParts> kPicPos = {{
    {{369, 112}, {467, 199}},
    {{739, 256}, {503, 214}},
    {{664, 196}, {480, 242}},
    {{724, 509}, {488, 314}},
    {{879, 332}, {406, 339}},
    {{107, 309}, {581, 343}},
    {{200, 498}, {495, 448}},
    {{856, 501}, {462, 551}},
    {{861, 184}, {552, 551}},
    {{726, 344}, {497, 307}},
    {{257, 162}, {478, 173}},
    {{686, 108}, {484, 159}},
}};

// Entry n is n once part n is on the doll, else 0.
using DollState = std::vector<int>;

DollState StartState();
// A list that is no doll's gives the start layout.
DollState ReadState(const std::optional<std::vector<int>>& numbers);
bool IsOnDoll(const DollState& state, int part);
// The lowest-numbered part that is not on the doll; 0 when the doll is whole.
int FirstLoose(const DollState& state);
// Only the part's own place counts.
bool CheckHit(int part, Vec2 drop);
// The flight back to its loose place takes 0.002 s a unit, 0.5 s at most.
double ReturnTime(double distance);
// A finger hides what it drags, so phones test the drop above it.
Vec2 RaisedDrop(Vec2 cursor, PlatformName platform, bool is_tablet);

}  // namespace wh::level3::doll
