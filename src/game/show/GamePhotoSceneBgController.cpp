/*
 * Shows the photo scene's backdrop, either as a row of pictures or as a camera feed on a widget of
 * its own. The carousel owns positions and entries: gestures and easing change it first, then
 * MirrorCarousel copies its state onto the widgets, matched by slot key. A slot loads its asset in
 * a routine, holds at most one use of it and gives that back when it is switched or destroyed. For
 * the camera, SwitchCamera turns the widget, waits for a second routine to open the other feed,
 * and turns it on. The photo frame only fits its sprites to the screen.
 */
#include "game/show/GamePhotoSceneBgController.h"

#include <chrono>
#include <cmath>
#include <random>

#include "ZuliCommon/DressOrganization/ZuliDressAssetManager.h"
#include "ZuliCommon/DressOrganization/ZuliDressBundleRefData.h"
#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/GlobalCommon/ZuliTextureRefData.h"
#include "engine/assets/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Gestures.h"
#include "engine/platform/VideoFeed.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "engine/ui/UiRoot.h"
#include "game/services/GamePluginManager.h"
#include "game/shell/GameMainController.h"

namespace glimmora {

using ZuliCommon::DressOrganization::ZuliDressAssetManager;
using ZuliCommon::DressOrganization::ZuliDressController;
using ZuliCommon::DressOrganization::ZuliDressTextureBundleRefData;
using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

namespace {

constexpr Vec2 kSlotSize{2, 2};
constexpr int kCurrentSlotDepth = 0;
constexpr int kPreloadedSlotDepth = -1;
// A quarter turn about x leaves the widget edge-on to a viewer in front of it, which is where the
// camera pictures are exchanged.
constexpr Vec3 kFlipMiddle{90, 0, 0};
constexpr Vec3 kFlipUp{0, 0, 0};
constexpr Vec3 kFlipOver{180, 0, 0};

void RequestCleanAssets() {
  if (const auto controller = GameMainController::SharedController()) controller->RequestCleanAssets();
}

}  // namespace

// Slots

SceneImageBackground::SceneImageBackground(GamePhotoSceneBgController& controller, Ref<TextureWidget> widget,
                                           Ref<ZuliAssetRefData> entry)
    : mUiBackground(std::move(widget)), mLinkedAssetData(std::move(entry)), mPhotoBgController(&controller) {
  StartLoad();
}

// Erasing a slot from the controller's map is therefore enough to give its asset use back.
SceneImageBackground::~SceneImageBackground() { CleanBackground(); }

// Any texture counts, including the embedded one put there from outside, so true does not mean
// that the linked asset has loaded.
bool SceneImageBackground::BackgroundIsUpdated() const { return mUiBackground && mUiBackground->MainTexture(); }

void SceneImageBackground::StartLoad() {
  if (!mPhotoBgController || !mLinkedAssetData) return;
  mPhotoBgController->StartRoutine(LoadBackgroundTexture(Ref<SceneImageBackground>(this), mLinkedAssetData, mBinding));
}

// The binding number is taken when the load starts and compared after the wait. If the slot is
// recycled meanwhile, CleanBackground raises it, say from 3 to 4, and the old load ends without
// putting its picture into a slot that now belongs to another entry.
Routine SceneImageBackground::LoadBackgroundTexture(Ref<SceneImageBackground> slot, Ref<ZuliAssetRefData> entry,
                                                    int binding) {
  while (entry && !entry->IsDownloaded()) co_await EndOfFrame();
  if (!entry) co_return;
  if (slot && slot->mBinding == binding && !slot->mIsCleaned) slot->UpdateBackgroundTexture();
  RequestCleanAssets();
}

void SceneImageBackground::UpdateBackgroundTexture() {
  // A second call while a use is held would take another one, but CleanBackground gives back just
  // one.
  if (!mLinkedAssetData || mHoldsUse) return;
  std::shared_ptr<Texture> texture;
  if (auto* bundle = dynamic_cast<ZuliDressTextureBundleRefData*>(mLinkedAssetData.Get())) {
    texture = bundle->UseAsset();
  } else if (auto* picture = dynamic_cast<ZuliTextureRefData*>(mLinkedAssetData.Get())) {
    texture = picture->UseTexture();
  }
  // Recorded before the widget is checked, so that the use is given back even if there was no
  // widget to show the texture.
  mHoldsUse = texture != nullptr;
  if (!texture || !mUiBackground) return;
  mUiBackground->SetMainTexture(texture);
  mUiBackground->Object().SetName(texture->Name());
  ZuliGlobalDefs::NormalizeUITextureUVRect(*mUiBackground, false);
}

void SceneImageBackground::CleanBackground() {
  mIsCleaned = true;
  // Raising the number turns away loads that are still waiting, and the widget lets go of the
  // texture before its use is returned. Calling this again is harmless, because the held use is
  // given back once and then marked as gone.
  ++mBinding;
  if (mUiBackground) mUiBackground->SetMainTexture(nullptr);
  if (!mHoldsUse) return;
  mHoldsUse = false;
  if (!mLinkedAssetData) return;
  if (auto* bundle = dynamic_cast<ZuliDressTextureBundleRefData*>(mLinkedAssetData.Get())) {
    bundle->UnuseAsset();
  } else if (auto* picture = dynamic_cast<ZuliTextureRefData*>(mLinkedAssetData.Get())) {
    picture->UnuseTexture();
  }
  mLinkedAssetData->CleanAllUnusedDatas();
}

void SceneImageBackground::SwitchLinkedAssetDataNode(const Ref<ZuliAssetRefData>& entry) {
  // MirrorCarousel calls this for each slot on every move; without this exit a slot that kept its
  // entry would drop and reload its picture each time.
  if (entry.Get() == mLinkedAssetData.Get() && !mIsCleaned) return;
  CleanBackground();
  mLinkedAssetData = entry;
  // Has to come after CleanBackground, which sets the flag, and before StartLoad, whose routine
  // refuses a cleaned slot.
  mIsCleaned = false;
  StartLoad();
}

// Set-up

void GamePhotoSceneBgController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("imageBackgroundPreloadedMaxCountPreSide", imageBackgroundPreloadedMaxCountPreSide);
}

void GamePhotoSceneBgController::SetUp(std::shared_ptr<Template> slotTemplate, Ref<Transform> backgroundRoot,
                                       std::shared_ptr<Shader> backShader, std::shared_ptr<Shader> frontShader) {
  mSlotTemplate = std::move(slotTemplate);
  mBackgroundRootTrans = std::move(backgroundRoot);
  backCameraShader = std::move(backShader);
  frontCameraShader = std::move(frontShader);
}

// Dropping the slots returns their asset uses, and the feeds are stopped rather than left running
// without an owner.
void GamePhotoSceneBgController::OnDestroy() {
  mShowedImageBackgrounds.clear();
  ReleaseCameras();
}

Ref<TextureWidget> GamePhotoSceneBgController::GenerateBackgroundUITexture(int depth) {
  if (!mBackgroundRootTrans || !mSlotTemplate) return nullptr;
  const auto object = ZuliGlobalDefs::AddChild(Ref<SceneObject>(&mBackgroundRootTrans->Object()), mSlotTemplate);
  if (!object) return nullptr;
  Ref<TextureWidget> widget = object->GetComponent<TextureWidget>();
  if (!widget) return nullptr;
  // The template's own texture is removed, so that a new slot counts as not updated until a
  // picture is set.
  widget->SetMainTexture(nullptr);
  widget->SetDepth(depth);
  widget->SetSize(kSlotSize);
  return widget;
}

Ref<ZuliAssetRefData> GamePhotoSceneBgController::EntryOf(GamePhotoCarousel::Entries::const_iterator entry) const {
  if (entry == mCarousel.EntryRing().end()) return nullptr;
  // Carousel ids are indices into this list, so entries may be appended but not removed or
  // reordered while the ring is in use. An id out of range gives null.
  const auto id = static_cast<std::size_t>(*entry);
  return id < mImageBackgroundAssetDatas.size() ? mImageBackgroundAssetDatas[id] : nullptr;
}

void GamePhotoSceneBgController::GenerateImageBackground(int key, int depth) {
  Ref<TextureWidget> widget = GenerateBackgroundUITexture(depth);
  // The slot must already stand in the carousel, since its entry is looked up there; a key that is
  // not found creates nothing.
  for (const auto& slot : mCarousel.Slots()) {
    if (slot.key != key) continue;
    mShowedImageBackgrounds[key] = std::make_unique<SceneImageBackground>(*this, widget, EntryOf(slot.entry));
  }
}

void GamePhotoSceneBgController::InitFirstImageBackground() {
  auto& table = ZuliDressAssetManager::SharedManager().BackgroundBundleDatas();
  const auto controller = ZuliDressController::SharedController();
  const auto preferred = controller ? controller->DressPriorityBackgroundNames() : std::nullopt;
  mImageBackgroundAssetDatas.clear();
  std::vector<GamePhotoCarousel::EntryId> ids;
  int start = -1;
  std::string wanted;
  // If the dress names preferred backdrops, one is drawn by name and its index is found during the
  // walk below; otherwise the index itself is drawn. A name that the table lacks leaves start at
  // -1, and the carousel then binds its slot to no entry.
  if (preferred && !preferred->empty()) {
    wanted = (*preferred)[static_cast<std::size_t>(RandomInt(0, static_cast<int>(preferred->size())))];
  } else if (!table.empty()) {
    start = RandomInt(0, static_cast<int>(table.size()));
  }
  // Ids and references are appended in step, so each id equals its position in the list that
  // EntryOf reads.
  for (const auto& [name, reference] : table) {
    if (name == wanted) start = static_cast<int>(ids.size());
    ids.push_back(static_cast<GamePhotoCarousel::EntryId>(ids.size()));
    mImageBackgroundAssetDatas.emplace_back(reference.get());
  }
  if (!wanted.empty() && start < 0) LogWarning("GamePhotoSceneBgController: no backdrop named [{}].", wanted);
  // Reset numbers its slots from 0 again, so the old ones have to leave the map before their keys
  // are reused.
  mShowedImageBackgrounds.clear();
  mCarousel.Reset(ids, start, 0);
  const auto& first = mCarousel.Slots().front();
  GenerateImageBackground(first.key, kCurrentSlotDepth);
  // The slot starts loading while hidden; picture mode makes it visible later.
  if (const auto trans = CurrImageBackgroundTrans()) trans->Object().SetActive(false);
  imageBackgroundPreloadedMaxCountPreSide = std::max(imageBackgroundPreloadedMaxCountPreSide, 0);
}

void GamePhotoSceneBgController::ShowEmbeddedImageBackground(const std::shared_ptr<Texture>& texture) {
  const auto* current = mCarousel.Current();
  if (!current || !texture) return;
  const auto& slot = mShowedImageBackgrounds[current->key];
  // The embedded texture is a stopgap for the time before the load ends: it never replaces a
  // picture already shown, and the loaded one takes its place afterwards.
  if (!slot || !slot->UiBackground() || slot->BackgroundIsUpdated()) return;
  mEmbeddedTexture = texture;
  slot->UiBackground()->SetMainTexture(texture);
  ZuliGlobalDefs::NormalizeUITextureUVRect(*slot->UiBackground(), false);
}

// False when the table was empty or the wanted name was not in it, although a current slot still
// exists.
bool GamePhotoSceneBgController::HasImageBackgroundEntry() const {
  const auto* current = mCarousel.Current();
  return current && current->entry != mCarousel.EntryRing().end();
}

bool GamePhotoSceneBgController::BackgroundImageIsUpdated() const {
  const auto* current = mCarousel.Current();
  if (!current) return false;
  const auto slot = mShowedImageBackgrounds.find(current->key);
  return slot != mShowedImageBackgrounds.end() && slot->second && slot->second->BackgroundIsUpdated();
}

Ref<Transform> GamePhotoSceneBgController::CurrImageBackgroundTrans() const {
  const auto* current = mCarousel.Current();
  if (!current) return nullptr;
  const auto slot = mShowedImageBackgrounds.find(current->key);
  if (slot == mShowedImageBackgrounds.end() || !slot->second || !slot->second->UiBackground()) return nullptr;
  return Ref<Transform>(&slot->second->UiBackground()->Trans());
}

std::vector<const SceneImageBackground*> GamePhotoSceneBgController::ImageBackgrounds() const {
  std::vector<const SceneImageBackground*> slots;
  // Walking the carousel gives the slots from left to right; the map knows them only by key.
  for (const auto& slot : mCarousel.Slots()) {
    const auto found = mShowedImageBackgrounds.find(slot.key);
    if (found != mShowedImageBackgrounds.end()) slots.push_back(found->second.get());
  }
  return slots;
}

// Picture mode

void GamePhotoSceneBgController::InitPreloadedImageBackground() {
  const auto current = CurrImageBackgroundTrans();
  if (!current) return;
  if (const auto widget = current->Object().GetComponent<TextureWidget>(); widget && widget->MainTexture()) {
    ZuliGlobalDefs::NormalizeUITextureUVRect(*widget, true);
  }
  current->Object().SetActive(true);
  // The current slot keeps its widget and its loaded picture, so its key is noted and passed over
  // when the neighbours are generated.
  const int currentKey = mCarousel.Current()->key;
  mCarousel.Preload(imageBackgroundPreloadedMaxCountPreSide);
  for (const auto& slot : mCarousel.Slots()) {
    if (slot.key == currentKey) continue;
    GenerateImageBackground(slot.key, kPreloadedSlotDepth);
  }
  // New widgets are created without a position; this puts each at its slot's x.
  MirrorCarousel();
}

void GamePhotoSceneBgController::MirrorCarousel() {
  const auto current = CurrImageBackgroundTrans();
  // The carousel knows only x, so height and depth in space come from the current slot's widget
  // and the whole row lines up with it.
  const Vec3 rest = current ? current->LocalPosition() : kZero;
  for (const auto& slot : mCarousel.Slots()) {
    const auto& background = mShowedImageBackgrounds[slot.key];
    if (!background) continue;
    background->SwitchLinkedAssetDataNode(EntryOf(slot.entry));
    if (const auto& widget = background->UiBackground()) widget->Trans().SetLocalPosition({slot.x, rest.y, rest.z});
  }
}

void GamePhotoSceneBgController::CleanPreloadedImageBackground() {
  // Keys start at 0, so -1 matches no slot and all of them are removed when there is no current
  // one.
  const int currentKey = mCarousel.Current() ? mCarousel.Current()->key : -1;
  for (auto slot = mShowedImageBackgrounds.begin(); slot != mShowedImageBackgrounds.end();) {
    if (slot->first == currentKey) {
      ++slot;
      continue;
    }
    // The widget's object is destroyed first, because the slot that leads to it is gone after the
    // erase.
    if (slot->second && slot->second->UiBackground())
      Destroy(Ref<SceneObject>(&slot->second->UiBackground()->Object()));
    slot = mShowedImageBackgrounds.erase(slot);
  }
  mCarousel.KeepCurrentOnly();
  // Hidden but not destroyed, so that picture mode can be started again from the same slot.
  if (const auto current = CurrImageBackgroundTrans()) current->Object().SetActive(false);
}

void GamePhotoSceneBgController::CleanImageBackground() {
  for (auto& [key, slot] : mShowedImageBackgrounds) {
    if (slot && slot->UiBackground()) Destroy(Ref<SceneObject>(&slot->UiBackground()->Object()));
  }
  // The carousel itself is left alone; lookups by its current key find nothing from here on and
  // answer null or false.
  mShowedImageBackgrounds.clear();
}

void GamePhotoSceneBgController::MoveImagBackground(float delta) {
  (void)delta;
  // The carousel has already moved by now, and the widgets take its absolute x, so adding the
  // delta here would count it twice.
  MirrorCarousel();
}

void GamePhotoSceneBgController::SetImage(const std::shared_ptr<ZuliTextureRefData>& pTextureData) {
  if (!pTextureData || !mCarousel.Current()) return;
  // The album list keeps shared ownership of the picture, while the entry list below gets a Ref
  // made from the raw pointer.
  mAlbumPictures.push_back(pTextureData);
  // Taken before the append, so it is the new entry's index: with five entries in the list the id
  // is 5.
  const auto id = static_cast<GamePhotoCarousel::EntryId>(mImageBackgroundAssetDatas.size());
  mImageBackgroundAssetDatas.emplace_back(pTextureData.get());
  mCarousel.InsertAfterCurrent(id);
  MirrorCarousel();
}

void GamePhotoSceneBgController::StartAlign() { StartRoutine(AutoAlignImageBackground()); }

void GamePhotoSceneBgController::SelectNextImage(bool bNext) {
  mCarousel.SelectNext(bNext);
  StartAlign();
}

void GamePhotoSceneBgController::OnGestureStartDrag() { mCarousel.StartDrag(); }

void GamePhotoSceneBgController::OnGestureDraging(Vec3 pHitPointOffset) {
  mCarousel.Drag(pHitPointOffset.x);
  MoveImagBackground(pHitPointOffset.x);
}

void GamePhotoSceneBgController::OnGestureEndDrag() {
  // Easing is allowed again before it is started, since a running loop waits for exactly this
  // flag.
  mCarousel.EndDrag();
  StartAlign();
}

void GamePhotoSceneBgController::OnGestureSwip(const SwipeGesture& pSwipeGesture) {
  // A swipe after a drag past half a spacing answers false and starts nothing here, as the drag
  // has already chosen the neighbour.
  if (mCarousel.Swipe(pSwipeGesture.direction == SwipeDirection::Left)) StartAlign();
}

Routine GamePhotoSceneBgController::AutoAlignImageBackground() {
  // One loop at a time: a second would step the same offset twice per frame. The loop already
  // running picks up a new offset or target by itself, and it pauses while a drag forbids
  // aligning.
  if (mImageBackgroundIsMoving) co_return;
  mImageBackgroundIsMoving = true;
  while (!mCarousel.AlignIsDone()) {
    while (!mCarousel.AllowAlign()) co_await EndOfFrame();
    const float before = mCarousel.Offset();
    mCarousel.AlignStep(FrameTime());
    MoveImagBackground(mCarousel.Offset() - before);
    co_await EndOfFrame();
  }
  mImageBackgroundIsMoving = false;
  mCarousel.FinishAlign();
}

// Camera mode

void GamePhotoSceneBgController::InitCameraBackground() {
  mCameraBackground = GenerateBackgroundUITexture(kCurrentSlotDepth);
  mCameraBackgroundTrans = mCameraBackground ? Ref<Transform>(&mCameraBackground->Trans()) : nullptr;
  mCurrWebCamTexture = nullptr;
  mNextWebCamTexture = nullptr;
  // Unknown makes the next direction update differ from a known orientation, so that it sets the
  // widget's scale afresh.
  mCurrScreenOrientation = ScreenOrientation::Unknown;
  const auto plugins = GamePluginManager::ShareManager();
  // SwitchCamera opens the camera opposite to this flag. Starting at true when a back camera
  // exists makes the first switch open the back one; without it the first switch goes to the
  // front.
  mCurrIsForeCamera = plugins && !plugins->BackWebCamDeviceName().empty();
}

void GamePhotoSceneBgController::ReleaseCameras() {
  for (auto* feed : {&mCurrWebCamTexture, &mNextWebCamTexture}) {
    if (*feed) (*feed)->Stop();
  }
  mCurrWebCamTexture = nullptr;
  mNextWebCamTexture = nullptr;
}

void GamePhotoSceneBgController::CleanCameraBackground() {
  if (mCameraBackground) Destroy(Ref<SceneObject>(&mCameraBackground->Object()));
  mCameraBackground = nullptr;
  mCameraBackgroundTrans = nullptr;
  ReleaseCameras();
}

bool GamePhotoSceneBgController::CanSwitchCamera() const {
  const auto plugins = GamePluginManager::ShareManager();
  return plugins && !plugins->BackWebCamDeviceName().empty() && !plugins->ForeWebCamDeviceName().empty();
}

// The ready flag means that the attempt is over, not that it worked: it is also set when there is
// no camera or no picture, or SwitchCamera would wait forever.
Routine GamePhotoSceneBgController::PrepareNextWebCamTexture(bool pIsForeCamera) {
  mNextWebCameraTextureIsReady = false;
  mNextWebCamTexture = nullptr;
  const auto plugins = GamePluginManager::ShareManager();
  std::string name;
  if (plugins) {
    plugins->CheckWebCamDeviceAvailable();
    name = pIsForeCamera ? plugins->ForeWebCamDeviceName() : plugins->BackWebCamDeviceName();
  }
  if (!name.empty()) {
    // A name can only have come from plugins, so the pointer is not null here. A ratio of 0.5 on a
    // screen of 1920 by 1080 asks for 960 by 540.
    const float ratio = plugins->ScreenshotScaleRatio();
    const CameraFormat format{static_cast<int>(ratio * static_cast<float>(ScreenWidth())),
                              static_cast<int>(ratio * static_cast<float>(ScreenHeight())), kCameraFramesPerSecond};
    mNextWebCamTexture = CurrentDevice().OpenCamera(name, format);
    LogWarning("GamePhotoSceneBgController->PrepareNextWebCamTexture: camera [{}], {} facing, {} x {} at {} fps.", name,
               pIsForeCamera ? "front" : "back", format.width, format.height, format.framesPerSecond);
  }
  // The routine keeps its own reference, because the member may be cleared or replaced during the
  // wait; the comparison on failure leaves a newer feed untouched.
  const auto feed = mNextWebCamTexture;
  if (!feed) {
    mNextWebCameraTextureIsReady = true;
    co_return;
  }
  feed->Play();
  // A camera works in real time, whatever the game's clock does.
  const auto started = std::chrono::steady_clock::now();
  while (true) {
    const auto picture = feed->Picture();
    // A picture below the ready size on either side counts as not there yet. This is tested before
    // error and timeout, so a picture that arrives at the last moment is still taken.
    if (picture && picture->Width() >= kCameraReadySize && picture->Height() >= kCameraReadySize) break;
    if (!feed->Error().empty() || std::chrono::steady_clock::now() - started >= kCameraReadyTimeout) {
      LogWarning("GamePhotoSceneBgController->PrepareNextWebCamTexture: camera [{}] gave no picture. {}", name,
                 feed->Error());
      feed->Stop();
      if (mNextWebCamTexture == feed) mNextWebCamTexture = nullptr;
      break;
    }
    co_await EndOfFrame();
  }
  mNextWebCameraTextureIsReady = true;
}

void GamePhotoSceneBgController::LogCameraPicture(const char* stage) const {
  // The desktop's pictures come upright and unmirrored.
  LogInfo("GamePhotoSceneBgController->SwitchCamera: {} the {} camera, {}, rotation 0, mirrored false.", stage,
          mCurrIsForeCamera ? "front" : "back", mCurrWebCamTexture ? "with a picture" : "without a picture");
}

void GamePhotoSceneBgController::ShowCameraTexture() {
  if (!mCameraBackground) return;
  // The shader follows the camera flag, so SwitchCamera has to flip that flag before calling this.
  mCameraBackground->SetShader(mCurrIsForeCamera ? frontCameraShader : backCameraShader);
  if (!mCurrWebCamTexture) return;
  mCameraBackground->SetMainTexture(mCurrWebCamTexture->Picture());
  ZuliGlobalDefs::NormalizeUITextureUVRect(*mCameraBackground, true);
}

// A forced switch does without the two-camera check and the first half turn, and begins at the
// opening of the feed. Otherwise each half turn takes half the duration, with the feed exchanged
// between them.
Routine GamePhotoSceneBgController::SwitchCamera(float pDuration, bool pIsForced) {
  mCameraIsSwitching = true;
  if (!CanSwitchCamera() && !pIsForced) {
    mCameraIsSwitching = false;
    co_return;
  }
  // The back camera rests at 0 degrees and the front one at 180, so leaving the front camera turns
  // 180, 90, 0 and leaving the back one 0, 90, 180.
  const Vec3 from = mCurrIsForeCamera ? kFlipOver : kFlipUp;
  const Vec3 target = mCurrIsForeCamera ? kFlipUp : kFlipOver;
  if (!pIsForced) {
    if (mCurrWebCamTexture) mCurrWebCamTexture->Pause();
    Routine flip = RotateBackground(mCameraBackgroundTrans, pDuration / 2, from, kFlipMiddle);
    co_await flip;
    if (mCameraBackground) mCameraBackground->SetMainTexture(nullptr);
    if (mCurrWebCamTexture) mCurrWebCamTexture->Stop();
    mCurrWebCamTexture = nullptr;
  }
  StartRoutine(PrepareNextWebCamTexture(!mCurrIsForeCamera));
  while (!mNextWebCameraTextureIsReady) co_await EndOfFrame();
  // The new camera may have a different reversal setting, so the direction must be worked out
  // again even if the screen has not turned.
  mCurrScreenOrientation = ScreenOrientation::Unknown;
  mCurrWebCamTexture = std::exchange(mNextWebCamTexture, nullptr);
  mCurrIsForeCamera = !mCurrIsForeCamera;
  LogCameraPicture("picked");
  ShowCameraTexture();
  Routine flip = RotateBackground(mCameraBackgroundTrans, pDuration / 2, kFlipMiddle, target);
  co_await flip;
  LogCameraPicture("shown");
  mCameraIsSwitching = false;
}

Routine GamePhotoSceneBgController::RotateBackground(Ref<Transform> pBackgroundTrans, float pDuration,
                                                     Vec3 pFromEulerAngle, Vec3 pToEulerAngle) {
  // A missing transform ends the turn at once, and it is checked again after each wait because the
  // camera widget can be destroyed in between.
  if (!pBackgroundTrans) co_return;
  pBackgroundTrans->SetLocalEuler(pFromEulerAngle);
  float elapsed = 0;
  float x = pFromEulerAngle.x;
  while (elapsed < pDuration) {
    co_await EndOfFrame();
    if (!pBackgroundTrans) co_return;
    elapsed += FrameTime();
    // Progress applies to the angle still left. From 0 to 90 over two frames of half the duration
    // each, x goes to 45 and then to 90. The last assignment after the loop sets the exact target,
    // also for a duration of zero.
    x += ZuliGlobalDefs::WrapAngle(pToEulerAngle.x - x) * std::clamp(elapsed / pDuration, 0.f, 1.f);
    pBackgroundTrans->SetLocalEuler({x, pFromEulerAngle.y, pFromEulerAngle.z});
  }
  pBackgroundTrans->SetLocalEuler(pToEulerAngle);
}

void GamePhotoSceneBgController::UpdateCameraBackgroundTextureDirection() {
  if (!mCameraBackgroundTrans) return;
  const ScreenOrientation orientation = CurrentDevice().Facts().orientation;
  // Work is done once per orientation change, or after a reset to Unknown, so this can be called
  // repeatedly at little cost.
  if (orientation == mCurrScreenOrientation) return;
  mCurrScreenOrientation = orientation;
  const Vec3 scale = mCameraBackgroundTrans->LocalScale();
  const auto plugins = GamePluginManager::ShareManager();
  const bool reversed =
      plugins && (mCurrIsForeCamera ? plugins->FrontFacingCameraIsReversed() : plugins->BackFacingCameraIsReversed());
  mCameraBackgroundTrans->SetLocalScale(CameraSlotScale(scale, orientation, reversed));
  LogInfo("GamePhotoSceneBgController->UpdateCameraBackgroundTextureDirection: screen orientation {}, {} camera{}.",
          static_cast<int>(orientation), mCurrIsForeCamera ? "front" : "back",
          mCurrWebCamTexture ? ", rotation 0, mirrored false" : "");
}

Vec3 CameraSlotScale(Vec3 scale, ScreenOrientation orientation, bool reversed) {
  float sign = orientation == ScreenOrientation::LandscapeRight ? -1.f : 1.f;
  if (reversed) sign = -sign;
  // Negating x and y together is a half turn, not a mirror image. The absolute values keep
  // repeated calls from undoing each other: a scale of (2, 2, 1) gives (-2, -2, 1) for
  // LandscapeRight on each call, and (2, 2, 1) if the camera is reversed as well.
  return {sign * std::fabs(scale.x), sign * std::fabs(scale.y), scale.z};
}

// The photo frame

void GamePhotoGrid::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("mShadowLeft", mShadowLeft);
  fields.Add("mShadowRight", mShadowRight);
  fields.Add("mShadowTop", mShadowTop);
  fields.Add("mShadowBottom", mShadowBottom);
  fields.Add("mLineLeft", mLineLeft);
  fields.Add("mLineRight", mLineRight);
  fields.Add("mLineTop", mLineTop);
  fields.Add("mLineBottom", mLineBottom);
}

void GamePhotoGrid::OnStart() {
  const auto root = ZuliGlobalDefs::FindInParents<UiRoot>(Ref<SceneObject>(&Object()));
  const int manualHeight = root ? root->Height() : UiRoot::kStandardHeight;
  const int height = ScreenHeight();
  // Converts pixels to UI units by the root's height, multiplying before the integer division to
  // keep precision: 1920 by 1080 with a root height of 720 gives 1280 across and 720 down. A
  // screen height of zero gives zero instead of a division by zero.
  const int across = height == 0 ? 0 : ScreenWidth() * manualHeight / height;
  const int down = height == 0 ? 0 : height * manualHeight / height;
  // Top and bottom pieces span the width, left and right ones the height; their thickness is left
  // as it is, and unset sprites are skipped.
  for (const auto& sprite : {mShadowTop, mShadowBottom, mLineTop, mLineBottom}) {
    if (sprite) sprite->SetWidth(static_cast<float>(across));
  }
  for (const auto& sprite : {mShadowLeft, mShadowRight, mLineLeft, mLineRight}) {
    if (sprite) sprite->SetHeight(static_cast<float>(down));
  }
}

}  // namespace glimmora
