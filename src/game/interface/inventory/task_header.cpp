/*
 * Switches between the word panel and the inventory with two tabs, and supplies the paired moves
 * by which panels swap places. Show and Hide drive a state that goes from hidden to shown to
 * hiding, and tab presses count only while it is shown. BringForward tells the other widgets which
 * one is in front, while Activate looks after the tabs' highlights.
 */
#include "game/interface/inventory/task_header.h"

#include <utility>

#include "game/interface/inventory/inventory_bar.h"
#include "game/interface/messages.h"
#include "game/interface/widgets.h"
#include "game/mechanics/cursor_kinds.h"

namespace wh {
namespace {

using Tab = TaskHeader::Tab;

constexpr double kTabX = 74;  // to either side of the middle

std::string_view NameOf(Tab tab) { return tab == Tab::kInventory ? "inventory" : "taskpanel"; }

}  // namespace

void TaskHeader::Rise(const Object& panel, Callback done) {
  // Waits at the bottom until 0.6 s and arrives at 1.2 s, so a panel that sinks at the same time
  // has left before this one appears.
  panel.Animate(Prop::kY,
                {{0, kLinear, kMoveAnimPosYBot},
                 {kMoveAnimTimeBeg, kLinear, kMoveAnimPosYBot},
                 {kMoveAnimTimeEnd, kEaseOut, kMoveAnimPosYTop}},
                std::move(done));
}

void TaskHeader::Sink(const Object& panel, Callback done) {
  panel.Animate(Prop::kY,
                {{0, kLinear, panel.y()},
                 {kMoveAnimTimeBeg, kEaseIn, kMoveAnimPosYBot},
                 {kMoveAnimTimeEnd, kLinear, kMoveAnimPosYBot}},
                std::move(done));
}

void TaskHeader::Add(double layer) {
  LoadImplementation();
  Mount(layer);
  root().SetEnabled(false);
  for (const Tab tab : {Tab::kInventory, Tab::kTaskPanel}) {
    TabArea(tab)
        .On(Trigger::kPress, [this, tab] { MouseDown(tab); })
        .On(Trigger::kEnter, [this, tab] { Hover(tab, true); })
        .On(Trigger::kLeave, [this, tab] { Hover(tab, false); });
  }
}

void TaskHeader::Show() {
  if (std::exchange(state_, State::kShow) == State::kShow) return;
  BringForward(Tab::kTaskPanel, false);
  ArrangeTabs();
  root().SetActive(true).SetVisible(true);
  Activate(Tab::kTaskPanel);
  Rise(impl(), [this] { root().SetInput(true); });
}

void TaskHeader::Hide() {
  if (std::exchange(state_, State::kHiding) == State::kHiding) return;
  // The bar gets no input while the header sinks; the callback below gives it back at the end.
  BringForward(Tab::kTaskPanel, false);
  root().SetInput(false);
  Sink(impl(), [this] {
    state_ = State::kHide;
    BringForward(Tab::kTaskPanel, true);
    root().SetEnabled(false);
  });
}

void TaskHeader::MouseDown(Tab tab) {
  if (state_ != State::kShow) return;
  BringForward(tab, tab == Tab::kInventory);
  Activate(tab);
}

// The menu has no inventory, and a replay keeps it out of reach.
void TaskHeader::ArrangeTabs() const {
  const bool has_inventory =
      level_.Find<InventoryBar>() && state().currentprogress != Track::kSecret;
  TabArea(Tab::kInventory).SetX(kTabX).SetVisible(has_inventory);
  // Without an inventory tab the task tab moves from -74 to the middle.
  TabArea(Tab::kTaskPanel).SetX(has_inventory ? -kTabX : 0);
}

void TaskHeader::BringForward(Tab tab, bool bar_input) {
  // The layer messages go out only when the front tab changes, so repeated calls do not shift the
  // widgets again. The bar's input is set regardless, as Hide relies on when the tasks are already
  // in front.
  if (std::exchange(in_front_, tab) != tab) {
    if (tab == Tab::kInventory) {
      Send(Command_TaskPanel_DecreaseZ{});
      Send(Command_Inventory_IncreaseZ{});
    } else {
      Send(Command_TaskPanel_IncreaseZ{});
      Send(Command_Inventory_DecreaseZ{});
    }
  }
  level_.widgets.WidgetSetInput(InterfaceWidget::kInventory, bar_input);
}

void TaskHeader::Activate(Tab tab) {
  // Set before Hover, which ignores the active tab: otherwise the tab being left would keep its
  // highlight.
  active_ = tab;
  // A fade still running from a hover would pull the highlight away from full, so it is stopped
  // first.
  Highlight(tab).StopAnimation(Prop::kAlpha).SetAlpha(1);
  Hover(tab == Tab::kInventory ? Tab::kTaskPanel : Tab::kInventory, false);
}

void TaskHeader::Hover(Tab tab, bool over) const {
  if (tab != active_) level_.cursors.Hover(Highlight(tab), over);
}

Object TaskHeader::TabArea(Tab tab) const { return Obj("obj_int_taskheader_{}", NameOf(tab)); }

Object TaskHeader::Highlight(Tab tab) const {
  return Obj("spr_int_taskheader_{}_focus", NameOf(tab));
}

}  // namespace wh
