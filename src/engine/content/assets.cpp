/*
 * Lists each folder once into a sorted map from asset path to real file, then answers Find and
 * List from those maps without touching the disk. The maps keep the order of the folders, which
 * decides who wins in Find; List merges them all and names a path once.
 */
#include "engine/content/assets.h"

#include <filesystem>

namespace wh {
namespace {

namespace fs = std::filesystem;

// Links inside the folder are skipped, since one could point anywhere.
NameMap<std::string> ListFiles(const std::string& folder) {
  NameMap<std::string> files;
  // The empty part adds a trailing slash, so that cutting off the root's length leaves a clean
  // path: "data/pic/a.png" under "data/" becomes "assets/pic/a.png".
  const fs::path root = fs::path(folder) / "";
  // With an error code nothing is thrown: a folder that cannot be opened gives an empty list, and
  // an error on the way ends the listing early.
  std::error_code error;
  fs::recursive_directory_iterator entry(root, fs::directory_options::skip_permission_denied,
                                         error);
  for (; !error && entry != fs::end(entry); entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_symlink(ignored) || !entry->is_regular_file(ignored)) continue;
    const std::string& file = entry->path().native();
    files.emplace("assets/" + file.substr(root.native().size()), file);
  }
  return files;
}

}  // namespace

Assets::Assets(const std::vector<std::string>& folders) {
  for (const std::string& folder : folders) layers_.push_back(ListFiles(folder));
}

std::optional<std::string> Assets::Find(std::string_view path,
                                        std::initializer_list<std::string_view> extensions,
                                        const NameSet& passed_over) const {
  // Folders come before extensions, so an upper folder's second choice of extension beats a lower
  // folder's first.
  for (const auto& files : layers_) {
    for (const std::string_view extension : extensions) {
      const auto found = files.find(std::string(path).append(extension));
      if (found != files.end() && !passed_over.contains(found->second)) return found->second;
    }
  }
  return std::nullopt;
}

std::vector<std::string> Assets::List(std::string_view folder) const {
  const std::string prefix = std::string(folder).append(folder.ends_with('/') ? "" : "/");
  NameSet paths;
  for (const auto& files : layers_) {
    // In a sorted map all paths with the prefix stand together, starting at the lower bound. The
    // slash at its end keeps "pic" from matching "pictures/".
    for (auto file = files.lower_bound(prefix);
         file != files.end() && file->first.starts_with(prefix); ++file) {
      paths.insert(file->first);
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace wh
