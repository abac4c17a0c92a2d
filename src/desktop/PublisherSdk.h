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
// and with a close button, the pictures that its configuration lists for a location or for the rewarded video. It
// lays the configuration's banner along the bottom edge and answers the properties of its native campaigns. It sends
// its reports to the event hub as native messages, and records every call that reaches it.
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
  size_t PicturesShown() const { return mShown.size(); }
  bool IsBannerShowing() const { return mBanner != nullptr; }
  // Closes what shows, as the player's close button does; the back key skips it, which earns no reward.
  void Close(bool watched = true);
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
  bool ShowRewarded();
  bool ShowBanner();
  void HideBanner();
  // The first `most` of the pictures named that decode.
  std::vector<std::shared_ptr<Texture>> Decoded(const std::vector<std::string>& names, size_t most) const;
  std::vector<std::string> PicturesOf(const std::string& location) const;
  std::shared_ptr<JavaObject> RewardedAds();
  std::shared_ptr<JavaObject> Banners();
  std::shared_ptr<JavaObject> NativeCampaign();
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
  bool mLocationsEnabled = false;
  std::map<std::string, std::vector<std::string>> mLocations;
  std::vector<std::string> mLoaded;
  std::vector<std::string> mRewardedPictures;
  std::string mBannerPicture;
  // Location name to its properties, a JSON object.
  std::map<std::string, std::string> mCampaigns;
  std::vector<std::string> mCampaignsShown;
  bool mStarted = false;
  bool mReadyThisSession = false;
  bool mFirstResume = true;
  double mPausedAt = 0;
  // Empty while the rewarded video shows.
  std::string mShownLocation;
  bool mRewardedShowing = false;
  std::vector<std::shared_ptr<Texture>> mShown;
  std::shared_ptr<Texture> mBanner;
  Input::Capture mCapture;
  std::shared_ptr<JavaObject> mServiceManager;
};

}  // namespace glimmora
