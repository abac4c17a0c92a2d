#pragma once

#include "game/dress/GameBackdropEdges.h"
#include "game/dress/GameTurnOrNodDrag.h"
#include "game/shell/GameSceneManagerBase.h"

namespace glimmora {

class GameData;
class Slider;
class ZuliRoleIdleAnimationPlayer;

namespace ZuliCommon::DressOrganization {
class ZuliDressController;
}  // namespace ZuliCommon::DressOrganization

// The character room: the heroine large before a room, with eight sliders on the right that change her face, eyes,
// skin and hair. A drag elsewhere turns her, or makes her bow or look up; the reset button gives every slider a
// random value; Next leads to the spa.
class GameRoleSceneManager final : public GameSceneManagerBase {
 public:
  enum class PlayStatus { None, DressPlay };

  // The strip along the right edge, as wide as this share of the screen's height, is left to the sliders.
  static constexpr float kSliderStripUnits = 376;
  static constexpr float kUiRootHeight = 768;

  GameRoleSceneManager();

  PlayStatus Status() const { return mPlayStatus; }
  const Rect& UiRect() const { return uiRect; }

  void SetMainController(IZuliSceneManagerController* controller) override;
  void PlayEnd() override;
  bool ProcessBackEvent() override;
  bool AllowUITouch() override { return mPlayStatus == PlayStatus::DressPlay; }

  void Describe(Fields& fields) override;

  std::string backgroundResourceName = "role_part_setting_bg";

 protected:
  void Init() override;
  void InitSceneElementTypes() override;
  void InitBackgroundDistance() override;
  void InitBackground() override;
  void CleanBackground() override;
  void InitContent() override;
  void CleanContent() override;
  void InitUI() override;
  void PlayStart() override;
  void InitSceneGestureTypes() override;
  bool AllowSceneTouch() override;
  bool ProcessSceneTapAfterBase(const TapGesture& gesture) override;
  bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;
  bool ProcessButtonClick(const IGameUIButtonIdentifier& button) override;

 private:
  Routine PalyOperationAnimation(std::string clip);
  void PlayClip(const std::string& clip);

  PlayStatus mPlayStatus = PlayStatus::None;
  GameData* mData = nullptr;
  Ref<ZuliCommon::DressOrganization::ZuliDressController> mDressController;
  Ref<Transform> mCharacterRootTrans;
  Ref<Transform> mCharacterTrans;
  Ref<ZuliRoleIdleAnimationPlayer> mCharacterAnimationPlayer;
  GameBackdropEdges mBackgroundEdges;
  std::vector<Ref<Slider>> mUiSliders;
  GameTurnOrNodDrag mDrag;
  Rect uiRect;
};

}  // namespace glimmora
