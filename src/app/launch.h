#pragma once

#include <functional>

#include "app/folders.h"
#include "app/options.h"
#include "desktop/desktop.h"
#include "engine/engine.h"
#include "game/core/application.h"

namespace wh {

// One run of the game on the desktop, set up as the options say and started.
class Launch {
 public:
  Launch(Build build, const Options& options, Catalogue catalogue);

  Desktop& desktop() { return desktop_; }
  Engine& engine() { return engine_; }
  Application& application() { return application_; }

  // Plays until the game quits, and closes it.
  int Play();
  // Lets the game save, and gives the exit status.
  int Close();

 private:
  Launch(EngineOptions engine_options, const Options& options, Catalogue catalogue);

  DataFolderLock lock_;
  Desktop desktop_;
  Engine engine_;
  Application application_;
};

// Parses the command line and calls `run`. A failure becomes one line on standard error and the
// exit status 2 for a bad option or folder, or 1 for anything else; once the options are read, it
// is also shown by `show_box` unless the game runs headless.
int Main(Build build, int argc, char** argv, const std::function<int(const Options&)>& run,
         const std::function<bool(const std::string&)>& show_box = ShowErrorBox);

}  // namespace wh
