/*
 * Builds four small form dialogs on PhoneDialog and registers them with the level. Three are plain
 * data: a Form gives the size, buttons, text fields and follow-on form, and FormDialog does the
 * rest. The birthday form adds three scrolling wheels, which are filled with cloned rows at the
 * first showing and kept for later ones. A drag on a wheel runs from BeginDrag through DragProcess
 * to ComeToRest on release.
 */
#include "game/port/phone/form_dialogs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/dialogs/dialogs.h"
#include "game/port/phone/drag_scroll.h"
#include "game/port/phone/phone_dialog.h"
#include "game/port/phone/phone_layout.h"

namespace wh {
namespace {

struct Form {
  std::string name;
  Vec2 size;
  std::vector<std::string> buttons;
  std::vector<std::string> fields = {};
  std::string after_send = {};  // the form that its "send" leads to
};

class FormDialog : public PhoneDialog {
 public:
  // The base is initialised before form_, so form.name is read before the form is moved from.
  FormDialog(Level& level, Form form) : PhoneDialog(level, form.name), form_(std::move(form)) {}

  // No password outlives its form.
  void Close() override {
    for (const std::string& field : form_.fields) {
      Obj("ted_dialog_{}_{}", name(), field).SetLiteral("");
    }
    PhoneDialog::Close();
  }

 protected:
  void Fill(const std::string&) override {
    SetDecoratedDialogBackSize(form_.size);
    double width = 0;
    for (const std::string& button : form_.buttons) {
      width = std::max(width, WidthOf(Obj("txt_" + ButtonName(button))));
    }
    for (const std::string& button : form_.buttons) {
      SetButtonWidth(level_.scene, ButtonName(button), width);
    }
  }

 private:
  void Act(const std::string& button) override {
    // Every button closes the form first, which empties its fields. In "forgot", "send" then opens
    // "resetpassword"; in "resetpassword" the same button only closes, since after_send is empty.
    Close();
    if (button == "send" && !form_.after_send.empty()) {
      level_.dialogs.DialogWindowShow(form_.after_send);
    }
  }

  Form form_;
};

// Three wheels, each of which shows three rows and comes to rest on a whole one.
class BirthdayDialog : public FormDialog {
 public:
  explicit BirthdayDialog(Level& level)
      : FormDialog(level, {"birthdaychange", {600, 420}, {"change", "cancel"}}) {}

  void Init() override {
    Bind("BeginDrag", [this](const std::string& wheel) {
      // A wheel caught while it still glides to rest must drop that animation, or it would pull
      // against the drag.
      wheels_.at(wheel).content().StopAnimations();
      wheels_.at(wheel).BeginDrag();
      engine().pointer().WaitForRelease([this, wheel] { ComeToRest(wheels_.at(wheel)); });
    });
    Bind("DragProcess", [this](const std::string& wheel) { wheels_.at(wheel).DragProcess(); });
  }

 private:
  static constexpr int kStartYear = 1890;
  static constexpr int kCurrentYear = 2021;
  static constexpr int kRowsShown = 3;
  static constexpr int kMiddleRow = kRowsShown / 2;
  static constexpr double kRowHeight = 60;
  static constexpr double kRestTime = 0.15;

  void Fill(const std::string& param) override {
    if (wheels_.empty()) FillWheels();
    // Row index 1 is in the middle at offset 0, hence the -1: (2021 - 1890 - 1) * 60 = 7800 puts
    // row 131, the year 2021, there.
    wheels_.at("year").ScrollTo((kCurrentYear - kStartYear - 1) * kRowHeight);
    FormDialog::Fill(param);
  }

  // The blank rows let a first or last value reach the middle.
  void FillWheels() {
    AddRow("day", "0");
    for (int day = 1; day <= 31; ++day) AddRow("day", std::to_string(day), std::to_string(day));
    AddRow("day", "x");
    AddRow("month", "0");
    for (int month = 1; month <= 12; ++month) {
      AddRow("month", std::to_string(month), Name("{:02}", month));
    }
    AddRow("month", "x");
    for (int year = kStartYear; year <= kCurrentYear; ++year) {
      AddRow("year", std::to_string(year), std::to_string(year));
    }
    AddRow("year", "0");
  }

  void AddRow(const std::string& wheel, std::string_view id, std::string_view text = {}) {
    const Object list = Obj("scc_dialog_birthdaychange_{}", wheel);
    // Counted before the clone joins the list, so it is the new row's index.
    const int above = static_cast<int>(list.children().size());
    Obj("txt_dialog_birthdaychange_scc")
        .Clone(Name("txt_dialog_birthdaychange_scc_{}_{}", wheel, id))
        .AttachTo(list.name())
        .SetLiteral(text)
        .SetY((above - kMiddleRow) * kRowHeight);
    // The first row makes the wheel's scroll and later rows find it. The hidden height grows with
    // the rows: the 33 rows of "day" end at (32 + 1 - 3) * 60 = 1800, which is 30 steps for 31
    // days.
    DragScroll& scroll = wheels_.try_emplace(wheel, engine().pointer(), list).first->second;
    scroll.SetHiddenHeight((above + 1 - kRowsShown) * kRowHeight);
  }

  static void ComeToRest(const DragScroll& wheel) {
    // An offset of 130 is 2.17 rows and rounds to 2, so the content moves to y -120.
    const double row = std::round(wheel.offset() / kRowHeight);
    wheel.content().MoveTo({0, -row * kRowHeight}, kRestTime, kEaseOut);
  }

  NameMap<DragScroll> wheels_;
};

}  // namespace

void RegisterFormDialogs(Level& level) {
  const Form forms[] = {
      {"forgot", {600, 350}, {"cancel", "send"}, {"mail"}, "resetpassword"},
      {"resetpassword", {600, 400}, {"send"}, {"code", "new"}},
      {"passwordchange", {600, 400}, {"ok", "cancel"}, {"old", "new"}},
  };
  for (const Form& form : forms) level.dialogs.Register(std::make_unique<FormDialog>(level, form));
  level.dialogs.Register(std::make_unique<BirthdayDialog>(level));
}

}  // namespace wh
