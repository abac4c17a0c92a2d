#pragma once

#include <functional>

#include "engine/core/SceneObject.h"

namespace glimmora::ZuliCommon::GlobalCommon {

// Shows and hides a panel with an appear or a disappear clip of its animation, or else with a routine that a scene
// supplies, and tells when the panel has fully appeared or disappeared. A transition asked half-way through the
// opposite one starts from the mirrored point. The clips end with the events "OnAppeared" and "OnDisappeared".
class ZuliUITransitionPlayer final : public Component {
 public:
  enum class GameUIPanelStatus { Hide, Appear, Show, Disappear };
  // Plays a transition from a normalised time and calls the end action when it has finished.
  using TransitionCoroutneFunc = std::function<Routine(float pNormalizedTime, std::function<void()> pEndAction)>;

  void Appear();
  void Disappear();
  bool IsHided() const { return mPanelStatus == GameUIPanelStatus::Hide; }
  bool IsShowed() const { return mPanelStatus == GameUIPanelStatus::Show; }
  GameUIPanelStatus Status() const { return mPanelStatus; }

  void Describe(Fields& fields) override;

  std::string appearAnimationClip;
  std::string disappearAnimationClip;
  TransitionCoroutneFunc appearCoroutneFunc;
  TransitionCoroutneFunc disappearCoroutneFunc;
  Event<ZuliUITransitionPlayer&> onUIAppeared;
  Event<ZuliUITransitionPlayer&> onUIDisappeared;

 protected:
  bool OnMessage(std::string_view message, const std::string& text) override;

 private:
  struct Way {
    const std::string& clip;
    const std::string& oppositeClip;
    const TransitionCoroutneFunc& routine;
    GameUIPanelStatus going;
    GameUIPanelStatus done;
    void (ZuliUITransitionPlayer::*end)();
  };

  void Play(const Way& way);
  void OnAppeared();
  void OnDisappeared();

  GameUIPanelStatus mPanelStatus = GameUIPanelStatus::Hide;
};

}  // namespace glimmora::ZuliCommon::GlobalCommon
