/*
 * Draws one page of a long list as columns of 35 rows, with up to five columns in view. Show and
 * the arrows change only `shift_`; Draw then asks the filler for the records again, detaches the
 * old columns and attaches those in view. Objects are found again by their numbered names, so
 * paging back reuses them.
 */
#include "cheater/column_list.h"

#include <algorithm>

namespace wh::cheater {
namespace {

constexpr double kRecordWidth = 160;
constexpr double kRecordHeight = 20;

}  // namespace

void ColumnList::Init() {
  Arrow("left").On(Trigger::kPress, [this] { MoveList(-1); });
  Arrow("right").On(Trigger::kPress, [this] { MoveList(1); });
}

void ColumnList::Show() {
  shift_ = 0;
  Draw();
}

// The shift is not limited here: Draw hides the arrow that would lead past either end.
void ColumnList::MoveList(int columns) {
  shift_ += columns;
  Draw();
}

// With 200 records and a shift of 1, rows 36 to 200 are drawn, since min(200, 6 * 35) is 200, and
// the right arrow is hidden. The container moves left by 160, which brings column 2 to the left
// edge. An empty list draws no rows and hides both arrows.
void ColumnList::Draw() const {
  const std::vector<Record> records = filler_();
  const int count = std::ssize(records);
  const int last_in_view = std::min(count, (shift_ + kColumnMaxCount) * kLineMaxCount);

  DetachColumns();
  for (int number = first_in_view(); number <= last_in_view; ++number) {
    CreateRecord(number, records[number - 1]);
  }
  Container().SetX(-kRecordWidth * shift_);
  SetShown(Arrow("left"), shift_ != 0);
  SetShown(Arrow("right"), last_in_view < count);
}

// The rows go too: some may be left from a longer drawing.
void ColumnList::DetachColumns() const {
  for (const std::string& column : Container().children()) {
    for (const std::string& row : Obj(column).children()) Obj(row).Detach();
    Obj(column).Detach();
  }
}

// Columns keep their place in the whole list, whatever the shift, because the container does the
// scrolling.
Object ColumnList::CreateColumn(int number) const {
  const Object column = Column(number);
  if (!column) level_.scene.Create(Kind::kContainer, column.name());
  return column.SetX(kRecordWidth * (number - 1)).AttachTo(Container().name());
}

// Rows count from 1, hence the subtractions: row 35 is the last in column 1 at y 680, and row 36
// opens column 2 at y 0.
void ColumnList::CreateRecord(int number, const Record& record) const {
  const Object column = CreateColumn((number - 1) / kLineMaxCount + 1);
  const double y = (number - 1) % kLineMaxCount * kRecordHeight;
  const Object row = Row(number);
  if (!row) {
    Obj("spr_cheater_default_record").Clone(row.name());
    Obj("txt_cheater_default_record").Clone(Caption(number).name());
  }
  // A reused row still carries its previous record's looks, so all that depends on the record is
  // set again. Red is kept from the row itself, as a record gives only green and blue.
  row.SetY(y)
      .SetColor({row.color().r, record.color_g, record.color_b})
      .On(Trigger::kPress, record.event_mdown)
      .On(Trigger::kEnter, std::bind_front(record.event_hover, true))
      .On(Trigger::kLeave, std::bind_front(record.event_hover, false))
      .AttachTo(column.name());
  Caption(number).SetY(y).SetLiteral(record.text).AttachTo(column.name());
}

}  // namespace wh::cheater
