#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/platform/Device.h"
#include "game/show/GamePhotoCarousel.h"

namespace glimmora {

class GamePhotoSceneBgController;
class Sprite;
class Shader;
class Template;
class TextureWidget;
class VideoFeed;
class ZuliAssetRefData;
class ZuliTextureRefData;
struct SwipeGesture;

// One carousel slot: a texture widget bound to one entry of the backdrop list, holding at most one use of the
// entry's texture. Its loads run on the controller.
class SceneImageBackground final : public Tracked {
 public:
  SceneImageBackground(GamePhotoSceneBgController& controller, Ref<TextureWidget> widget, Ref<ZuliAssetRefData> entry);
  ~SceneImageBackground() override;

  const Ref<TextureWidget>& UiBackground() const { return mUiBackground; }
  const Ref<ZuliAssetRefData>& LinkedAssetDataNode() const { return mLinkedAssetData; }
  bool BackgroundIsUpdated() const;

  // Gives back the texture's use; a load that still waits applies nothing.
  void CleanBackground();
  void SwitchLinkedAssetDataNode(const Ref<ZuliAssetRefData>& entry);
  void UpdateBackgroundTexture();

 private:
  static Routine LoadBackgroundTexture(Ref<SceneImageBackground> slot, Ref<ZuliAssetRefData> entry, int binding);
  void StartLoad();

  Ref<TextureWidget> mUiBackground;
  Ref<ZuliAssetRefData> mLinkedAssetData;
  bool mIsCleaned = false;
  bool mHoldsUse = false;
  // Changes with every rebind and clean, so that a late load can tell it is stale.
  int mBinding = 0;
  Ref<GamePhotoSceneBgController> mPhotoBgController;
};

// The photo studio's backdrop: a looping carousel of backdrop and album pictures, or the live picture of the front
// or back camera, flipped edge-on to switch.
class GamePhotoSceneBgController final : public Component {
 public:
  enum class BackgroundMode : std::int32_t { Non, ImageMode, CameraMode, ModeSwitch };

  static constexpr float kCameraReadySize = 64;
  static constexpr int kCameraFramesPerSecond = 12;
  // A camera that gives no picture in this time ends its switch with an empty slot.
  static constexpr std::chrono::seconds kCameraReadyTimeout{5};

  BackgroundMode CurrBackgroundMode() const { return mBackgroundMode; }
  void SetCurrBackgroundMode(BackgroundMode mode) { mBackgroundMode = mode; }
  void SetUp(std::shared_ptr<Template> slotTemplate, Ref<Transform> backgroundRoot, std::shared_ptr<Shader> backShader,
             std::shared_ptr<Shader> frontShader);

  // Picture mode
  void InitFirstImageBackground();
  // Shows a texture of the game's own in the current slot, for when no backdrop came.
  void ShowEmbeddedImageBackground(const std::shared_ptr<Texture>& texture);
  void InitPreloadedImageBackground();
  void CleanPreloadedImageBackground();
  void CleanImageBackground();
  void SetImage(const std::shared_ptr<ZuliTextureRefData>& pTextureData);
  void SelectNextImage(bool bNext);
  void OnGestureStartDrag();
  void OnGestureDraging(Vec3 pHitPointOffset);
  void OnGestureEndDrag();
  void OnGestureSwip(const SwipeGesture& pSwipeGesture);

  // Camera mode
  void InitCameraBackground();
  void CleanCameraBackground();
  bool CanSwitchCamera() const;
  Routine SwitchCamera(float pDuration, bool pIsForced);
  static Routine RotateBackground(Ref<Transform> pBackgroundTrans, float pDuration, Vec3 pFromEulerAngle,
                                  Vec3 pToEulerAngle);
  void UpdateCameraBackgroundTextureDirection();

  bool BackgroundImageIsUpdated() const;
  // The current slot has a backdrop to wait for.
  bool HasImageBackgroundEntry() const;
  bool ImageBackgroundIsMoving() const { return mImageBackgroundIsMoving; }
  bool CameraIsSwitching() const { return mCameraIsSwitching; }
  bool AlbumPictureIsProcessing() const { return mAlbumPictureIsProcessing; }
  void SetAlbumPictureIsProcessing(bool processing) { mAlbumPictureIsProcessing = processing; }
  Ref<Transform> CurrImageBackgroundTrans() const;
  const Ref<Transform>& CurrCameraBackgroundTrans() const { return mCameraBackgroundTrans; }
  const GamePhotoCarousel& Carousel() const { return mCarousel; }
  // The slots in use, left to right.
  std::vector<const SceneImageBackground*> ImageBackgrounds() const;

  int imageBackgroundPreloadedMaxCountPreSide = 1;

  void Describe(Fields& fields) override;

 protected:
  void OnDestroy() override;

 private:
  Ref<TextureWidget> GenerateBackgroundUITexture(int depth);
  // A slot for the carousel's slot of that key, bound to its entry.
  void GenerateImageBackground(int key, int depth);
  Ref<ZuliAssetRefData> EntryOf(GamePhotoCarousel::Entries::const_iterator entry) const;
  // Puts every slot where the carousel has it and binds it to its entry.
  void MirrorCarousel();
  void MoveImagBackground(float delta);
  void StartAlign();
  Routine AutoAlignImageBackground();
  Routine PrepareNextWebCamTexture(bool pIsForeCamera);
  void ShowCameraTexture();
  void LogCameraPicture(const char* stage) const;
  void ReleaseCameras();

  BackgroundMode mBackgroundMode = BackgroundMode::Non;
  std::shared_ptr<Template> mSlotTemplate;
  Ref<Transform> mBackgroundRootTrans;
  GamePhotoCarousel mCarousel;
  std::vector<Ref<ZuliAssetRefData>> mImageBackgroundAssetDatas;
  std::vector<std::shared_ptr<ZuliTextureRefData>> mAlbumPictures;
  std::map<int, std::unique_ptr<SceneImageBackground>> mShowedImageBackgrounds;
  std::shared_ptr<Texture> mEmbeddedTexture;
  bool mImageBackgroundIsMoving = false;
  bool mAlbumPictureIsProcessing = false;

  std::shared_ptr<Shader> backCameraShader;
  std::shared_ptr<Shader> frontCameraShader;
  std::shared_ptr<VideoFeed> mCurrWebCamTexture;
  std::shared_ptr<VideoFeed> mNextWebCamTexture;
  bool mNextWebCameraTextureIsReady = false;
  bool mCurrIsForeCamera = false;
  ScreenOrientation mCurrScreenOrientation = ScreenOrientation::Unknown;
  bool mCameraIsSwitching = false;
  Ref<TextureWidget> mCameraBackground;
  Ref<Transform> mCameraBackgroundTrans;
};

// The camera slot's scale for a screen orientation: both axes turned over in LandscapeRight, and again for a
// camera whose picture is reversed, which turns the picture by 180 degrees in the screen plane.
Vec3 CameraSlotScale(Vec3 scale, ScreenOrientation orientation, bool reversed);

// The photo frame over the studio's UI, sized to the screen when it starts.
class GamePhotoGrid final : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  Ref<Sprite> mShadowLeft, mShadowRight, mShadowTop, mShadowBottom;
  Ref<Sprite> mLineLeft, mLineRight, mLineTop, mLineBottom;
};

}  // namespace glimmora
