#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "app/folders.h"
#include "engine/base/names.h"
#include "engine/content/xml_file.h"

namespace wh {
namespace {

// A socket shows what a target takes, so a click or a drop on the socket must land on the target:
// its centre lies inside the target's area in every scene file.
TEST(Sockets, EverySocketLiesOnItsTarget) {
  const std::filesystem::path levels = ExecutableFolder() + "/assets/levels";
  int sockets = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(levels)) {
    if (entry.path().extension() != ".xml") continue;
    std::ifstream in(entry.path());
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    if (text.find("<socket") == std::string::npos) continue;
    const std::function<void(const XmlElement&)> visit = [&](const XmlElement& element) {
      for (const XmlElement& child : element.children) visit(child);
      if (element.tag != "target") return;
      const Vec2 area = element.Size("rect").value_or(Vec2{120, 120});
      for (const XmlElement& child : element.children) {
        if (child.tag != "socket") continue;
        ++sockets;
        const Vec2 at = child.Point("pos");
        EXPECT_TRUE(std::abs(at.x) <= area.x / 2 && std::abs(at.y) <= area.y / 2)
            << Name("{}:{}: a socket at {} {} outside its target of {} by {}", child.file,
                    child.line, at.x, at.y, area.x, area.y);
      }
    };
    visit(LoadXmlFile(entry.path().string(), "scene"));
  }
  EXPECT_GT(sockets, 0);
}

}  // namespace
}  // namespace wh
