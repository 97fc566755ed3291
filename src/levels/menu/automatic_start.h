#pragma once

namespace wh {
class Level;
}

namespace wh::menu {

// The configuration asks the developer panel to play the game through by itself.
bool IsUnattendedRun(const Level& level);
// The run is back in the menu after the bonus chapter, or after the last one that this build has.
bool IsUnattendedRunWon(const Level& level);

// Leads an unattended run of the developer build from the main menu into its next chapter, or ends
// it. Does nothing without the developer panel and "autobot.auto_start_lvl".
void StartAutomaticPlay(Level& level);

}  // namespace wh::menu
