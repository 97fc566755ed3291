/*
 * Runs the player build, and returns the status that Play gives.
 */
#include "app/launch.h"
#include "levels/catalogue.h"

int main(int argc, char** argv) {
  return wh::Main(wh::Build::kPlayer, argc, argv, [](const wh::Options& options) {
    return wh::Launch(wh::Build::kPlayer, options, wh::GameCatalogue()).Play();
  });
}
