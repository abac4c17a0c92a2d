/*
 * Plays a campaign video into the raw image on the component's own object. On enable it registers
 * with the campaign service under its location, or waits for the hub's ready event if the service
 * is not available yet. The service's Show calls Play, which fetches the video's id and path back
 * from the service and starts a routine that waits, frame by frame, until the video is prepared.
 */
#include "nimbo/NimboNativeCampaignVideoPlayer.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "nimbo/NIMBOMgr.h"
#include "nimbo/NimboEventSystem.h"
#include "nimbo/NimboNativeCampaign.h"

namespace glimmora {
namespace {

namespace fs = std::filesystem;

// Null until the manager is set up, and also when the campaign object is of another type. Callers
// look it up at each use and do not store the pointer.
NimboNativeCampaign* Service() {
  const auto manager = NIMBOMgr::Instance();
  return manager && manager->IsSetup() ? dynamic_cast<NimboNativeCampaign*>(manager->GetNativeCampaign()) : nullptr;
}

// The path below `folder`; nothing when the SDK's path would lead out of it.
std::optional<std::string> Below(const std::string& folder, const std::string& path) {
  // Normalizing first moves any remaining ".." to the front, so testing the first element is
  // enough: "a/../b.mp4" becomes "b.mp4" and passes, while "a/../../b.mp4" becomes "../b.mp4" and
  // is refused.
  const fs::path relative = fs::path(path).lexically_normal();
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  return (fs::path(folder) / relative).string();
}

}  // namespace

void NimboNativeCampaignVideoPlayer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("location", location);
  fields.Add("editorTestModeOnlyVideo", editorTestModeOnlyVideo);
}

void NimboNativeCampaignVideoPlayer::OnEnable() {
  if (Register()) return;
  LogInfo(
      "NimboNativeCampaignVideoPlayer: the native campaign service is not ready yet; it will try again when the "
      "bridge is ready.");
  if (const auto hub = NimboEventSystem::Instance()) {
    // The callback holds a Ref and tests it, since the event may come after this component is
    // gone.
    const Ref<NimboNativeCampaignVideoPlayer> self(this);
    mReady = hub->onNimboReady.Add([self] {
      if (self && !self->Register())
        LogError("NimboNativeCampaignVideoPlayer: the native campaign service is not ready.");
    });
  }
}

bool NimboNativeCampaignVideoPlayer::Register() {
  NimboNativeCampaign* service = Service();
  if (!service) return false;
  // Register can run both from OnEnable and from the ready event; the flag keeps the click handler
  // from being added twice.
  if (!_registered) {
    _registered = true;
    service->AddVideoPlayer(location, this);
    if (const auto button = GetComponent<CanvasButton>()) {
      button->onClick.Add(this, [this] {
        // Service and id are read at the time of the click, because the id is set only once a
        // video has been configured.
        if (NimboNativeCampaign* current = Service()) current->OnClick(mVideoId.value_or(""));
      });
    }
  }
  return true;
}

void NimboNativeCampaignVideoPlayer::OnDisable() {
  _registered = false;
  NimboNativeCampaign* service = Service();
  // Hide finds the player by its location, so this must come before RemoveVideoPlayer below.
  if (service && IsPlaying()) service->Hide(location);
  if (const auto button = GetComponent<CanvasButton>()) button->onClick.Remove(this);
  if (service) service->RemoveVideoPlayer(location);
}

bool NimboNativeCampaignVideoPlayer::IsPlaying() const { return mPlayer && mPlayer->IsPlaying(); }

bool NimboNativeCampaignVideoPlayer::Play(bool orVideo) {
  // Bad properties are refused before any routine starts, so the service's Show can return false.
  if (!orVideo && !Configure(location)) return false;
  StartRoutine(LoadAndPlay(orVideo));
  return true;
}

void NimboNativeCampaignVideoPlayer::Stop() {
  if (mPlayer) mPlayer->Stop();
}

bool NimboNativeCampaignVideoPlayer::Configure(const std::string& where) {
  LogInfo("NimboNativeCampaignVideoPlayer::Load location - {}", where);
  NimboNativeCampaign* service = Service();
  const auto properties = service ? service->GetVideoProperties(where) : nullptr;
  if (!properties) {
    LogError("NimboNativeCampaignVideoPlayer::Load got null properties");
    return false;
  }
  const auto id = properties->find("videoId");
  const auto path = properties->find("path");
  // Both types are checked here because get would throw on a value that is not a string.
  if (id == properties->end() || path == properties->end() || !id->is_string() || !path->is_string()) {
    LogError("NimboNativeCampaignVideoPlayer::Load could not parse properties");
    return false;
  }
  const auto local = properties->find("localFile");
  // A localFile that is absent or not a boolean counts as false, which selects the cache folder.
  const bool localFile = local != properties->end() && local->is_boolean() && local->get<bool>();
  const DeviceFacts& facts = CurrentDevice().Facts();
  const auto full = Below(localFile ? facts.streamingFolder : facts.cacheFolder, path->get<std::string>());
  if (!full) {
    LogError("NimboNativeCampaignVideoPlayer::Load: the path {} leaves its folder", path->get<std::string>());
    return false;
  }
  // Id and path are stored only after every check has passed, so a failed call leaves the earlier
  // pair untouched.
  mVideoId = id->get<std::string>();
  _cachePath = *full;
  LogInfo("NimboNativeCampaignVideoPlayer::Load loading videoId = {} videoPath = {} cachePath = {}", *mVideoId,
          path->get<std::string>(), _cachePath);
  return true;
}

Ref<RawImage> NimboNativeCampaignVideoPlayer::Image() { return GetComponent<RawImage>(); }

Routine NimboNativeCampaignVideoPlayer::LoadAndPlay(bool orVideo) {
  const std::string streaming = CurrentDevice().Facts().streamingFolder;
  std::string source = _cachePath;
  if (orVideo) {
    // With the streaming folder "/s", an unset test clip gives "/s/Default.mp4" and "a.mp4" gives
    // "/s/a.mp4".
    source = editorTestModeOnlyVideo.empty() ? streaming + "/Default.mp4" : streaming + "/" + editorTestModeOnlyVideo;
  }
  mPlayer = CurrentDevice().OpenVideo(source);
  if (!mPlayer) {
    LogError("NimboNativeCampaignVideoPlayer::OnError: no video player for {}", source);
    co_return;
  }
  bool reported = false;
  while (!mPlayer->IsPrepared()) {
    // The flag limits the log to one entry, as the loop would otherwise repeat a lasting error on
    // each frame.
    if (!mPlayer->Error().empty() && !reported) {
      reported = true;
      LogError("NimboNativeCampaignVideoPlayer::OnError: {}", mPlayer->Error());
    }
    co_await NextFrame();
  }
  LogInfo("NimboNativeCampaignVideoPlayer::OnComplete");
  LogInfo("NimboNativeCampaignVideoPlayer::LoadAndPlay video is perpared and called to play");
  // The picture is taken only once the video is prepared. Without a raw image the video still
  // plays.
  if (const auto image = Image()) image->SetMainTexture(mPlayer->Picture());
  mPlayer->Play();
}

}  // namespace glimmora
