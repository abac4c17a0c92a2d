#pragma once

#include <memory>
#include <vector>

#include "ZuliCommon/MakeupSalon/ZuliMakeupPaintKit.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimPlayerData.h"
#include "game/dress/GameDressCategoryBar.h"
#include "game/dress/GameSceneFocusGlide.h"
#include "game/dress/GameTurnOrNodDrag.h"
#include "game/facecare/GameCharacterClips.h"
#include "game/facecare/GameFaceCareRules.h"
#include "game/facecare/GameFaceCareSceneManager.h"

namespace glimmora {

class GameData;
class MeshCollider;
class ParticleSystem;
class SkinnedMeshRenderer;
class TextureWidget;
class ZuliMakeupShowerhead;
class ZuliRoleIdleAnimationPlayer;
class ZuliAnimationFlowRole;

namespace ZuliCommon::DressOrganization {
class ZuliDressAssetManager;
class ZuliDressController;
}  // namespace ZuliCommon::DressOrganization

// The spa: a copy of the heroine with ten pimples, eye bags and freckles on her face, and a bar of tools that clean,
// pop, dry, cover, steam, rinse and scent it. Each tool's prop follows the finger; a ray through its tip paints or
// erases on one of the face's two paint kits. Nothing painted here outlives the visit.
//
// The flow and set-up are in GameSpaSceneManager.cpp, the tool bar and switch in GameSpaToolSwitch.cpp, what the
// tools do under the finger in GameSpaTools.cpp.
class GameSpaSceneManager final : public GameFaceCareSceneManager {
 public:
  using PaintKit = ZuliCommon::MakeupSalon::ZuliMakeupPaintKit;
  using UICategory = ZuliCommon::DressOrganization::ZuliUIDressCategoryData;

  enum class PlayStatus {
    None,
    DressPrepare,
    DressIconPrepare,
    DressPlay,
    DressSkinSwitch,
    DressMakeUpMode,
    SwitchCategory
  };
  enum class SpaStepType { Mask, picker, cotton_bud, concealer, ball_pen, cleanser, warter };
  using SpaLayerId = GameFaceCareRules::SpaLayerId;

  // The step that is loaded on its kit.
  struct MakeupStepData {
    SpaStepType stepType = SpaStepType::Mask;
    int layerId = 0;
    std::shared_ptr<Texture> brushMask;
    std::shared_ptr<Texture> eraseMask;
    std::shared_ptr<Texture> canvasMask;
    std::shared_ptr<Texture> patternMask;
    ZuliMakeupPattern::FillMode patternFillMode = ZuliMakeupPattern::FillMode::CanvasArea;
  };

  GameSpaSceneManager();

  PlayStatus Status() const { return mPlayStatus; }
  const std::string& CurrentTool() const { return mCurrItemDataName; }
  PaintKit* MakeupKit() const { return mMakeupKit; }
  PaintKit* MainMakeupKit() const { return mMainMakeupKit.get(); }
  PaintKit* DetailMakeupKit() const { return mDetailTexMakeupKit.get(); }
  const Ref<SceneObject>& Copy() const { return roleTemp; }
  const Ref<SceneObject>& Prop() const { return resTarget; }
  const Ref<SceneObject>& Nozzle() const { return mNozzleRes; }
  const Rect& UiRect() const { return uiRect; }

  void SetMainController(IZuliSceneManagerController* controller) override;
  void PlayEnd() override;
  bool ProcessBackEvent() override;
  bool AllowUITouch() override;

  void Describe(Fields& fields) override;

  std::shared_ptr<Template> uiCategoryButtonObjectTemplate;
  std::shared_ptr<Template> dollTemplate;
  std::shared_ptr<Texture> mWashBrushMask;
  std::shared_ptr<Texture> mWashPatternMask;

 protected:
  void Init() override;
  void InitUI() override;
  void CleanUI() override;
  void InitContent() override;
  void CleanContent() override;
  void PlayStart() override;
  void PlayUpdate() override;
  void InitSceneGestureTypes() override;
  bool AllowSceneTouch() override;
  bool ProcessScenePress(const FingerDownEvent& event) override;
  bool ProcessSceneTapAfterBase(const TapGesture& gesture) override;
  bool ProcessSceneTapBeforeBase(const TapGesture& gesture) override;
  bool ProcessSceneDragAfterBase(const DragGesture& gesture) override;
  bool ProcessButtonClick(const IGameUIButtonIdentifier& button) override;

 private:
  using CategoryWidget = ZuliCommon::GlobalCommon::ZuliUIWidget<ZuliCommon::GlobalCommon::ZuliUIFrameSpriteButtonData>;
  using DragHandler = void (GameSpaSceneManager::*)(const DragGesture&);

  // The cucumbers' places on the tray beside her.
  static constexpr Vec3 kCukeTrayR{-0.065f, 0.01f, 0};
  static constexpr Vec3 kCukeTrayL{-0.06f, 0.012f, 0};

  // Set-up, in GameSpaSceneManager.cpp
  Routine createCharacter();
  void PaintBlemishes();
  void InitNozzle();
  void SaveTints();
  void GiveTints() const;
  Ref<SkinnedMeshRenderer> FindCurDressedStyleMeshRenderer(const std::string& categoryName) const;

  // Steps
  void SwitchMakeupStep(int pStepIndex);
  void initSpaStepData(int pStepIndex);
  void CleanAssets();

  // The close-up and the character's clips
  void StartFocus(const std::string& toolName);
  void StopAniPlayOperationAni(const ZuliRoleIdleAnim& clip) const;
  void StopPalyOperationAnimation(const ZuliRoleIdleAnim& clip);
  void PalyOperationAnimation(const ZuliRoleIdleAnim& clip);

  // The tool bar and switch, in GameSpaToolSwitch.cpp
  void InitUICategoryStepData(const Ref<Panel>& pUIPanel);
  void OnDressCategoryButtonClicked(CategoryWidget& pItem);
  void OnDressCategoryButtonPressed(CategoryWidget& /*pItem*/, bool /*pIsDown*/) {}
  bool SwitchUICategoryButton(const Ref<GameUIDressCategoryFrameSpriteButton>& pCategoryButton);
  void clickSwitchCategory();
  Routine DryMask(Vec2 pCoord);
  void switchCategory();
  bool isPickerEnd() const;
  void RemoveProps();
  void SendCukesBack();
  Ref<SceneObject> AddProp(const std::string& resourceName, Vec3 localPosition);
  void ShowHint(const std::string& toolName);
  void DestroyHint(const std::string& toolName);

  // The tools, in GameSpaTools.cpp
  void HandleCleanserDrag(const DragGesture& pDragGesture);
  void HandleMaskDrag(const DragGesture& pDragGesture);
  void HandlePickerDrag(const DragGesture& pDragGesture);
  void HandleCotton_budDrag(const DragGesture& pDragGesture);
  void HandleSteamDrag(const DragGesture& pDragGesture);
  void HandleBall_penDrag(const DragGesture& pDragGesture);
  void HandleConcealerDrag(const DragGesture& pDragGesture);
  void HandlePerfumeDrag(const DragGesture& pDragGesture);
  void HandleTurnOrNod(const DragGesture& pDragGesture);
  // The prop drag that every tool shares; the tool's own work goes in through the three hooks.
  struct PropDragHooks {
    void (GameSpaSceneManager::*atGrab)() = nullptr;
    void (GameSpaSceneManager::*tipHit)(Vec2 uv, bool began) = nullptr;
    void (GameSpaSceneManager::*release)() = nullptr;
    bool keepsOffPropDrag = true;
    bool ownStripRule = false;
  };
  void HandlePropDrag(const DragGesture& pDragGesture, const PropDragHooks& hooks);
  Vec3 FingerPoint(Vec2 screenPosition, float depth) const;
  std::optional<Vec2> CastTipRay() const;
  void BackToRest() const;
  void BackToRestHook();
  // The prop's tip: the last active object tagged as one, the prop itself included.
  static Ref<SceneObject> FindTip(SceneObject& prop);
  void PaintTip(Vec2 uv, bool began);
  void PaintWithSound(Vec2 uv, bool began);
  void PopPimples(Vec2 uv, bool began);
  void DryPimples(Vec2 uv, bool began);
  void CleanserGrab();
  void MaskGrab();
  void CloseEyes();
  void OpenEyesAndRest();
  void CleanserRelease();
  void MaskRelease();
  void PickerRelease();
  void PerfumeRelease();
  void StopPropSound() const;
  void createCottonbud();
  // The shower and the cucumbers.
  bool GrabNozzle(const DragGesture& pDragGesture);
  bool HandleNozzleDrag(const DragGesture& pDragGesture);
  bool GrabCuke(const DragGesture& pDragGesture);
  bool HandleCukeDrag(const DragGesture& pDragGesture);
  void OnShowerCollision(Bounds pBounds);
  void SetShowerBound(bool bound);
  Routine DryWaterDrops();
  Routine DryCottonbud(Vec2 pCoord, std::shared_ptr<int> framesLeft);
  // A switch first ends what the old tool still does: the cotton bud's dryings, on the old tool's layer, and a drag
  // that holds its prop.
  void EndCottonbudDryings();
  void EndPropDrag();
  void StartSteam();
  void StopSteam();
  void StartPerfume();

  PlayStatus mPlayStatus = PlayStatus::None;
  bool mMakeUpMode = false;
  Ref<Transform> mStoogeTrans;
  Ref<Transform> mNozzleRootTrans;
  Ref<ZuliRoleIdleAnimationPlayer> mCharacterAnimationPlayer;
  GameCharacterClips mClips;
  GameDressCategoryBar mCategoryBar;
  UICategory* mCurrUICategoryData = nullptr;
  // The tool that the last switch brought or brings: a click while it dries the old mask off waits for it.
  UICategory* mToolUICategoryData = nullptr;
  int mCurrDressUICategoryStepIndex = -1;
  GameTurnOrNodDrag mDrag;
  GameSceneFocusGlide mFocus{false, [this] { FitToBackgroundEdges(); }};

  Ref<SceneObject> makeupTarget;
  Ref<MeshCollider> mTargetCollider;
  PaintKit* mMakeupKit = nullptr;
  std::unique_ptr<PaintKit> mMainMakeupKit;
  std::unique_ptr<PaintKit> mDetailTexMakeupKit;
  int mCurrMakeupStepIndex = -1;
  std::unique_ptr<MakeupStepData> mCurrMakeupStepData;

  bool mIsMakeuping = false;
  bool mCukeRCanMove = false;
  bool mCukeLCanMove = false;
  bool mIsEaseing = false;
  bool mHasCukeR = false;
  bool mHasCukeL = false;
  bool mCukeROnCharacter = false;
  bool mCukeLOnCharacter = false;
  // The drag that began found nothing to take: it does nothing more, beyond the hint at its end.
  bool mDragTookNothing = false;
  // The drag began while the old mask dried off, or a switch took its prop: it does nothing more, to its end.
  bool mDragIgnored = false;

  Ref<SceneObject> resTarget;
  Ref<SceneObject> resPoint;
  Ref<SceneObject> mBallPenAni;
  Ref<SceneObject> mConcealerAni;
  Ref<SceneObject> mPickerAni;
  Ref<SceneObject> mCottonbudAni;
  bool mBallPenCourse = false;
  bool mConcealerCourse = false;
  bool mCottonbudCourse = false;
  bool mPickerCourse = false;
  Ref<SceneObject> mCukeTargetL;
  Ref<SceneObject> mCukeTargetR;
  Ref<SceneObject> mNozzleRes;
  Ref<SceneObject> mCukeL;
  Ref<SceneObject> mCukeR;
  Ref<ParticleSystem> mNozzleParticle;
  Ref<ZuliMakeupShowerhead> showerhead;
  bool mShowerBound = false;
  std::shared_ptr<ZuliMakeupBrush> mWashBrush;

  std::string mCurrItemDataName;
  int mCurMakeUpLayerId = 0;
  std::shared_ptr<ZuliMakeupPattern> mCurPattern;
  std::shared_ptr<ZuliMakeupPattern> mWashWaterDropPattern;
  Ref<SceneObject> roleTemp;

  float mResTargetOffestX = 0;
  float mResTargetOffestY = 0;
  float mNozzleTargetOffestX = 0;
  float mNozzleTargetOffestY = 0;
  std::optional<Color> mHairColor;
  std::optional<Color> mFaceColor;
  std::optional<Color> mBodyColor;
  bool mWaterDropEnd = true;
  // A drying of the mask or the cleanser runs: a switch is under way, and the old tool has no prop.
  bool mMaskDrying = false;
  // The cotton bud's dryings that may still run, each with the frames that it has left.
  struct CottonbudDrying {
    Vec2 coord;
    std::shared_ptr<int> framesLeft;
    RunningRoutine routine;
  };
  std::vector<CottonbudDrying> mCottonbudDryings;
  Rect uiRect;
};

}  // namespace glimmora
