/*
 * Shows the cup's final results. Find collects the widgets, ResetFinalMenuUIs puts them into their
 * blank starting state, and ShowFinalScore, ShowRanking and ShowVerdict then fill in the total,
 * the three places and the picture with its stars. The ranking is worked out beforehand and passed
 * in; names, scores and sound names are read from the host manager. Widgets that were not found
 * are skipped, so the timing stays the same without them.
 */
#include "game/show/GameCupResultsBoard.h"

#include <fmt/format.h>

#include "engine/animation/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/show/GameCupSceneManager.h"
#include "game/show/GameCupUiLookup.h"

namespace glimmora {

namespace {

constexpr float kHighlightPause = 0.2f;
constexpr float kRowPause = 0.3f;
constexpr float kLastRowPauseWon = 0.5f;
constexpr float kLastRowPauseLost = 0.4f;
constexpr float kPictureSeconds = 2.3f;
// Just longer than the picture's 2.3 seconds of growing, so the stars start once it has settled.
constexpr float kBeforeStars = 2.4f;
constexpr float kStarSeconds = 0.5f;
constexpr float kBetweenStars = 0.4f;
constexpr float kAfterStars = 1;
constexpr Vec3 kTiny{0.01f, 0.01f, 0.01f};
constexpr Vec3 kStarGrowFrom{3, 3, 3};

std::string Whole(float value) { return fmt::format("{}", static_cast<int>(value)); }

Ref<Transform> TransOf(const Component* component) { return component ? Ref<Transform>(&component->Trans()) : nullptr; }

}  // namespace

// Climbs from the name label: its parent carries the rank label, and the parent of that is the
// row's root, which carries the medal sprite and is what moves. A missing name label therefore
// leaves rank, root and medal null too.
GameCupResultsBoard::Row GameCupResultsBoard::FindRow(const Transform& uiRoot, const std::string& nameLabel,
                                                      const std::string& scoreLabel) {
  Row row;
  row.name = FindCupWidget<Label>(uiRoot, nameLabel);
  row.score = FindCupWidget<Label>(uiRoot, scoreLabel);
  const auto rankObject = row.name ? row.name->Trans().Parent() : nullptr;
  row.rank = rankObject ? rankObject->Object().GetComponent<Label>() : nullptr;
  row.root = rankObject ? rankObject->Parent() : nullptr;
  row.medal = row.root ? row.root->Object().GetComponent<Sprite>() : nullptr;
  return row;
}

void GameCupResultsBoard::Find(const Transform& uiRoot) {
  mFinalScoreMenuObj = FindCupObject(uiRoot, "ScoreResult");
  mWinSprite = FindCupWidget<TextureWidget>(uiRoot, "Sprite - Win");
  mLoseSprite = FindCupWidget<TextureWidget>(uiRoot, "Sprite - Lose");
  mStarSprites = {FindCupWidget<Sprite>(uiRoot, "Sprite - first"), FindCupWidget<Sprite>(uiRoot, "Sprite - second"),
                  FindCupWidget<Sprite>(uiRoot, "Sprite - third")};
  mFinalScoreLabel = FindCupWidget<Label>(uiRoot, "Label - FinalScore");
  mSpaScoreLabel = FindCupWidget<Label>(uiRoot, "Label - scorespa");
  mMakeupScoreLabel = FindCupWidget<Label>(uiRoot, "Label - scoremakeup");
  mDressScoreLabel = FindCupWidget<Label>(uiRoot, "Label - scoredress");
  // A row's index here is the slot that the ranking's rowRank and rowContestant refer to.
  mRows = {FindRow(uiRoot, "Label - goldName", "Label - goldScore"),
           FindRow(uiRoot, "Label - sliverName", "Label - sliverScore"),
           FindRow(uiRoot, "Label - copperName", "Label - copperScore")};
  mRankBgSprite = FindCupWidget<Sprite>(uiRoot, "Sprite - rank");
}

bool GameCupResultsBoard::IsShown() const { return mFinalScoreMenuObj && mFinalScoreMenuObj->IsActiveSelf(); }

void GameCupResultsBoard::ClearRow(Row& row) {
  if (row.name) row.name->SetText("");
  if (row.score) row.score->SetText("");
  if (row.rank) row.rank->SetText("");
  if (row.medal) row.medal->SetSpriteName("");
  if (row.root) {
    // Without this, a move left over from an earlier ranking would carry the row away from its
    // starting place.
    StopTweens(row.root);
    // All rows start at the third place's position, which is why ShowRanking moves only the first
    // two places.
    row.root->SetLocalPosition(GameCupRules::RowPosition(3));
  }
}

// The three part scores are filled in at once, while the total stays empty until ShowFinalScore.
// The background, both pictures and the stars go back to their state before the reveal.
void GameCupResultsBoard::ResetFinalMenuUIs(int spa, int makeUp, int dress) {
  if (mSpaScoreLabel) mSpaScoreLabel->SetText(fmt::format("{}", spa));
  if (mMakeupScoreLabel) mMakeupScoreLabel->SetText(fmt::format("{}", makeUp));
  if (mDressScoreLabel) mDressScoreLabel->SetText(fmt::format("{}", dress));
  if (mRankBgSprite) mRankBgSprite->Object().SetActive(false);
  if (mWinSprite) mWinSprite->Object().SetActive(false);
  if (mLoseSprite) mLoseSprite->Object().SetActive(false);
  if (mFinalScoreLabel) mFinalScoreLabel->SetText("");
  for (const auto& star : mStarSprites) {
    if (star) star->SetSpriteName("dark");
  }
  for (auto& row : mRows) ClearRow(row);
}

void GameCupResultsBoard::ShowFinalScore(float score) {
  if (mFinalScoreLabel) mFinalScoreLabel->SetText(Whole(score));
}

Routine GameCupResultsBoard::ShowRanking(Ref<GameCupSceneManager> host, GameCupRules::Ranking ranking) {
  co_await Seconds(kHighlightPause);
  if (mRankBgSprite) mRankBgSprite->Object().SetActive(true);
  // Rows appear in the order of their places. The highlight moves once the heroine's place is known: with her row
  // when she wins, else after the winner's row, before the second place's.
  const int highlightRank = ranking.heroineWins ? 1 : 2;
  for (int rank = 1; rank <= 3; ++rank) {
    // Finds the row that holds this place. With rowRank {2, 1, 3}, rank 1 gives slot 1. The search
    // has no end check, so each of the ranks 1 to 3 must occur in rowRank.
    int slot = 0;
    while (ranking.rowRank[slot] != rank) ++slot;
    // Placed before the row's texts and without a wait between, so the highlight and the row of
    // this step change together.
    if (rank == highlightRank && mRankBgSprite) {
      mRankBgSprite->SetSpriteName(std::string(ranking.highlightSprite));
      mRankBgSprite->Trans().SetLocalPosition(ranking.highlightPosition);
      mRankBgSprite->Trans().SetLocalEuler({0, 0, ranking.highlightRoll});
    }
    auto& row = mRows[slot];
    // Row, place and contestant are three separate numbers: the slot picks the widgets, the rank
    // the medal and position, and the contestant the name and score.
    const int contestant = ranking.rowContestant[slot];
    if (row.name) row.name->SetText(host->Names()[contestant]);
    if (row.score) row.score->SetText(Whole(host->Scores()[contestant]));
    if (row.rank) row.rank->SetText(GameCupRules::RankText(rank));
    if (row.medal) row.medal->SetSpriteName(std::string(GameCupRules::Medal(rank)));
    if (row.root && rank < 3) {
      MoveTo(row.root, GameCupRules::RowPosition(rank), Space::Local, kRowSeconds, Ease::OutQuart);
    }
    const float lastPause = ranking.heroineWins ? kLastRowPauseWon : kLastRowPauseLost;
    // With the opening 0.2 seconds, the ranking takes 1.3 seconds when the heroine wins and 1.2
    // when she does not.
    co_await Seconds(rank == 3 ? lastPause : kRowPause);
  }
}

// Without stars only the closing second is waited, even though the picture goes on growing. Three
// stars take 2.4 + 2 * 0.4 + 1 = 4.2 seconds.
Routine GameCupResultsBoard::ShowVerdict(Ref<GameCupSceneManager> host, bool won, int stars) {
  const auto& picture = won ? mWinSprite : mLoseSprite;
  if (picture) {
    picture->Object().SetActive(true);
    picture->FitToPixels();
    const auto grown = TransOf(picture.Get());
    grown->SetLocalScale(kTiny);
    ScaleTo(grown, kOne, kPictureSeconds, Ease::OutBounce);
  }
  host->PlayAnimFlowAudio(won ? host->mAwardWinAudioResName : host->mAwardFailedAudioResName);
  if (stars > 0) {
    co_await Seconds(kBeforeStars);
    // Stars light from the first on. The count must not exceed the three sprites, as it indexes
    // them directly.
    for (int star = 0; star < stars; ++star) {
      if (const auto& sprite = mStarSprites[star]) {
        sprite->SetSpriteName("bling");
        const auto grown = TransOf(sprite.Get());
        // A star starts at three times its size and drops to normal in 0.5 seconds. The next
        // follows after 0.4, so neighbouring stars overlap slightly.
        grown->SetLocalScale(kStarGrowFrom);
        ScaleTo(grown, kOne, kStarSeconds, Ease::OutBounce);
      }
      host->PlayAnimFlowAudio(host->mAwardStarAppearAudioResName);
      // No gap after the last star, as the closing pause follows at once.
      if (star + 1 < stars) co_await Seconds(kBetweenStars);
    }
  }
  co_await Seconds(kAfterStars);
}

// Lets go of the widgets without destroying them. IsShown is false from then on, until Find runs
// again.
void GameCupResultsBoard::Forget() { *this = {}; }

}  // namespace glimmora
