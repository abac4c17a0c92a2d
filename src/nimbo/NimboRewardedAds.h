#pragma once

#include <memory>

#include "nimbo/INimboServiceManager.h"
#include "nimbo/NimboSingleton.h"

namespace glimmora {

// Rewarded videos, after which the SDK tells through the event hub whether the viewer earned the reward.
class INimboRewardedAds : public INimboService {
 public:
  virtual bool Setup() = 0;
  virtual bool ShowAd() = 0;
  virtual bool IsAdReady() = 0;
  virtual bool IsAdPlaying() = 0;
  virtual INimboRewardedAds* GetImplementation() = 0;
};

class NimboRewardedAds final : public INimboRewardedAds {
 public:
  explicit NimboRewardedAds(INimboServiceManager& sm);
  ~NimboRewardedAds() override;

  bool Setup() override { return _impl->Setup(); }
  // Asks the SDK even when no video is ready; only a refusal releases the music pause.
  bool ShowAd() override;
  // In debug mode the overlay's switches stand in for an SDK that has nothing.
  bool IsAdReady() override;
  bool IsAdPlaying() override;
  INimboRewardedAds* GetImplementation() override { return _impl.get(); }
  void nimboStartedEvent() override { _impl->nimboStartedEvent(); }

 private:
  std::unique_ptr<INimboRewardedAds> _impl;
};

// The debug overlay of rewarded videos, which plays the SDK's part by sending its messages.
class NimboRewardedAdsButtons final : public NimboSingleton<NimboRewardedAdsButtons> {
 public:
  static constexpr char kObjectName[] = "NimboRewardedAdsButtons";

  void Open();
  void CloseWithResult(bool result);
  bool ready = true;
  bool playing = false;

 protected:
  void OnOverlay() override;

 private:
  void SendHub(const char* message);

  bool mVisible = false;
  Subscription mClosed;
};

}  // namespace glimmora
