#pragma once

namespace wh {
class Level;
}

namespace wh::menu {

// Leads an unattended run of the developer build from the main menu into its next chapter, or ends
// it. Does nothing without the developer panel and "autobot.auto_start_lvl".
void StartAutomaticPlay(Level& level);

}  // namespace wh::menu
