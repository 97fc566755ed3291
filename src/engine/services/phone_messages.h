#pragma once

#include <string>
#include <vector>

// What the phone bridge tells and asks the game over the bus.
namespace wh {

// The game's phone layer should load and initialise its modules.
struct PhoneLayerInit {};
// The game's phone layer should show or hide something.
struct PhoneLayerRequest {
  std::string part;       // "dialog" or "loading"
  std::string operation;  // "show" or "hide"
  std::string name;       // of a dialog
};

struct SignInCallback {
  std::string source;  // the provider, as it was passed
  std::string result;  // "complete", "error", "canceled" or "unknown"
  // With "complete" only.
  std::string username;
  std::string id;
  std::string email;
};

struct InternetRestored {};

struct DownloadStateChanged {
  int state_code = 0;
  std::string state;  // "downloading" or "completed"
};
struct DownloadProgress {
  double total = 0;  // bytes
  double progress = 0;
  double remaining_time = 0;  // seconds
  double speed = 0;           // bytes a second
};
struct DownloadCompleted {};
// Follows a completed download: the game should start again as at its launch.
struct RelaunchRequested {};

struct LocalNotification {
  std::string type;
  std::string header;
  double time = 0;  // seconds from now
};
// Sent when the game goes to the background. Listeners add what they want scheduled.
struct LocalNotificationRequest {
  std::vector<LocalNotification> events;
};

}  // namespace wh
