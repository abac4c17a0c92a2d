#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

// The award contest's rules as plain functions: what a sign is, what a tap on it scores, who leads, how the board
// ranks the three contestants and how many stars the heroine earns. Contestant 0 is the heroine, 1 and 2 the rivals.
namespace glimmora::GameCupRules {

using Scores = std::array<float, 3>;

inline constexpr int kContestants = 3;
inline constexpr int kSignRolls = 9;
inline constexpr float kScoreLimit = 300;

// A sign's kind and picture.
struct SignLook {
  std::string_view kind;
  std::string_view sprite;
};

inline constexpr std::string_view kGoodKind = "correct_0";
inline constexpr std::string_view kWrongKind = "wrong_0";
inline constexpr std::string_view kDoubleKind = "correct_1";

// The look of a roll from 0 to 8: five in nine are good, three wrong and one double.
SignLook SignForRoll(int roll);

enum class TapSound { None, Succeed, Reduce };

struct TapScore {
  int points = 0;
  std::string effectSprite;
  TapSound sound = TapSound::None;
};

// A tap on a sign of that kind at that local x on the lane, whose centre is x 0.
TapScore ScoreTap(std::string_view kind, float localX);

// The first of the heroine, rival 1 and rival 2 whose score no other beats.
int Leader(const Scores& scores);

// Stars by the heroine's score alone.
int Stars(float heroineScore);

// The board's three rows: the first always shows the heroine, the second the winning rival (or the better one when
// she wins), the third the other. Each row stands at the place of its rank.
struct Ranking {
  std::array<int, kContestants> rowContestant{};
  // 1 to 3.
  std::array<int, kContestants> rowRank{};
  bool heroineWins = false;
  std::string_view highlightSprite;
  Vec3 highlightPosition = kZero;
  // About the view axis.
  float highlightRoll = 0;
};

// Ties go to the heroine, then to rival 1.
Ranking Rank(const Scores& scores);

// The local position of a row's root at a place from 1 to 3; the third is also where every row rests.
Vec3 RowPosition(int rank);

// The medal and the rank text of a place from 1 to 3.
std::string_view Medal(int rank);
std::string RankText(int rank);

}  // namespace glimmora::GameCupRules
