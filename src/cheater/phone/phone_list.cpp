/*
 * Fills one scrolling list with rooms, open events or tests, and filters the events through a
 * keyboard. The Show methods turn their source into rows, and Build closes the previous list,
 * creates the rows and works out the scrolling. Search finds event rows again by object name, so
 * the naming in CreateRow and the numbering in Search must agree. CheIOS_clk returns the search,
 * the thumb and the scroll ratio to rest.
 */
#include "cheater/phone/phone_list.h"

#include <algorithm>
#include <span>

#include "cheater/progress.h"
#include "engine/input/pointer.h"
#include "engine/services/sound.h"
#include "game/core/rooms.h"

namespace wh::cheater {
namespace {

constexpr char kListGroup[] = "obj_dialog_cheater_list_full";
constexpr char kList[] = "obj_dialog_cheater_list";
constexpr char kThumb[] = "spr_dialog_cheater_scroll";
constexpr char kKeyboard[] = "obj_dialog_cheater_keyboard";
constexpr char kSearchText[] = "txt_dialog_cheater_keyboard";

constexpr double kRowHeight = 32;
constexpr double kListTop = -233;
constexpr int kRowsInView = 16;
constexpr double kThumbTop = 20;
constexpr double kThumbTravel = 474;
constexpr size_t kLongestSearch = 15;
constexpr double kKeyBlinkTime = 0.15;

constexpr Color kStripe{0.5, 0.5, 0.5};
constexpr Color kDimmed{0.3, 0.3, 0.3};
constexpr Color kPressed{0.6, 0.6, 0.6};
constexpr Color kRed{1, 0.7, 0.7};
constexpr Color kBlue{0.7, 0.7, 1};
constexpr Color kGreen{0.7, 1, 0.7};
constexpr Color kFound{1, 1, 0};
constexpr Color kNotFound{1, 0, 0};

struct Tint {
  std::string_view word;
  Color color;
};
constexpr Tint kRoomTints[] = {{"mg_", kRed}, {"ho_", kBlue}};
constexpr Tint kEventTints[] = {
    {"win_", kRed}, {"opn_", kRed}, {"vid_", kBlue}, {"clk_", kBlue}, {"use_", kGreen}};

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != text.npos; }

// The first tint whose word occurs anywhere in the text wins, so the order of the table decides
// for a name that holds two of the words.
Color TintOf(std::string_view text, std::span<const Tint> tints) {
  for (const Tint& tint : tints) {
    if (Contains(text, tint.word)) return tint.color;
  }
  return {};
}

void SetGroupShown(const Object& group, bool shown) {
  group.SetEnabled(shown).SetAlpha(shown ? 1 : 0);
}

}  // namespace

void PhoneList::Init() {
  Bind("CheIOS_drag", [this] { CheIOS_drag(); });
  Bind("CheIOS_ButtonTap", [this](const std::string& character) { CheIOS_ButtonTap(character); });
  Bind("CheIOS_BackspaceTap", [this] { CheIOS_BackspaceTap(); });
}

void PhoneList::ShowRooms() {
  std::vector<Row> rows;
  for (const std::string& room : level_.game.room_names) {
    rows.push_back({rows.size(), {room, [this, room] { level_.rooms.GotoRoom(room); }}});
  }
  Build("room", rows);
}

void PhoneList::ShowProgress(const std::function<void(size_t position)>& chosen) {
  std::vector<Row> rows;
  const auto& names = level_.game.progress_names;
  for (size_t at = 0; at < names.size(); ++at) {
    // The row keeps its position in the full list of names, not its place among the open events.
    // Both the callback and the object name depend on that.
    if (IsOpen(level_, names[at])) rows.push_back({at, {names[at], std::bind_front(chosen, at)}});
  }
  Build("progress", rows);
}

void PhoneList::ShowTests(std::string_view kind, const std::vector<Entry>& entries) {
  std::vector<Row> rows;
  rows.reserve(entries.size());
  // Tests close the list after a press in later variants; in the others it stays open, so that
  // several can be run in turn.
  for (const Entry& entry : entries) rows.push_back({rows.size(), entry, variant_.is_later});
  Build(kind, rows);
}

void PhoneList::Build(std::string_view kind, const std::vector<Row>& rows) {
  // Must come before value_ is set below, as it zeroes the ratio and hides both groups.
  CheIOS_clk();
  level_.scene.Create(Kind::kContainer, kList).SetY(kListTop).AttachTo("obj_dialog_cheater_full");
  int line = 0;
  for (const Row& row : rows) CreateRow(kind, row, line++);

  const bool scrolls = line > kRowsInView;
  // The full travel of the thumb has to cover the rows out of view. With 36 rows, 20 of them are
  // hidden, 640 units high, so each unit of the thumb moves the list by 640 / 474, about 1.35. Up
  // to 16 rows need no scrolling.
  value_ = scrolls ? (line - kRowsInView) * kRowHeight / kThumbTravel : 0;
  Obj("obj_dialog_cheater_scroll_full").SetAlpha(scrolls ? 1 : 0).SetInput(scrolls);
  SetGroupShown(Obj(kListGroup), true);
  SetGroupShown(Obj(kKeyboard), kind == "progress");
}

void PhoneList::CreateRow(std::string_view kind, const Row& row, int line) {
  // The event at position 7 becomes "dialog_cheater_progress_8", and Search looks for it with the
  // same offset of one.
  const std::string id = Name("dialog_cheater_{}_{}", kind, row.index + 1);
  const std::string& text = row.entry.name;
  const bool is_room = kind == "room";
  const Color stripe = line % 2 == 1 ? kStripe : Color{};

  level_.scene.Create(Kind::kContainer, "obj_" + id).SetY(kRowHeight * line).AttachTo(kList);
  level_.scene.Create(Kind::kSprite, "spr_" + id)
      .SetPicture(Name("{}/cheater_ios/back_list", variant_.folder))
      .SetColor(!is_room && Contains(text, "win_") ? kRed : stripe)
      .On(Trigger::kPress,
          [this, row] {
            Run(row.entry.callFunc);
            if (row.closes) CheIOS_clk();
          })
      .AttachTo("obj_" + id);
  Obj("txt_dialog_cheater_default_row")
      .Clone("txt_" + id)
      .SetLiteral(text)
      .SetColor(is_room ? TintOf(text, kRoomTints) : TintOf(text, kEventTints))
      .AttachTo("obj_" + id);
}

void PhoneList::CheIOS_drag() const {
  // The clamp keeps the thumb on its track when the finger runs past either end.
  const double y = std::clamp(engine().pointer().pos().y - kThumbTop, 0.0, kThumbTravel);
  Obj(kThumb).SetPos({0, y});
  Obj(kList).SetY(kListTop - y * value_);
}

void PhoneList::CheIOS_clk() {
  Search("");
  SetGroupShown(Obj(kListGroup), false);
  SetGroupShown(Obj(kKeyboard), false);
  Obj(kThumb).SetY(0);
  value_ = 0;
}

void PhoneList::CheIOS_ButtonTap(const std::string& character) {
  last_key_ = "wnd_cheater_ios_keyboard_" + character;
  AnswerTap();
  const std::string text = Obj(kSearchText).text();
  // At 15 bytes a further key still sounds and blinks but adds nothing.
  if (text.size() < kLongestSearch) Search(text + character);
}

void PhoneList::CheIOS_BackspaceTap() const {
  AnswerTap();
  std::string text = Obj(kSearchText).text();
  // Calling pop_back on an empty string is undefined, hence the test.
  if (!text.empty()) text.pop_back();
  Search(text);
}

void PhoneList::AnswerTap() const {
  engine().sound().Play(Name("{}/keyboard/aud_enter_name", variant_.folder), SoundKind::kEffect);
  Obj(last_key_).Animate(Prop::kColor, {{0, kLinear, Color{}},
                                        {kKeyBlinkTime, kLinear, kPressed},
                                        {2 * kKeyBlinkTime, kLinear, Color{}}});
}

// Dims the rows that do not match, unless that would be all of them.
void PhoneList::Search(const std::string& text) const {
  const auto& names = level_.game.progress_names;
  const auto matches = [&](const auto& name) {
    // Events that are not open have no row, so they must not add to the count that is displayed.
    return IsOpen(level_, name) && Contains(name, text);
  };
  // An empty text would match every open event. Counting it as 0 instead restores the plain colour
  // of all rows.
  const auto found = text.empty() ? 0 : std::ranges::count_if(names, matches);
  for (size_t at = 0; at < names.size(); ++at) {
    // Events without a row are skipped, as are all of them while the list shows rooms or tests.
    Obj("obj_dialog_cheater_progress_{}", at + 1)
        .IfPresent()
        .SetColor(found == 0 || matches(names[at]) ? Color{} : kDimmed);
  }

  Obj(kSearchText).SetLiteral(text);
  const Object info = Obj("txt_dialog_cheater_keyboard_info").SetColor(kFound);
  if (text.empty()) {
    info.SetLiteral("");
  } else if (found == 0) {
    info.SetLiteral("Not Found").SetColor(kNotFound);
  } else {
    info.SetLiteral(Name("Found: {}", found));
  }
}

}  // namespace wh::cheater
