/*
 * Checks that a renderer's name alone is enough to tell drawing on the processor from drawing on a
 * graphics card.
 */
#include "desktop/window_display.h"

#include <gtest/gtest.h>

namespace wh {
namespace {

TEST(WindowDisplayTest, TellsASoftwareRasteriserFromAGraphicsCard) {
  // The word LLVM does not settle it: the Radeon's name holds it too, yet is hardware. An empty
  // name counts as hardware.
  const std::pair<const char*, bool> kCases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"SWR (LLVM 12.0.0, 256 bits)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"Apple M1", false},
      {"", false},
  };
  for (const auto& [name, software] : kCases)
    EXPECT_EQ(IsSoftwareRasteriser(name), software) << name;
}

}  // namespace
}  // namespace wh
