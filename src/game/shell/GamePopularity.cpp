// The popularity that a run earns, and the small record that outlives it.
#include "engine/assets/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Names.h"
#include "game/shell/GameData.h"

namespace glimmora {

namespace {

// Spa and make-up points are earned per category; the dress base is granted before the worn
// categories are added.
constexpr int kSpaPoints = 6;
constexpr int kMakeUpPoints = 5;
constexpr int kDressBasePoints = 30;

}  // namespace

// Starts the scores over at zero. Clearing the flag table also drops the red-carpet interaction
// names that were added to it, so those can score again.
void GameData::InitPopularity() {
  mScenePopularValues = {
      {GameSceneId::Spa, 0}, {GameSceneId::MakeUp, 0}, {GameSceneId::Dress, 0}, {GameSceneId::RedCarpet, 0}};
  mDressAddPopularValueCategories.clear();
  for (const char* name :
       {"cleanser", "mask", "picker", "steam", "ball_pen", "concealer", "perfume", "eyeshadow", "eyeline", "eyelash",
        "eyebrows_shap", "lipstick", "lip_gloss", "pupil", "rouge", "facepainting"}) {
    mDressAddPopularValueCategories[name] = false;
  }
  mDressCategoryPopularValue = {{"stockings", 6}, {"necklace", 5}, {"earrings", 5}, {"hat", 3},
                                {"scarf", 3},     {"glasses", 6},  {"package", 5}};
}

// A category scores once between resets, whichever scene it was used in, because the flags are not
// kept per scene. Using "mask" in the spa adds 6 points; using it again, there or in make-up, is
// only logged. Unknown and empty names are ignored, and each error returns before anything is
// written, so the category stays free to score.
void GameData::AddPopularValue(GameSceneId pSceneId, const std::string& pUICategoryName) {
  auto category = mDressAddPopularValueCategories.find(pUICategoryName);
  if (pUICategoryName.empty() || category == mDressAddPopularValueCategories.end()) return;
  if (category->second) {
    LogInfo("[ PopularValue: {} ]category-{} has added.", TotalPopularValues(), pUICategoryName);
    return;
  }
  auto score = mScenePopularValues.find(pSceneId);
  if (score == mScenePopularValues.end()) {
    LogError("GameData->AddPopularValue: scene {} has no popularity.", EnumName(pSceneId));
    return;
  }
  int points = 0;
  switch (pSceneId) {
    case GameSceneId::Spa:
      points = kSpaPoints;
      break;
    case GameSceneId::MakeUp:
      points = kMakeUpPoints;
      break;
    case GameSceneId::Dress:
      LogError("Call UpdateDressPopularValue() instead.");
      return;
    default:
      LogError("Call AddRedCarpetPopularValue() instead.");
      return;
  }
  score.value() += points;
  category.value() = true;
  LogInfo("[ PopularValue: {} ]category-{} successfully added.", TotalPopularValues(), pUICategoryName);
}

// A non-empty name can score once: `try_emplace` adds it with a false flag when it is new and
// leaves an existing flag as it is. The table is shared with the categories, so an interaction
// named like one of them would share its flag.
void GameData::AddRedCarpetPopularValue(const std::string& pInteractionName, int pPopularValue) {
  if (pInteractionName.empty()) return;
  auto [station, added] = mDressAddPopularValueCategories.try_emplace(pInteractionName, false);
  if (station->second) {
    LogInfo("[ PopularValue: {} ]category-{} has added.", TotalPopularValues(), pInteractionName);
    return;
  }
  mScenePopularValues[GameSceneId::RedCarpet] += pPopularValue;
  station.value() = true;
  LogInfo("[ PopularValue: {} ]category-{} successfully added.", TotalPopularValues(), pInteractionName);
}

// Works the score out anew and replaces the old one, so repeated calls do not add up. A hat and
// glasses give 30 + 3 + 6 = 39, and an empty list gives 30. Categories without a value add
// nothing; one listed twice counts twice.
void GameData::UpdateDressPopularValue(const std::vector<std::string>& pDressCategorys) {
  const auto score = mScenePopularValues.find(GameSceneId::Dress);
  if (score == mScenePopularValues.end()) return;
  int points = kDressBasePoints;
  for (const auto& category : pDressCategorys) {
    const auto found = mDressCategoryPopularValue.find(category);
    if (found != mDressCategoryPopularValue.end()) points += found->second;
  }
  mScenePopularValues[GameSceneId::Dress] = points;
  LogInfo("[ PopularValue: {} ] dress scene successfully update.", TotalPopularValues());
}

int GameData::GetScenePopularValue(GameSceneId pSceneId) const {
  const auto found = mScenePopularValues.find(pSceneId);
  return found == mScenePopularValues.end() ? 0 : found->second;
}

int GameData::TotalPopularValues() const {
  int total = 0;
  for (const auto& [scene, score] : mScenePopularValues) total += score;
  return total;
}

void GameData::LoadRecord() {
  auto& store = Store();
  // Keeps the version the store held on entry, or -1 for none, even after the current version has
  // been written over it below.
  mLoadedRecordVersion = store.HasKey(mRecordVersionKey) ? store.GetInt(mRecordVersionKey) : -1;
  if (mLoadedRecordVersion == RECORD_VERSION) return;
  store.SetInt(mRecordVersionKey, RECORD_VERSION);
  store.Flush();
}

void GameData::SaveRecord() { Store().Flush(); }

// The enumerators' names are part of the stored keys, so renaming one cuts it off from flags
// already saved.
std::string GameData::GestureIconKey(GameSceneId pSceneId, ZuliGestureType pGestureType) {
  return fmt::format("{}_{}", EnumName(pSceneId), EnumName(pGestureType));
}

// Sets the flag without flushing the store; `SaveRecord` is what flushes it.
void GameData::GestureIconUsed(GameSceneId pSceneId, ZuliGestureType pGestureType) {
  Store().SetInt(GestureIconKey(pSceneId, pGestureType), 1);
}

bool GameData::GestureIconIsUsed(GameSceneId pSceneId, ZuliGestureType pGestureType) const {
  return Store().GetInt(GestureIconKey(pSceneId, pGestureType)) != 0;
}

}  // namespace glimmora
