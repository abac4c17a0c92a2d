/*
 * Pure functions over constant tables: the outcome depends on the arguments alone and nothing is
 * kept between calls. Rank asks Leader for the winner and hands out places from 1 to 3, which
 * RowPosition, Medal and RankText turn into what a row shows.
 */
#include "game/show/GameCupRules.h"

#include <cmath>

namespace glimmora::GameCupRules {

namespace {

constexpr int kLastGoodRoll = 4;
constexpr int kLastWrongRoll = 7;
constexpr int kWrongPoints = -2;

// A band holds the distances up to its edge, the edge included; the last band ends before its edge.
struct Band {
  float edge;
  int goodPoints;
  std::string_view goodEffect;
  int doublePoints;
  std::string_view doubleEffect;
};
constexpr std::array<Band, 3> kBands{{
    {41, 5, "lumo_games_btn_right_effect_05", 8, "lumo_games_btn_right_effect_08"},
    {83, 3, "lumo_games_btn_right_effect_03", 5, "lumo_games_btn_right_effect_05"},
    {130, 1, "lumo_games_btn_right_effect_01", 3, "lumo_games_btn_right_effect_03"},
}};

constexpr std::array<Vec3, kContestants> kRowPositions{{{-150, 36, 0}, {-150, 0, 0}, {-150, -34, 0}}};
constexpr std::array<std::string_view, kContestants> kMedals{"jin", "yin", "tong"};
constexpr std::array<std::string_view, kContestants> kRankTexts{"No.1", "No.2", "No.3"};

}  // namespace

SignLook SignForRoll(int roll) {
  if (roll <= kLastGoodRoll) return {kGoodKind, "lumo_games_btn_right"};
  if (roll <= kLastWrongRoll) return {kWrongKind, "lumo_games_btn_wrong"};
  return {kDoubleKind, "lumo_games_btn_right_d"};
}

TapScore ScoreTap(std::string_view kind, float localX) {
  if (kind == kWrongKind) return {kWrongPoints, "lumo_games_btn_wrong_effect", TapSound::Reduce};
  // An unknown kind, like a tap beyond the last band, yields the default TapScore: no points, no
  // effect, no sound.
  if (kind != kGoodKind && kind != kDoubleKind) return {};
  const float distance = std::abs(localX);
  for (size_t band = 0; band < kBands.size(); ++band) {
    const bool last = band + 1 == kBands.size();
    // For a good sign, a distance of 41 still gives 5 points, 41.5 gives 3 and 129 gives 1, while
    // exactly 130 falls outside.
    if (last ? distance >= kBands[band].edge : distance > kBands[band].edge) continue;
    const Band& hit = kBands[band];
    if (kind == kGoodKind) return {hit.goodPoints, std::string(hit.goodEffect), TapSound::Succeed};
    return {hit.doublePoints, std::string(hit.doubleEffect), TapSound::Succeed};
  }
  return {};
}

int Leader(const Scores& scores) {
  if (scores[0] >= scores[1] && scores[0] >= scores[2]) return 0;
  return scores[1] >= scores[2] ? 1 : 2;
}

int Stars(float heroineScore) {
  constexpr std::array<float, 3> kStarScores{80, 130, 180};
  int stars = 0;
  // Reaching a threshold exactly counts, so 130 gives two stars and 179 still two.
  for (const float score : kStarScores) stars += heroineScore >= score ? 1 : 0;
  return stars;
}

Ranking Rank(const Scores& scores) {
  Ranking ranking;
  const int leader = Leader(scores);
  if (leader == 0) {
    // The rivals are 1 and 2, so 3 minus one gives the other. A tie between them puts rival 1
    // second.
    const int better = scores[2] <= scores[1] ? 1 : 2;
    ranking.rowContestant = {0, better, 3 - better};
    ranking.rowRank = {1, 2, 3};
    ranking.heroineWins = true;
    ranking.highlightSprite = "rank_bg_1";
    ranking.highlightPosition = {-1, -159, 0};
    return ranking;
  }
  const int other = 3 - leader;
  ranking.rowContestant = {0, leader, other};
  // With scores 50, 70, 50 the leader is 1 and the other 2; the heroine's tie earns her second
  // place, so the row ranks are 2, 1, 3.
  if (scores[0] >= scores[other]) {
    ranking.rowRank = {2, 1, 3};
    ranking.highlightSprite = "rank_bg_2";
    ranking.highlightPosition = {-1, -196, 0};
  } else {
    ranking.rowRank = {3, 1, 2};
    ranking.highlightSprite = "rank_bg_1";
    ranking.highlightPosition = {-1, -235, 0};
    ranking.highlightRoll = 180;
  }
  return ranking;
}

// Places count from 1 and the table from 0; at() throws for any place outside 1 to 3, here and in
// the two lookups below.
Vec3 RowPosition(int rank) { return kRowPositions.at(rank - 1); }

std::string_view Medal(int rank) { return kMedals.at(rank - 1); }

std::string RankText(int rank) { return std::string(kRankTexts.at(rank - 1)); }

}  // namespace glimmora::GameCupRules
