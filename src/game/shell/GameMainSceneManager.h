#pragma once

#include <functional>

#include "game/shell/GameSceneManagerBase.h"

namespace glimmora {

class AudioSource;
class Sound;
namespace ZuliCommon::GlobalCommon {
class ZuliUITransitionPlayer;
}

// The title: the game's picture, its buttons and music. Start leads to the map, the back key to the quit prompt; the
// parents' and terms buttons open their pages behind the parental gate.
class GameMainSceneManager final : public GameSceneManagerBase {
 public:
  enum class PlayStatus { None, Play, VerifyParentalGate };
  // The contest and music buttons stand this much nearer the middle than their editor places.
  static constexpr float kButtonShift = 19.f / 20;

  PlayStatus Status() const { return mPlayStatus; }
  bool ProcessBackEvent() override;
  bool AllowUITouch() override;

  void Describe(Fields& fields) override;

  std::string backgroundResourceName = "lumo_main_menu_bg";
  std::shared_ptr<Sound> startAudio;

 protected:
  void InitSceneElementTypes() override;
  void InitUI() override;
  void CleanUI() override;
  void PlayStart() override;
  void PlayEnd() override;
  bool ProcessButtonClick(const IGameUIButtonIdentifier& button) override;

 private:
  Routine VerifyParentalGateAndProcessAction(std::function<void()> action);

  PlayStatus mPlayStatus = PlayStatus::None;
  Ref<GameUISwitchSpriteIDButton> mMusicButton;
  Ref<ZuliCommon::GlobalCommon::ZuliUITransitionPlayer> mStartButtonTransPlayer;
};

// Fits the object named "BackGround" under the root to the picture of that name, at the UI's full size.
void ShowSceneBackground(const Ref<Transform>& uiRoot, const std::string& resourceName);
// Shifts an object's local x by that factor.
void ScaleLocalX(Transform& transform, float factor);

}  // namespace glimmora
