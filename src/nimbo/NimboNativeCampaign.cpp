/*
 * Serves campaign content in two ways. ShowLocation and HideLocation go straight to the platform
 * variant, where Android passes Java a rectangle in percent of the screen. Show and Hide instead
 * look up the video player registered for the location and run the video inside the game. That
 * player calls back into GetVideoProperties to learn what to play, and OnShown, OnHide and OnClick
 * pass the video's id on to the variant.
 */
#include "nimbo/NimboNativeCampaign.h"

#include <nlohmann/json.hpp>

#include "engine/assets/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "nimbo/NimboNativeCampaignVideoPlayer.h"
#include "nimbo/NimboVariants.h"

namespace glimmora {
namespace {

class AndroidNimboNativeCampaign final : public NimboNativeCampaign::Variant {
 public:
  explicit AndroidNimboNativeCampaign(INimboServiceManager& sm) : _nativeCampaignObject(&sm, "getNativeCampaign") {}

  bool ShowLocation(const std::string& location, float x, float y, float width, float height, float angle) override {
    const JavaRef object = Object("AndroidNimboNativeCampaign:: _nativeCampaignObject is null");
    // A missing Java object and a refusal by Java both come back as false; only the first is
    // logged here.
    return object && object->Call<bool>("showLocation", location, x, y, width, height, angle);
  }
  bool ShowLocation(const std::string& location, Transform* rect, Camera* camera) override {
    // This runs before the null check below, so it has to guard against a null rect itself.
    const auto widget = rect ? rect->Object().GetComponent<Widget>() : nullptr;
    if (!rect || !camera) {
      LogError("NimboNativeCampaign::ShowLocation: rectTransform/camera is null. Will not display location - {}",
               location);
      return false;
    }
    const auto canvas = rect->Object().GetComponentInParents<Canvas>();
    // A rectangle without a Widget counts as size 0, and one outside a Canvas as scale 1, so
    // neither stops the call.
    const ScreenPercent percent = PercentOfScreen(*rect, widget ? Vec2(widget->Width(), widget->Height()) : Vec2(0),
                                                  canvas ? canvas->ScaleFactor() : 1, *camera);
    // Hands over to the overload that takes percentages, which makes the Java call.
    return ShowLocation(location, percent.x, percent.y, percent.width, percent.height, percent.angle);
  }
  bool HideLocation(const std::string& location) override {
    const JavaRef object = Object("AndroidNimboNativeCampaign:: _nativeCampaignObject is null");
    return object && object->Call<bool>("hideLocation", location);
  }
  // The facade's Show works with a registered player and does not forward here. Its Hide does not
  // either.
  bool Show(const std::string&) override { return false; }
  bool Hide(const std::string& location) override { return HideLocation(location); }
  bool IsReady(const std::string& location) override {
    const JavaRef object = Object("AndroidNimboNativeCampaign::IsReady: _nativeCampaignObject is null");
    return object && object->Call<bool>("isReady", location);
  }
  std::optional<std::string> GetVideoProperties(const std::string& location) override {
    const JavaRef object = Object("AndroidNimboNativeCampaign::GetVideoProperties: _nativeCampaignObject is null");
    return object ? object->Call<std::optional<std::string>>("getProperties", location) : std::nullopt;
  }
  void OnShown(const std::string& videoId, const std::string& location) override {
    if (const JavaRef object = Object("AndroidNimboNativeCampaign::OnShown: _nativeCampaignObject is null")) {
      object->Call("onShown", videoId, location);
    }
  }
  void OnHide(const std::string& videoId) override {
    if (const JavaRef object = Object("AndroidNimboNativeCampaign::OnHide: _nativeCampaignObject is null")) {
      object->Call("onHidden", videoId);
    }
  }
  void OnClick(const std::string& videoId) override {
    if (const JavaRef object = Object("AndroidNimboNativeCampaign::OnClick: _nativeCampaignObject is null")) {
      object->Call("onClicked", videoId);
    }
  }
  void nimboStartedEvent() override {}

 private:
  // Asks for the object afresh on each call and logs the caller's own message when there is none,
  // so the log tells which operation was dropped. Callers must still test the result.
  JavaRef Object(const char* missing) {
    JavaRef object = _nativeCampaignObject.Get();
    if (!object) LogError("{}", missing);
    return object;
  }

  JavaFeature _nativeCampaignObject;
};

class IPhoneNimboNativeCampaign final : public NimboNativeCampaign::Variant {
 public:
  explicit IPhoneNimboNativeCampaign(INimboServiceManager& /*sm*/) {}
  bool ShowLocation(const std::string&, Transform*, Camera*) override { return false; }
  bool ShowLocation(const std::string&, float, float, float, float, float) override { return false; }
  bool Show(const std::string&) override { return false; }
  bool HideLocation(const std::string&) override { return false; }
  bool Hide(const std::string&) override { return false; }
  bool IsReady(const std::string&) override { return false; }
  // This text is not a JSON object, so the facade's GetVideoProperties turns it into null.
  std::optional<std::string> GetVideoProperties(const std::string&) override { return "What"; }
  void OnShown(const std::string&, const std::string&) override {}
  void OnHide(const std::string&) override {}
  void OnClick(const std::string&) override {}
  void nimboStartedEvent() override {}
};

class VelkinNimboNativeCampaign final : public NimboNativeCampaign::Variant {
 public:
  explicit VelkinNimboNativeCampaign(INimboServiceManager& /*sm*/) {}
  // The facade passes this to the player's Play, which then takes the test clip and does not ask
  // for video properties; this variant has none to give.
  bool IsEditor() const override { return true; }
  bool ShowLocation(const std::string&, Transform*, Camera*) override { return true; }
  bool ShowLocation(const std::string&, float, float, float, float, float) override { return false; }
  bool Show(const std::string&) override { return false; }
  bool HideLocation(const std::string&) override { return true; }
  bool Hide(const std::string&) override { return false; }
  bool IsReady(const std::string&) override { return false; }
  std::optional<std::string> GetVideoProperties(const std::string&) override { return std::nullopt; }
  void OnShown(const std::string&, const std::string&) override {}
  void OnHide(const std::string&) override {}
  void OnClick(const std::string&) override {}
  void nimboStartedEvent() override {}
};

}  // namespace

// On a 1000 by 500 screen, a point at 250, 100 with size 200 by 50 and canvas scale 2 gives x 25,
// y 80, width 40 and height 20. The y value is 100 minus 20, because the result counts from the
// top. Size goes through the canvas scale alone, so distance from the camera does not change it.
// The screen's width and height must not be zero, as both are divisors.
ScreenPercent PercentOfScreen(const Transform& rect, Vec2 size, float canvasScale, const Camera& camera) {
  constexpr float kPercent = 100;
  const Vec3 point = camera.WorldToScreen(rect.Position());
  const auto width = static_cast<float>(ScreenWidth());
  const auto height = static_cast<float>(ScreenHeight());
  return {point.x / width * kPercent, kPercent - point.y / height * kPercent, size.x * canvasScale / width * kPercent,
          size.y * canvasScale / height * kPercent, -ToEuler(rect.Rotation()).z};
}

NimboNativeCampaign::NimboNativeCampaign(INimboServiceManager& sm)
    : _impl(MakeVariant<Variant, AndroidNimboNativeCampaign, IPhoneNimboNativeCampaign, VelkinNimboNativeCampaign>(
          sm, "Platform not supported for NimboNativeCampaign.")) {}

NimboNativeCampaign::~NimboNativeCampaign() = default;

NimboNativeCampaignVideoPlayer* NimboNativeCampaign::PlayerOf(const std::string& location) {
  // Uses find, since indexing the map would add an empty entry for each unknown location. Callers
  // must handle null.
  const auto found = _velkinVideoPlayers.find(location);
  return found == _velkinVideoPlayers.end() ? nullptr : found->second.Get();
}

void NimboNativeCampaign::AddVideoPlayer(const std::string& location, NimboNativeCampaignVideoPlayer* videoPlayer) {
  // One player for each location: a second one takes the first one's place.
  _velkinVideoPlayers[location] = videoPlayer;
}

bool NimboNativeCampaign::Show(const std::string& location) {
  NimboNativeCampaignVideoPlayer* player = PlayerOf(location);
  if (!player) {
    LogWarning("NimboNativeCampaign::Show: {} there is no video player for this location in the scene.", location);
    return false;
  }
  LogInfo("NimboNativeCampaign::Show: {} will be played with the Velkin video player since it was implemented.",
          location);
  // True means that the player has accepted the video and started its loading routine, not that a
  // picture is already visible.
  if (!player->Play(_impl->IsEditor())) {
    LogWarning("NimboNativeCampaign::Show:videoPlayer {} returned false, so returning false.", player->Name());
    return false;
  }
  // Read only after Play, because Play is what fills in the id from the properties. In the editor
  // that step is skipped, so there may be no id and then nothing is reported.
  if (player->VideoId()) OnShown(*player->VideoId(), location);
  return true;
}

bool NimboNativeCampaign::Hide(const std::string& location) {
  NimboNativeCampaignVideoPlayer* player = PlayerOf(location);
  if (!player) {
    LogWarning("NimboNativeCampaign::Hide: {} there is no video player for this location in the scene.", location);
    return false;
  }
  LogInfo("NimboNativeCampaign::Hide: {} Velkin video player will stop playing since it was implemented.", location);
  // Stopping leaves the player's id in place, so it can still be reported on the next line. The
  // result is true for any registered player, even one that was not playing.
  player->Stop();
  if (player->VideoId()) OnHide(*player->VideoId());
  return true;
}

std::unique_ptr<nlohmann::json> NimboNativeCampaign::GetVideoProperties(const std::string& location) {
  const auto text = _impl->GetVideoProperties(location);
  LogInfo("NimboNativeCampaign::GetVideoProperties: location - {} properties - {}", location, text.value_or(""));
  // Null stands for three cases: the variant has no text, the text does not parse, or it parses to
  // something other than an object, such as [1]. Callers can therefore search the result by key
  // without checking its type.
  if (!text) return nullptr;
  auto parsed = ParseBoundedJson(*text);
  if (!parsed || !parsed->is_object()) return nullptr;
  return std::make_unique<nlohmann::json>(std::move(*parsed));
}

void NimboNativeCampaign::OnShown(const std::string& videoId, const std::string& location) {
  LogInfo("NimboNativeCampaign::OnShown: {}", videoId);
  // Called by Show for videos played in the game; the variant decides whether the SDK hears of it.
  // Android passes the id and location to Java, while the other two variants do nothing.
  _impl->OnShown(videoId, location);
}

void NimboNativeCampaign::OnHide(const std::string& videoId) {
  LogInfo("NimboNativeCampaign::OnHide: {}", videoId);
  _impl->OnHide(videoId);
}

void NimboNativeCampaign::OnClick(const std::string& videoId) {
  LogInfo("NimboNativeCampaign::OnClick: {}", videoId);
  _impl->OnClick(videoId);
}

}  // namespace glimmora
