#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cheater/phone/variant.h"
#include "game/core/module.h"

namespace wh::cheater {

// The phone panel's one scrolling list, and the keyboard that searches it while it shows events.
class PhoneList : public Module {
 public:
  struct Entry {
    std::string name;
    Callback callFunc;
  };

  PhoneList(Level& level, const PhoneVariant& variant)
      : Module(level, "cheater_ios"), variant_(variant) {}

  void Init() override;

  void ShowRooms();
  void ShowProgress(const std::function<void(size_t position)>& chosen);
  // `kind` is "example" or "placement".
  void ShowTests(std::string_view kind, const std::vector<Entry>& entries);
  // Closes the list and the keyboard, and clears the search.
  void CheIOS_clk();

 private:
  struct Row {
    size_t index = 0;  // in the list that it comes from
    Entry entry;
    bool closes = true;
  };

  void Build(std::string_view kind, const std::vector<Row>& rows);
  void CreateRow(std::string_view kind, const Row& row, int line);
  void CheIOS_drag() const;

  void CheIOS_ButtonTap(const std::string& character);
  void CheIOS_BackspaceTap() const;
  void AnswerTap() const;
  void Search(const std::string& text) const;

  const PhoneVariant& variant_;
  double value_ = 0;  // how far the list moves for each unit of the thumb's travel
  std::string last_key_;
};

}  // namespace wh::cheater
