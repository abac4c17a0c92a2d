// The dressing engine's object, its preparation and its characters.
#include "ZuliCommon/DressOrganization/ZuliDressController.h"

#include "ZuliCommon/GlobalCommon/ZuliAssetRefData.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "ZuliCommon/SceneManagement/ZuliSceneObjectShadow.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

using Status = ZuliDressController::DressPrepareStatus;

// The weights add up to 1 over a whole preparation: five data steps of 0.1 make the first half,
// the single model step of 0.5 the second. A new step means sharing them out again, or the total
// no longer ends at 1.
constexpr float kDataStepWeight = 0.1f;
constexpr float kModelStepWeight = 0.5f;

// OnWake fills this with the first controller that wakes, and every later one compares itself with
// it.
struct ControllerState {
  Ref<ZuliDressController> shared;
};

}  // namespace

// The root bone is searched among the direct children only; the first one with the name and
// without a Renderer wins. An empty or unmatched name leaves characterRootBoneTrans unset, and the
// shadow is then given nothing to follow. The idle player is attached before the shadow because a
// missing template ends the constructor early.
DressCharacterData::DressCharacterData(Transform& character, const std::string& rootBoneName,
                                       const std::shared_ptr<Template>& shadowTemplate,
                                       ZuliDressSkinCategoryItemData* skin)
    : characterTrans(character), currSkinItemData(skin) {
  if (!rootBoneName.empty()) {
    for (const Ref<Transform>& child : character.Children()) {
      if (child->Object().Name() == rootBoneName && !child->Object().GetComponent<Renderer>()) {
        characterRootBoneTrans = child;
        break;
      }
    }
  }
  characterAnimPlayer = character.Object().GetOrAddComponent<ZuliRoleIdleAnimationPlayer>();
  if (!shadowTemplate) return;
  const Ref<SceneObject> shadow = Instantiate(shadowTemplate, character);
  if (!shadow) return;
  characterShadow = shadow->GetOrAddComponent<ZuliSceneObjectShadow>();
  if (const auto renderer = shadow->GetComponent<Renderer>()) renderer->SetEnabled(false);
  if (characterRootBoneTrans) characterShadow->followingRootTrans = characterRootBoneTrans;
}

Ref<ZuliDressController> ZuliDressController::SharedController() { return Shared<ControllerState>().shared; }

void ZuliDressController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields.Add("characterLightEffectTemplate", mLightEffectTemplate);
  fields.Add("characterShadowTemplate", mShadowTemplate);
}

// A second controller destroys itself and returns before it touches the shared state or the
// routine host, so the first one stays in charge across levels. The asset manager must be set
// before InitStatusStepPrograssDatas, which copies that pointer into its callbacks.
void ZuliDressController::OnWake() {
  ControllerState& state = Shared<ControllerState>();
  if (state.shared && state.shared.Get() != this) {
    Destroy(Ref<Component>(this));
    return;
  }
  Object().KeepAcrossLevels();
  state.shared = this;
  mAssetManager = &ZuliDressAssetManager::SharedManager();
  ZuliAssetRefData::SetRoutineHost(this);
  InitStatusStepPrograssDatas();
}

// A duplicate that OnWake turned away also ends here, and the first check keeps it from clearing
// the host that the real controller registered. The second leaves a host alone that was set by
// someone else since.
void ZuliDressController::OnDestroy() {
  if (Shared<ControllerState>().shared.Get() != this) return;
  if (ZuliAssetRefData::RoutineHost().Get() == this) ZuliAssetRefData::SetRoutineHost(nullptr);
}

// The order of each list is the order in which the steps are worked through, one at a time.
void ZuliDressController::InitStatusStepPrograssDatas() {
  ZuliDressAssetManager* store = mAssetManager;
  mStatusStepProgressDatas[Status::DataPrepare] = {
      {kDataStepWeight, [store] { return store->GlobalDataProgress(); }},
      {kDataStepWeight, [store] { return store->StylePackDatasProgress(); }},
      {kDataStepWeight, [store] { return store->SkinPackDatasProgress(); }},
      {kDataStepWeight, [store] { return store->SlotPackDatasProgress(); }},
      {kDataStepWeight, [store] { return store->ModelPackDatasProgress(); }},
  };
  mStatusStepProgressDatas[Status::ModelPrepare] = {
      {kModelStepWeight, [this] { return AllWillAddedStyleItemsProgress(); }},
  };
}

// When settings are still missing the status stays as it was, so the call can simply be repeated
// later. Once it succeeds, OnFrame does the work, and OnDataReady creates mDressCharacterDatas,
// which is what blocks a further run.
void ZuliDressController::PrepareDressDatas() {
  // The catalogue is linked once a run: the characters' outfits point into it.
  if (mDressCharacterDatas) {
    LogWarning("ZuliDressMainController->PrepareDressDatas: the wardrobe is already prepared.");
    return;
  }
  mAssetManager = &ZuliDressAssetManager::SharedManager();
  if (!mAssetManager->AllAssetDataInited()) {
    LogError("ZuliDressMainController->PrepareDressDatas: the game has not registered every wardrobe setting yet !");
    return;
  }
  mCurrPrepareStatus = Status::DataPrepare;
  mCurrPrepareStep = 0;
  mPrepareTotalProgress = 0;
  mReadyStepProgress = 0;
}

// SetDressCharacter accepts a character only after the catalogue is linked, so having one here
// implies that the data phase is over. mReadyStepProgress is not reset: it carries the 0.5 of the
// data steps, on which the model step builds.
void ZuliDressController::PrepareBasicDress() {
  if (!mCharacterTrans) {
    LogError("ZuliDressMainController->PrepareBasicDress: main character not be set !");
    return;
  }
  mCurrPrepareStatus = Status::ModelPrepare;
  mCurrPrepareStep = 0;
}

// Looks at one step per call and returns true only when the last one is complete. With two data
// steps done and the third at half, the total is 0.2 + 0.5 * 0.1 = 0.25. A finished step adds its
// full weight, and the next is first asked on the following call. A status without steps counts as
// ready.
bool ZuliDressController::AllStepsPrepareIsReadyForStatus(DressPrepareStatus pStatus) {
  const auto found = mStatusStepProgressDatas.find(pStatus);
  if (found == mStatusStepProgressDatas.end() || found->second.empty()) return true;
  const std::vector<DressStepProgressData>& steps = found->second;
  const DressStepProgressData& step = steps[std::min<size_t>(mCurrPrepareStep, steps.size() - 1)];
  const float progress = step.StepProgress();
  mPrepareTotalProgress = mReadyStepProgress + progress * step.StepProportion();
  if (progress < 1) return false;
  mReadyStepProgress += step.StepProportion();
  if (mCurrPrepareStep + 1 >= static_cast<int>(steps.size())) {
    // Back to the first step, so that the next status does not start in the middle of its list.
    mCurrPrepareStep = 0;
    return true;
  }
  ++mCurrPrepareStep;
  return false;
}

void ZuliDressController::OnFrame() {
  // Comes first, so that mSelected cannot point at a dropped record when the model step reads its
  // queue below.
  ForgetDestroyedCharacters();
  switch (mCurrPrepareStatus) {
    case Status::ModelPrepare:
      if (AllStepsPrepareIsReadyForStatus(Status::ModelPrepare)) {
        LogInfo("{}- ZuliDressMainController: Basic Model is Ready.", FrameNumber());
        mCurrPrepareStatus = Status::AllReady;
        mCurrPrepareStep = 0;
        // Set outright, because summed float weights need not give exactly 1.
        mPrepareTotalProgress = 1;
        mReadyStepProgress = 1;
      }
      break;
    case Status::DataPrepare:
      if (mAssetManager->AllAssetDataInited() && AllStepsPrepareIsReadyForStatus(Status::DataPrepare)) OnDataReady();
      break;
    default:
      break;
  }
}

// The links are made before the basic outfit is drawn from the catalogue. Creating the record
// list, still empty, is what opens SetDressCharacter. The status then rests at DataReady until
// PrepareBasicDress is called.
void ZuliDressController::OnDataReady() {
  mAssetManager->CreatePackDataRelationships();
  mInitStyleItemDatas = mAssetManager->DressRandomInitStyleItemDatas();
  mDressCharacterDatas.emplace();
  mSelected = nullptr;
  LogInfo("{}- ZuliDressMainController: Basic Data is Ready.", FrameNumber());
  mCurrPrepareStatus = Status::DataReady;
}

// Compares by identity, not by name. The returned pointer survives growth of the list, since each
// record lives in its own unique_ptr; it dies only when the entry is erased.
DressCharacterData* ZuliDressController::FindRecord(const Transform& character) const {
  if (!mDressCharacterDatas) return nullptr;
  for (const auto& [trans, record] : *mDressCharacterDatas) {
    if (trans.Get() == &character) return record.get();
  }
  return nullptr;
}

bool ZuliDressController::KnowsCharacter(const Transform& character) const { return FindRecord(character) != nullptr; }

// A character that was destroyed without being forgotten takes its record with it.
void ZuliDressController::ForgetDestroyedCharacters() {
  if (!mDressCharacterDatas) return;
  std::erase_if(*mDressCharacterDatas, [this](const auto& entry) {
    if (entry.first) return false;
    // The selection goes before the record does, as erase_if frees the record once this returns
    // true.
    if (mSelected == entry.second.get()) mSelected = nullptr;
    ReleaseWornAssets(*entry.second);
    return true;
  });
  if (!mCharacterTrans) mSelected = nullptr;
}

// A null character leaves the current selection untouched. For a character that already has a
// record this only selects it: the root bone name is ignored and the outfit stays.
void ZuliDressController::SetDressCharacter(const Ref<Transform>& pCharacterTrans, const std::string& pRootBoneName) {
  if (!pCharacterTrans) return;
  if (!mDressCharacterDatas) {
    LogWarning("ZuliDressMainController->SetDressCharacter: the catalogue is not ready, [{}] is not dressed.",
               pCharacterTrans->Object().Name());
    return;
  }
  mCharacterTrans = pCharacterTrans;
  mSelected = FindRecord(*pCharacterTrans);
  if (mSelected) return;
  auto record = std::make_unique<DressCharacterData>(*pCharacterTrans, pRootBoneName, mShadowTemplate,
                                                     mAssetManager->DressRandomInitSkinItemData());
  // Taken before the move below, which empties the local pointer.
  mSelected = record.get();
  mDressCharacterDatas->emplace_back(pCharacterTrans, std::move(record));
}

// UpdateStyleItems works on the selected character, so this one is selected first, all it wears is
// queued for removal, and only then are its shadow, player and record dropped. An unknown
// character is left alone.
void ZuliDressController::CleanDressCharacter(const Ref<Transform>& pCharacterTrans) {
  if (!pCharacterTrans || !FindRecord(*pCharacterTrans)) return;
  // A copy, because the next call overwrites mCharacterTrans.
  const Ref<Transform> remembered = mCharacterTrans;
  SetDressCharacter(pCharacterTrans, "");
  for (const auto& [name, item] : mSelected->currStyleItemDatas)
    mSelected->willRemovedStyleItemDatas.emplace(name, item);
  // No effects, no animation update and no basic outfit put back, since the record is about to go.
  UpdateStyleItems(false, false, false);
  const DressCharacterData* record = mSelected;
  if (record->characterShadow) Destroy(Ref<SceneObject>(&record->characterShadow->Object()));
  // At once, so that a fresh record of the same character makes an idle player of its own.
  if (record->characterAnimPlayer) DestroyNow(Ref<Component>(record->characterAnimPlayer));
  std::erase_if(*mDressCharacterDatas, [record](const auto& entry) { return entry.second.get() == record; });
  mSelected = nullptr;
  mCharacterTrans = nullptr;
  // The character that was selected before is selected again; when that was this one, it starts a fresh record.
  if (remembered) SetDressCharacter(remembered, "");
}

// The plain average over the basic outfit and the selected character's queue; an item in both
// counts twice. Items at 1, 1, 0.5 and 0.5 give 0.75. With nothing to load the result is 1, so
// waiting callers go on.
float ZuliDressController::AllWillAddedStyleItemsProgress() {
  const std::string skin = SkinName();
  float sum = 0;
  int count = 0;
  const auto add = [&](const StyleItemMap& items) {
    for (const auto& [name, item] : items) {
      sum += mAssetManager->StyleItemProgress(*item, skin);
      ++count;
    }
  };
  add(mInitStyleItemDatas);
  if (mSelected) add(mSelected->willAddedStyleItemDatas);
  return count == 0 ? 1 : sum / static_cast<float>(count);
}

// Items without an icon, an atlas name or a linked icon bundle do not hold up the answer, and
// neither does a null category.
bool ZuliDressController::UiCategoryIconUiAtlasesIsReady(const ZuliUIDressCategoryData* pUICategoryData) {
  if (!pUICategoryData) return true;
  const auto categories = pUICategoryData->CategoryItemPackDatas();
  if (!categories) return true;
  bool ready = true;
  for (const ZuliDressCategoryItemPackData* category : *categories) {
    for (const auto& [name, item] : category->ItemDatas) {
      const ZuliDressIconItemInfo& info = *item->itemInfo;
      if (info.icon.empty() || info.iconInUiAtlas.empty() || !item->linkedIconPackBundleData) continue;
      // The call stands left of the && so that each atlas is asked for, even after one was found
      // not loaded.
      ready = item->linkedIconPackBundleData->IsUiAtlasLoaded(info.iconInUiAtlas) && ready;
    }
  }
  return ready;
}

std::string ZuliDressController::SkinName() const {
  return mSelected && mSelected->currSkinItemData ? mSelected->currSkinItemData->Name() : std::string();
}

}  // namespace glimmora::ZuliCommon::DressOrganization
