/*
 * Plays the score rows of the cup's intro. Find looks up the labels and background, Present flies
 * one contestant's rows in and out again, and Hide leaves them empty and inactive for the next
 * contestant. Present moves the labels' parents and takes its sounds from the host manager.
 */
#include "game/show/GameCupIntroRows.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/ui/Label.h"
#include "game/show/GameCupSceneManager.h"
#include "game/show/GameCupUiLookup.h"

namespace glimmora {

namespace {

// Both tables are indexed by Row, so their order has to follow the enum.
constexpr std::array<const char*, GameCupIntroRows::kRowCount> kRowLabels{
    "Label - SpaPropertyScore", "Label - MakeupPropertyScore", "Label - DressPropertyScore",
    "Label - TotalPropertyScore"};
constexpr std::array<Vec3, GameCupIntroRows::kRowCount> kShown{
    {{220, 300, 0}, {160, 230, 0}, {100, 160, 0}, {300, 210, 0}}};
constexpr float kLeftX = -800;
constexpr float kRightX = 800;
constexpr float kMoveSeconds = 0.3f;
constexpr float kRowPause = 0.2f;
constexpr float kTotalPause = 0.3f;
constexpr float kTotalShowSeconds = 1.6f;
constexpr Vec3 kGrowFrom{0.01f, 0.01f, 0.01f};

// Cuts the fraction off instead of rounding: 87.9 shows as 87.
std::string Whole(float value) { return fmt::format("{}", static_cast<int>(value)); }

}  // namespace

void GameCupIntroRows::Find(const Transform& uiRoot) {
  for (int row = 0; row < kRowCount; ++row)
    mCharacterPropertyLabels[row] = FindCupWidget<Label>(uiRoot, kRowLabels[row]);
  mPropertyBGObj = FindCupObject(uiRoot, "Sprite - PropertyBG");
}

// Null when the label was not found, which lets the callers skip that row.
Ref<Transform> GameCupIntroRows::RowOf(int row) const {
  const auto& label = mCharacterPropertyLabels[row];
  return label ? label->Trans().Parent() : nullptr;
}

void GameCupIntroRows::Hide() {
  for (int row = 0; row < kRowCount; ++row) {
    if (mCharacterPropertyLabels[row]) mCharacterPropertyLabels[row]->SetText("");
    if (const auto parent = RowOf(row)) parent->Object().SetActive(false);
  }
  SetCupActive(mPropertyBGObj, false);
}

Routine GameCupIntroRows::Present(Ref<GameCupSceneManager> host, std::array<float, 3> parts, float total) {
  SetCupActive(mPropertyBGObj, true);
  for (int row = Spa; row <= Dress; ++row) {
    if (const auto parent = RowOf(row)) {
      parent->Object().SetActive(true);
      mCharacterPropertyLabels[row]->SetText(Whole(parts[row]));
      MoveTo(parent, kShown[row], Space::Local, kMoveSeconds, Ease::OutQuart);
    }
    host->PlayAnimFlowAudio(host->mAwardRankAppearAudioResName);
    co_await Seconds(kRowPause);
  }
  const auto totalRow = RowOf(Total);
  if (totalRow) {
    totalRow->Object().SetActive(true);
    MoveTo(totalRow, kShown[Total], Space::Local, kMoveSeconds, Ease::OutQuart);
  }
  co_await Seconds(kTotalPause);
  if (const auto& label = mCharacterPropertyLabels[Total]) {
    label->SetText(Whole(total));
    const Ref<Transform> grown(&label->Trans());
    // The row slides in first; its number then pops up from almost nothing, since a text set
    // earlier would already show during the slide.
    grown->SetLocalScale(kGrowFrom);
    ScaleTo(grown, kOne, kMoveSeconds, Ease::OutBounce);
  }
  host->PlayAnimFlowAudio(host->mAwardTapSucceedAudioResName);
  co_await Seconds(kTotalShowSeconds);
  for (int row = Spa; row <= Total; ++row) {
    if (const auto parent = RowOf(row)) {
      MoveTo(parent, {kLeftX, kShown[row].y, 0}, Space::Local, kMoveSeconds, Ease::InQuart);
    }
    // The last wait equals the move's 0.3 seconds, so the total gets time to leave before the rows
    // are reset.
    co_await Seconds(row == Total ? kTotalPause : kRowPause);
  }
  for (int row = Spa; row <= Total; ++row) {
    if (const auto parent = RowOf(row)) {
      // A tween still running would pull the row back to the left after it is placed on the right,
      // where the next contestant's rows come in from.
      StopTweens(parent);
      parent->SetLocalPosition({kRightX, kShown[row].y, 0});
    }
  }
  Hide();
}

void GameCupIntroRows::Forget() {
  mCharacterPropertyLabels = {};
  mPropertyBGObj = nullptr;
}

}  // namespace glimmora
