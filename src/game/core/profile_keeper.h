#pragma once

#include <string>
#include <string_view>

#include "engine/services/profiles.h"
#include "game/core/module.h"

namespace wh {

// Loads, checks, resets and saves the current profile.
class ProfileKeeper : public Module {
 public:
  explicit ProfileKeeper(Level& level) : Module(level, "common") {}

  // Replaces the state by defaults that belong to no profile, and so are never saved.
  void ProfileInit();
  // Starts a track afresh; only its `gamewin` survives. Saves nothing.
  void ProgressReset(Track track);

  // Makes `name` current and loads it. Damage shows the message "corrupt", and having no profile
  // opens the add-profile dialog. With `needcheck`, meant for a new profile, nothing is loaded and
  // the defaults become the profile's state. Either way it saves and refreshes the main menu.
  void ProfileSet(std::string name, bool needcheck = false);

  using LoadResult = Profiles::Loaded::Result;
  // Reads the current profile into the state, which stays as it is unless that succeeds. A file
  // that can be read only in part is set aside, and what was read takes its place.
  LoadResult Load();
  // Does nothing unless the state was loaded from, or created for, the current profile.
  void Save();

 private:
  void ProfileCheck();
  void CheckCurrentProfile();
  void AdoptState();
};

// Without leading and trailing blanks; other white space stays.
std::string ProfileNameTrim(std::string_view name);

}  // namespace wh
