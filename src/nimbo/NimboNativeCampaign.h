#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "nimbo/INimboServiceManager.h"

namespace glimmora {

class NimboNativeCampaignVideoPlayer;
class Transform;
class Camera;

// The SDK's campaign content for spots inside the game's own screens, drawn by the SDK over a rectangle or played by
// the game in one of its own pictures.
class INimboNativeCampaign : public INimboService {
 public:
  virtual bool ShowLocation(const std::string& location, Transform* rectTransform, Camera* camera) = 0;
  // In percent of the screen, y from the top.
  virtual bool ShowLocation(const std::string& location, float xPosition, float yPosition, float width, float height,
                            float angle) = 0;
  virtual bool Show(const std::string& location) = 0;
  virtual bool HideLocation(const std::string& location) = 0;
  virtual bool Hide(const std::string& location) = 0;
  virtual bool IsReady(const std::string& location) = 0;
};

// What only the variants answer.
class INimboNativeCampaignInternal {
 public:
  virtual ~INimboNativeCampaignInternal() = default;
  virtual std::optional<std::string> GetVideoProperties(const std::string& location) = 0;
  virtual void OnShown(const std::string& videoId, const std::string& location) = 0;
  virtual void OnHide(const std::string& videoId) = 0;
  virtual void OnClick(const std::string& videoId) = 0;
};

class NimboNativeCampaign final : public INimboNativeCampaign {
 public:
  class Variant : public INimboNativeCampaign, public INimboNativeCampaignInternal {
   public:
    virtual bool IsEditor() const { return false; }
  };

  explicit NimboNativeCampaign(INimboServiceManager& sm);
  ~NimboNativeCampaign() override;

  bool ShowLocation(const std::string& location, Transform* rectTransform, Camera* camera) override {
    return _impl->ShowLocation(location, rectTransform, camera);
  }
  bool ShowLocation(const std::string& location, float xPosition, float yPosition, float width, float height,
                    float angle) override {
    return _impl->ShowLocation(location, xPosition, yPosition, width, height, angle);
  }
  bool HideLocation(const std::string& location) override { return _impl->HideLocation(location); }
  bool IsReady(const std::string& location) override { return _impl->IsReady(location); }
  // Plays the location's video in the game's own player.
  bool Show(const std::string& location) override;
  bool Hide(const std::string& location) override;
  void nimboStartedEvent() override {}

  // The properties as a JSON object, or null.
  std::unique_ptr<nlohmann::json> GetVideoProperties(const std::string& location);
  void OnShown(const std::string& videoId, const std::string& location);
  void OnHide(const std::string& videoId);
  void OnClick(const std::string& videoId);

  void AddVideoPlayer(const std::string& location, NimboNativeCampaignVideoPlayer* videoPlayer);
  void RemoveVideoPlayer(const std::string& location) { _velkinVideoPlayers.erase(location); }

 private:
  NimboNativeCampaignVideoPlayer* PlayerOf(const std::string& location);

  std::unique_ptr<Variant> _impl;
  std::map<std::string, Ref<NimboNativeCampaignVideoPlayer>> _velkinVideoPlayers;
};

// Rectangle to percent of the screen: the rectangle's place as the camera sees it, its size through the UI's scale,
// and its turn about the screen's normal, negated.
struct ScreenPercent {
  float x, y, width, height, angle;
};
ScreenPercent PercentOfScreen(const Transform& rect, Vec2 size, float canvasScale, const Camera& camera);

}  // namespace glimmora
