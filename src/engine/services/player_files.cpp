/*
 * Copies pictures, sounds and screensavers into a folder among the player's documents. Each public
 * call finds its source through the engine and passes it to Copy, which reads the whole file, or
 * straight to Write when the picture is held as SVG text. Write checks the name and folder for
 * them all, and failures go through Fail, which logs the reason and supplies the false to return.
 */
#include "engine/services/player_files.h"

#include <filesystem>

#include "engine/content/assets.h"
#include "engine/content/pictures.h"
#include "engine/engine.h"
#include "engine/services/config.h"
#include "engine/services/files.h"
#include "engine/services/sound.h"

namespace wh {
namespace {

namespace fs = std::filesystem;

bool IsPlainFileName(std::string_view name) {
  // The length is given because the third character is a zero byte, at which a view made from the
  // bare literal would end. Refusing separators and a leading dot keeps "../x" from leaving the
  // folder.
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && !name.starts_with('.') && name.find_first_of(kForbidden) == name.npos;
}

}  // namespace

bool PlayerFiles::SavePicture(std::string_view picture, std::string_view name) {
  const auto source = engine_.pictures().Source(picture);
  if (!source) return Fail(picture, "there is no such picture");
  return source->svg.empty() ? Copy(source->file, name) : Write(name, ".svg", source->svg);
}

bool PlayerFiles::SaveSound(std::string_view path, std::string_view name) {
  const auto file = engine_.sound().FileFor(path);
  return file ? Copy(*file, name) : Fail(path, "there is no such sound");
}

bool PlayerFiles::InstallScreensaver(std::string_view path) {
  constexpr std::string_view kExtension = ".scr";
  // Find is given the extension separately, so "a.scr" and "a" both look for "a" with ".scr".
  if (path.ends_with(kExtension)) path.remove_suffix(kExtension.size());
  const auto file = engine_.assets().Find(path, {kExtension});
  return file ? Copy(*file, fs::path(*file).stem().string())
              : Fail(path, "there is no such screensaver");
}

std::string PlayerFiles::Folder() const {
  const std::string documents =
      engine_.config().Text("documents_folder", engine_.platform().system.DocumentsFolder());
  // The empty result must stay empty: with the suffix added it would name a folder at the root.
  return documents.empty() ? "" : documents + "/Wickhollow";
}

bool PlayerFiles::Copy(const std::string& file, std::string_view name) {
  const auto content = ReadFile(file);
  return content ? Write(name, fs::path(file).extension().string(), *content)
                 : Fail(file, "it cannot be read");
}

bool PlayerFiles::Write(std::string_view name, std::string_view extension,
                        std::string_view content) {
  if (!IsPlainFileName(name)) return Fail(name, "it is no plain file name");
  const std::string folder = Folder();
  if (folder.empty()) return Fail(name, "there is no documents folder");
  const std::string file = Name("{}/{}{}", folder, name, extension);
  if (const auto error = WriteFileAtomically(file, content)) return Fail(file, error.message());
  engine_.log().Write("saved {}", file);
  return true;
}

bool PlayerFiles::Fail(std::string_view name, std::string_view why) {
  engine_.log().Write("cannot copy {}: {}", name, why);
  return false;
}

}  // namespace wh
