#pragma once

#include <functional>

#include "game/shell/GameSceneManagerBase.h"

namespace glimmora {

namespace ZuliCommon::GlobalCommon {
class ZuliUITransitionPlayer;
}

// The map, from which every place is reached: a place's button zooms the map panel into it and then switches to its
// scene. The back key leads to the title.
class GameMapSceneManager final : public GameSceneManagerBase {
 public:
  enum class PlayStatus { None, Play, Animationing, VerifyParentalGate };
  // The zoom's time constant: it settles well before this.
  static constexpr float kZoomSeconds = 4;

  // The scene that a place's button leads to; `Non` for other buttons.
  static GameSceneId PlaceOf(GameButtonId button);

  PlayStatus Status() const { return mPlayStatus; }
  bool ProcessBackEvent() override;
  bool AllowUITouch() override;

  void Describe(Fields& fields) override;

  std::string backgroundResourceName = "lumo_map_bg";

 protected:
  void InitSceneElementTypes() override;
  void InitSceneGestureTypes() override;
  void InitUI() override;
  void CleanUI() override;
  void PlayStart() override;
  void PlayEnd() override;
  bool AllowSceneTouch() override { return mPlayStatus == PlayStatus::Play; }
  bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;
  bool ProcessScenePinchAfterBase(const PinchGesture& gesture) override;
  bool ProcessButtonClick(const IGameUIButtonIdentifier& button) override;

 private:
  Routine TransitionEnterScene(GameSceneId pEnterSceneId, Ref<Transform> pButton);
  Routine VerifyParentalGateAndProcessAction(std::function<void()> pAction);
  void OnSceneTransitionAppeared(ZuliCommon::GlobalCommon::ZuliUITransitionPlayer& pPanel);

  PlayStatus mPlayStatus = PlayStatus::None;
  Ref<GameUISwitchSpriteIDButton> mMusicButton;
  Ref<GameUISpriteIDButton> mForParentsButton;
  Ref<ZuliCommon::GlobalCommon::ZuliUITransitionPlayer> mSceneTransPlayer;
};

// Two limousine pictures that take turns driving between their starting points.
class GameMapLimoController final : public Component {
 public:
  static constexpr float kLegSpeed = 0.25f;
  static constexpr float kRestSeconds = 3;

  void Describe(Fields& fields) override;

  Ref<SceneObject> limoObject01;
  Ref<SceneObject> limoObject02;

 protected:
  void OnStart() override;

 private:
  Routine LimoAutoMove();
  // Drives one picture across the map and leaves it standing at the far end.
  static Routine Drive(Ref<SceneObject> limo, Vec3 from, Vec3 to);

  Vec3 mPosition1 = kZero;
  Vec3 mPosition2 = kZero;
};

}  // namespace glimmora
