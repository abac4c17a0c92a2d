#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Input.h"

namespace glimmora {

class JavaObject;
class Mailbox;
class DialogLayer;
class Texture;
struct Desktop;
struct DeviceFacts;

// The publisher's SDK on the desktop. It starts, tracks the life cycle, reports ready once a session and shows, modal
// and with a close button, the pictures that its configuration lists for a location. It sends its reports to the
// event hub as native messages, and records every call that reaches it.
class PublisherSdk final : public Tracked {
 public:
  // The setting that names a configuration to use instead of the shipped one.
  static constexpr char kConfigSetting[] = "publisher_config";
  static constexpr double kNewSessionSeconds = 360;
  static constexpr double kRestartSeconds = 3000;

  PublisherSdk(const DeviceFacts& facts, DialogLayer& layer, std::function<double()> clock = {});

  // Defines its Java classes.
  void Define();

  // The calls so far, as "method" or "Class.method", in order.
  const std::vector<std::string>& Calls() const { return mCalls; }
  bool IsShowing() const { return !mShown.empty(); }
  // Closes what shows, as the player's close button does.
  void Close();
  // The middle of the close button, in pixels from the bottom left, while something shows.
  std::optional<Vec2> ClosePlace() const;

 private:
  void Record(std::string call) { mCalls.push_back(std::move(call)); }
  void Start(const std::string& config);
  void Send(const std::string& message, const std::string& text = {});
  void BeginSession();
  int Resume();
  std::int64_t Status(const std::string& location) const;
  std::int64_t Show(const std::string& location);
  std::vector<std::string> PicturesOf(const std::string& location) const;
  std::shared_ptr<JavaObject> ServiceManager();
  std::shared_ptr<JavaObject> Recorder(const std::string& className, const std::vector<std::string>& methods);
  void FollowTouches();
  void Draw() const;
  Rect CloseArea() const;

  DialogLayer& mLayer;
  std::string mStreamingFolder;
  std::string mConfigFile;
  std::function<double()> mClock;
  std::shared_ptr<Mailbox> mMailbox;
  std::vector<std::string> mCalls;
  std::string mReceiver;
  std::map<std::string, std::vector<std::string>> mLocations;
  std::vector<std::string> mLoaded;
  bool mStarted = false;
  bool mReadyThisSession = false;
  bool mFirstResume = true;
  double mPausedAt = 0;
  std::string mShownLocation;
  std::vector<std::shared_ptr<Texture>> mShown;
  Input::Capture mCapture;
  std::shared_ptr<JavaObject> mServiceManager;
};

}  // namespace glimmora
