#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/interface/widget.h"

namespace wh {

// The map of the chapter's locations: what is known, cut off, done or still hidden, and the way to
// travel. It keeps the records of `map_rooms`, and pauses the level while it is open.
class ChapterMap : public Widget {
 public:
  explicit ChapterMap(Level& level) : Widget(level, "int_map") {}

  void Add(double layer) override;

  void Show();
  // Does nothing unless the map is open.
  void Close();
  // From the start of the opening until the start of the closing.
  bool is_in_map() const { return is_in_map_; }
  bool IsAnimating() const { return root().IsAnimating(Prop::kAlpha); }

  // Once, after `map_rooms` is filled. The picture "obj_int_map_back_<level>" comes from the scene
  // file "assets/interface/maps/<level>".
  void CreateRooms(std::string_view level);
  void OpenRoom(std::string_view room);
  void BlockRoom(std::string_view room);
  void DecreaseRoomTasks(std::string_view room);
  // Scene data has it as "int_map.AddRoomCollectible(room)".
  void AddRoomCollectible(std::string_view room);

 private:
  MapRoom& Record(std::string_view room) const;

  void DrawObjective() const;
  void DrawMarker() const;
  void DrawRoom(const std::string& room, const MapRoom& record) const;
  bool AreMarksOn() const;
  // The location that the player is in, or whose scene or game is being played; else empty.
  std::string PlayersPlace() const;
  void SetUsable(bool on) const;

  void ClkMapRoom(const std::string& room);
  void MouseEnterMapIcon(const std::string& room);
  void ReleaseRoom();
  void Highlight(const std::string& room, bool lit) const;
  void ShowGlobalTask(bool entered) const;

  bool is_in_map_ = false;
  std::string pressed_room_;
  // Each room card's picture as the map draws it at first; a story event may change it since.
  std::map<std::string, std::string> card_pictures_;
};

}  // namespace wh
