/*
 * Checks the contest's rules as pure functions, from the choice of a sign to the points of a tap,
 * the leader, the stars and the final board. No world or frames are needed, as each result depends
 * only on the arguments. Scores are passed with the heroine first and her two rivals after her,
 * and that order also decides ties. Many cases sit right on a limit, to fix which side it belongs
 * to.
 */
#include <gtest/gtest.h>

#include "game/show/GameCupRules.h"

namespace glimmora {
namespace {

using namespace GameCupRules;

TEST(GameCupRules, RollsGiveFiveGoodThreeWrongAndOneDoubleSign) {
  int good = 0, wrong = 0, dbl = 0;
  // Going through every roll once gives the exact shares, 5, 3 and 1 in 9, without any random
  // draw.
  for (int roll = 0; roll < kSignRolls; ++roll) {
    const auto look = SignForRoll(roll);
    good += look.kind == kGoodKind ? 1 : 0;
    wrong += look.kind == kWrongKind ? 1 : 0;
    dbl += look.kind == kDoubleKind ? 1 : 0;
  }
  EXPECT_EQ(good, 5);
  EXPECT_EQ(wrong, 3);
  EXPECT_EQ(dbl, 1);
  EXPECT_EQ(SignForRoll(8).sprite, "lumo_games_btn_right_d");
}

TEST(GameCupRules, ATapScoresByItsDistanceFromTheCentre) {
  struct Case {
    std::string_view kind;
    float x;
    int points;
    std::string effect;
  };
  // Only the distance counts, not the side. A good sign gives 5 points up to 41, 3 up to 83, 1
  // below 130 and then none. A double sign gives 8, 5 and 3 at the same steps, and a wrong one
  // costs 2 at any distance.
  const Case cases[] = {
      {kGoodKind, 41, 5, "lumo_games_btn_right_effect_05"},
      {kGoodKind, -41.5f, 3, "lumo_games_btn_right_effect_03"},
      {kGoodKind, 83, 3, "lumo_games_btn_right_effect_03"},
      {kGoodKind, 100, 1, "lumo_games_btn_right_effect_01"},
      {kGoodKind, 129.9f, 1, "lumo_games_btn_right_effect_01"},
      {kGoodKind, 130, 0, ""},
      {kDoubleKind, 0, 8, "lumo_games_btn_right_effect_08"},
      {kDoubleKind, 60, 5, "lumo_games_btn_right_effect_05"},
      {kDoubleKind, -120, 3, "lumo_games_btn_right_effect_03"},
      {kWrongKind, 0, -2, "lumo_games_btn_wrong_effect"},
      {kWrongKind, 500, -2, "lumo_games_btn_wrong_effect"},
      {"", 0, 0, ""},
  };
  for (const auto& [kind, x, points, effect] : cases) {
    const auto score = ScoreTap(kind, x);
    EXPECT_EQ(score.points, points) << kind << " at " << x;
    EXPECT_EQ(score.effectSprite, effect) << kind << " at " << x;
  }
  EXPECT_EQ(ScoreTap(kGoodKind, 10).sound, TapSound::Succeed);
  EXPECT_EQ(ScoreTap(kGoodKind, 140).sound, TapSound::None);
  EXPECT_EQ(ScoreTap(kWrongKind, 140).sound, TapSound::Reduce);
}

TEST(GameCupRules, TiesLeadToTheHeroineThenToTheFirstRival) {
  // A later contestant must score strictly more to take the lead, so equal scores stay with the
  // lower index.
  EXPECT_EQ(Leader({50, 50, 50}), 0);
  EXPECT_EQ(Leader({40, 50, 50}), 1);
  EXPECT_EQ(Leader({40, 50, 51}), 2);
  EXPECT_EQ(Leader({60, 50, 51}), 0);
}

TEST(GameCupRules, StarsGoByTheHeroinesScoreAlone) {
  EXPECT_EQ(Stars(0), 0);
  EXPECT_EQ(Stars(79.9f), 0);
  // The limits 80, 130 and 180 belong to the higher number of stars: 79.9 still gives none and 80
  // gives one.
  EXPECT_EQ(Stars(80), 1);
  EXPECT_EQ(Stars(129), 1);
  EXPECT_EQ(Stars(130), 2);
  EXPECT_EQ(Stars(180), 3);
  EXPECT_EQ(Stars(300), 3);
}

TEST(GameCupRules, TheBoardRanksTheRowsAndPlacesTheHighlight) {
  // Row 0 always shows the heroine, and the rivals follow by score. rowContestant says who is in a
  // row, and rowRank which place that contestant took.
  const auto win = Rank({180, 150, 100});
  EXPECT_TRUE(win.heroineWins);
  EXPECT_EQ(win.rowContestant, (std::array{0, 1, 2}));
  EXPECT_EQ(win.rowRank, (std::array{1, 2, 3}));
  EXPECT_EQ(win.highlightSprite, "rank_bg_1");
  EXPECT_EQ(win.highlightPosition, Vec3(-1, -159, 0));

  const auto better = Rank({180, 100, 150});
  EXPECT_EQ(better.rowContestant, (std::array{0, 2, 1}));

  // The heroine ties with the second rival at 100 and keeps the better place, so the ranks by row
  // are 2, 1 and 3.
  const auto second = Rank({100, 150, 100});
  EXPECT_FALSE(second.heroineWins);
  EXPECT_EQ(second.rowContestant, (std::array{0, 1, 2}));
  EXPECT_EQ(second.rowRank, (std::array{2, 1, 3}));
  EXPECT_EQ(second.highlightSprite, "rank_bg_2");
  EXPECT_EQ(second.highlightPosition, Vec3(-1, -196, 0));

  // The rival with 150 moves up to row 1 with rank 1, and the one with 100 to row 2 with rank 2.
  // The highlight for third place reuses the first place's sprite, turned by 180.
  const auto third = Rank({60, 100, 150});
  EXPECT_EQ(third.rowContestant, (std::array{0, 2, 1}));
  EXPECT_EQ(third.rowRank, (std::array{3, 1, 2}));
  EXPECT_EQ(third.highlightSprite, "rank_bg_1");
  EXPECT_EQ(third.highlightPosition, Vec3(-1, -235, 0));
  EXPECT_EQ(third.highlightRoll, 180);

  // The first place goes by the final scores, never to a lower score.
  const auto lost = Rank({200, 250, 100});
  EXPECT_FALSE(lost.heroineWins);
  // Stars and victory are separate: 200 points earn all three stars although a rival's 250 wins.
  EXPECT_EQ(Stars(200), 3);
}

TEST(GameCupRules, EachPlaceHasItsRowPositionMedalAndText) {
  EXPECT_EQ(RowPosition(1), Vec3(-150, 36, 0));
  EXPECT_EQ(RowPosition(3), Vec3(-150, -34, 0));
  EXPECT_EQ(Medal(2), "yin");
  EXPECT_EQ(RankText(3), "No.3");
}

}  // namespace
}  // namespace glimmora
