#include "game/dialogs/dialogs.h"

#include "game/dialogs/dialog.h"

namespace wh {

Dialogs::Dialogs(Level& level) : Module(level, "common") {}

Dialogs::~Dialogs() = default;

}  // namespace wh
