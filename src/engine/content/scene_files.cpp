/*
 * Turns an expanded scene file into objects in two passes. Load has a Reader check the elements
 * and collect a plan in Read, then create the objects from that plan in Build. The plan lists
 * parents before their children and points into the expanded tree, so the tree must outlive the
 * Reader. The origins of names and the count of unnamed objects carry over from one load to the
 * next.
 */
#include "engine/content/scene_files.h"

#include "engine/content/object_reader.h"
#include "engine/content/pictures.h"
#include "engine/content/templates.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace wh {

// Reads a whole file before it makes any object, so a malformed one leaves the scene as it was.
class SceneFiles::Reader {
 public:
  Reader(SceneFiles& files, std::string_view path)
      : files_(files), engine_(files.engine_), path_(path) {}

  void Read(const XmlElement& root) {
    root.ExpectAttributes({});
    // Pictures come first, so an object may use one that is declared further down the file.
    DeclarePictures(root);
    for (const XmlElement& child : root.children) {
      if (child.tag != "picture") ReadObject(child, {});
    }
    // Waits for the full set of names, since a clip may move an object that comes later in the
    // file.
    for (const Planned& object : plan_) CheckMoves(*object.element);
  }

  void Build() {
    Scene& scene = engine_.scene();
    for (const Planned& planned : plan_) {
      // A copy, because the second loop still needs the planned value of `playing`.
      Properties properties = planned.properties;
      if (properties.clips) properties.playing = false;
      const Object object = scene.Create(planned.kind, planned.name, std::move(properties));
      if (!planned.parent.empty()) object.AttachTo(planned.parent);
      if (planned.element->Has("name")) files_.origins_[planned.name] = path_;
    }
    // A clip moves the children, so it has to wait for them.
    for (const auto& [element, kind, name, parent, properties] : plan_) {
      if (!properties.clips) continue;
      // An object that is not playing and has neither 'clip' nor 'frame' written is skipped, so
      // its children stay where the file put them.
      if (properties.playing || element->Has("clip") || element->Has("frame")) {
        scene[name].SetFrame(properties.frame).SetPlaying(properties.playing);
      }
    }
  }

 private:
  struct Planned {
    const XmlElement* element;
    Kind kind;
    std::string name;
    std::string parent;
    Properties properties;
  };

  void DeclarePictures(const XmlElement& parent) {
    for (const XmlElement& child : parent.children) {
      if (child.tag == "picture") engine_.pictures().Declare(child);
      if (IsObjectElement(child)) DeclarePictures(child);
    }
  }

  void ReadObject(const XmlElement& element, const std::string& outer) {
    const Kind kind = ReadKind(element);
    const std::string parent = element.Text("into", outer);
    // names_ fills in document order, so 'into' may name an object further up this file or one
    // already in the scene, but not one that first appears further down.
    if (parent != outer && !names_.contains(parent) && !engine_.scene()[parent]) {
      element.Fail(Name("no object '{}' to go into", parent));
    }
    const std::string name = ClaimName(element);
    Properties properties = ReadProperties(element, kind, engine_);
    if (!element.Has("pic") && !properties.picture.empty()) {
      // For the path "scenes/yard/main" an object named "door" looks for "scenes/yard/door"; a
      // path without a slash gives just "door". An image found there replaces the picture that the
      // element describes by other means than 'pic'.
      const std::string own_file = path_.substr(0, path_.rfind('/') + 1) + name;
      if (engine_.assets().Find(own_file, {".png", ".jpg", ".webp"})) properties.picture = own_file;
    }
    plan_.push_back({&element, kind, name, parent, std::move(properties)});
    for (const XmlElement& child : element.children) {
      if (IsObjectElement(child)) ReadObject(child, name);
    }
  }

  std::string ClaimName(const XmlElement& element) {
    // The counter belongs to SceneFiles, so unnamed objects of different files get different
    // names.
    if (!element.Has("name")) return Name("#{}", ++files_.unnamed_objects_);
    const std::string& name = element.Required("name");
    if (!names_.insert(name).second) element.Fail(Name("duplicate name '{}'", name));
    const auto origin = files_.origins_.find(name);
    if (origin != files_.origins_.end() && origin->second != path_ && engine_.scene()[name]) {
      element.Fail(Name("duplicate name '{}', also in {}", name, origin->second));
    }
    return name;
  }

  void CheckMoves(const XmlElement& element) const {
    for (const XmlElement& clip : element.children) {
      if (clip.tag != "clip") continue;
      for (const XmlElement& move : clip.children) {
        // names_ holds only the names written in this file, so a clip cannot move an object of
        // another one.
        const std::string& target = move.Required("obj");
        if (!names_.contains(target)) move.Fail(Name("no object '{}' to move", target));
      }
    }
  }

  SceneFiles& files_;
  Engine& engine_;
  const std::string path_;
  NameSet names_;
  std::vector<Planned> plan_;
};

SceneFiles::SceneFiles(Engine& engine) : engine_(engine) {}

SceneFiles::~SceneFiles() = default;

bool SceneFiles::Exists(std::string_view path) const {
  return engine_.assets().Find(path, {".xml"}).has_value();
}

void SceneFiles::Load(std::string_view path) {
  const auto written = LoadXmlAsset(engine_.assets(), path, "scene");
  if (!written) throw ContentError(Name("{}.xml:0: no such scene file", path));
  const XmlElement root = engine_.pictures().templates().Expand(*written);
  Reader reader(*this, path);
  reader.Read(root);
  reader.Build();
}

}  // namespace wh
