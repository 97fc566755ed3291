#pragma once

namespace wh {

class Catalogue;

// Lists the developer panels, which every level of a developer build then loads.
void AddDeveloperPanels(Catalogue& catalogue);

}  // namespace wh
