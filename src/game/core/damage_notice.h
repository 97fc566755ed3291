#pragma once

// Damaged files are dealt with as soon as they are found, but the player hears of it only in the
// main menu. Until then a mark lies in the data folder, so the news outlasts a game that is closed.
namespace wh {

class Application;

// At launch: takes up an earlier game's mark, and what the engine found in the list and settings.
void CollectDamage(Application& app);
void NoteDamage(Application& app);
void MarkDamageReported(Application& app);

}  // namespace wh
