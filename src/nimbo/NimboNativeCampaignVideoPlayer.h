#pragma once

#include <optional>

#include "engine/core/ConcurrentEvent.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

class NimboNativeCampaign;
class RawImage;
class VideoFeed;

// Plays a native campaign's video in the raw image on its object, for the location that it serves. It registers with
// the service while it is enabled.
class NimboNativeCampaignVideoPlayer final : public Component {
 public:
  void Describe(Fields& fields) override;

  // With `orVideo` it plays the editor's test clip without asking for properties.
  bool Play(bool orVideo);
  void Stop();
  bool IsPlaying() const;
  const std::optional<std::string>& VideoId() const { return mVideoId; }

  std::string location = "homeScreen";
  // A path below the streaming folder.
  std::string editorTestModeOnlyVideo;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool Register();
  bool Configure(const std::string& location);
  Routine LoadAndPlay(bool orVideo);
  Ref<RawImage> Image();

  std::optional<std::string> mVideoId;
  std::string _cachePath;
  bool _registered = false;
  std::shared_ptr<VideoFeed> mPlayer;
  Subscription mReady;
  Subscription mClick;
};

}  // namespace glimmora
