#pragma once

#include <array>
#include <string>

#include "engine/core/SceneObject.h"
#include "game/show/GameCupRules.h"

namespace glimmora {

class GameCupSceneManager;
class Label;
class Sprite;
class TextureWidget;

// The results board: the heroine's final score and scene scores, the three ranked rows with their medals and the
// highlight behind her row, the win or lose picture and the stars.
class GameCupResultsBoard {
 public:
  static constexpr float kRowSeconds = 0.35f;

  void Find(const Transform& uiRoot);
  const Ref<SceneObject>& Board() const { return mFinalScoreMenuObj; }
  bool IsShown() const;
  const Ref<Label>& FinalScoreLabel() const { return mFinalScoreLabel; }
  const Ref<Sprite>& RankBackground() const { return mRankBgSprite; }
  Ref<TextureWidget> WinPicture() const { return mWinSprite; }
  Ref<TextureWidget> LosePicture() const { return mLoseSprite; }

  // Empties the board; the heroine's scene scores show as stored.
  void ResetFinalMenuUIs(int spa, int makeUp, int dress);
  void ShowFinalScore(float score);
  // Fills and moves the rows in the order of their ranks.
  Routine ShowRanking(Ref<GameCupSceneManager> host, GameCupRules::Ranking ranking);
  // The win or lose picture, then the stars.
  Routine ShowVerdict(Ref<GameCupSceneManager> host, bool won, int stars);
  void Forget();

 private:
  struct Row {
    Ref<Label> name;
    Ref<Label> score;
    Ref<Label> rank;
    Ref<Sprite> medal;
    Ref<Transform> root;
  };

  static Row FindRow(const Transform& uiRoot, const std::string& nameLabel, const std::string& scoreLabel);
  void ClearRow(Row& row);

  Ref<SceneObject> mFinalScoreMenuObj;
  Ref<TextureWidget> mWinSprite;
  Ref<TextureWidget> mLoseSprite;
  std::array<Ref<Sprite>, 3> mStarSprites;
  Ref<Label> mFinalScoreLabel;
  Ref<Label> mSpaScoreLabel;
  Ref<Label> mMakeupScoreLabel;
  Ref<Label> mDressScoreLabel;
  std::array<Row, 3> mRows;
  Ref<Sprite> mRankBgSprite;
};

}  // namespace glimmora
