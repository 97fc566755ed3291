#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "game/core/saved_state.h"

// Widgets never call the mechanics to report a click: they send one of these.
namespace wh {

struct Event_ButtonGuide_Click {};
struct Event_ButtonHint_Click {
  bool hint_state = false;  // fully charged
};
struct Event_ButtonInfo_Click {};
struct Event_ButtonReset_Click {};
struct Event_ButtonSkip_Click {
  bool skip_ready = false;
};
struct Event_ButtonLock_Click {};
struct Event_ButtonMap_Click {};
struct Event_ButtonMenu_Click {};
struct Event_FrameSubroom_Click {};
struct Event_Tutorial_Click {
  std::string button_id;  // "yes", "no", "some", "empty", "ok" or "skip"
};
struct Event_HoHint_NoObjects {};
struct Event_DialogHo_Show {};
struct Event_DialogHo_Hide {};
struct Event_PanelNotification_Click {
  std::string notification_type;
};

struct Command_TaskPanel_IncreaseZ {};
struct Command_TaskPanel_DecreaseZ {};
struct Command_Inventory_IncreaseZ {};
struct Command_Inventory_DecreaseZ {};
struct Command_Effect_ShowHoHint {
  struct Place {
    Vec2 pos;
    std::string obj_name;
  };
  std::vector<Place> places;
};
struct Command_DialogHint_Show {
  std::string room;
};
struct Command_DialogHint_Hide {};
struct Command_Interface_UpdateGameMode {
  GameMode mode = GameMode::kCasual;
  GameMode realmode = GameMode::kCasual;
};

}  // namespace wh
