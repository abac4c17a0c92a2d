/*
 * Registers playtest steps that play the contest and check its board, its contestants and the
 * heroine's outfit. Each step checks its word count, reads the running scene through shared
 * controllers or by object name, and throws StepFailure when something does not hold. Only the
 * tapping and waiting steps move frames on; the others look at the scene as it stands. The noted
 * outfit is the one state kept between steps, so "note outfit" has to come before "expect outfit
 * noted".
 */
#include "playtest/ContestSteps.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "ZuliCommon/DressOrganization/ZuliDressController.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextureWidget.h"
#include "game/shell/GameData.h"
#include "game/shell/GameMainController.h"
#include "game/show/GameCupRules.h"
#include "game/show/GameCupSceneManager.h"
#include "game/show/GameMusicSignController.h"
#include "playtest/Playtest.h"

namespace glimmora {
namespace {

// Close enough to the middle that a tap now lands in the best band.
constexpr float kAimedDistance = 12;

// Throws when there is no contest, so callers use the result without a null check. The waiting
// steps call it again on each pass, so a contest that goes away midway fails the step.
Ref<GameCupSceneManager> Contest() {
  auto contest = GameCupSceneManager::SharedCupSceneController();
  if (!contest) throw StepFailure("no contest runs");
  return contest;
}

// A good sign that comes toward the ring's middle and is nearly there.
bool GoodSignInTheMiddle() {
  for (const auto& sign : FindComponents<GameMusicSignController>()) {
    if (!sign->IsStartMove() || sign->SignTypeName() == GameCupRules::kWrongKind) continue;
    // The distance counts on both sides of the middle: a sign at -12 or 12 is near enough, one at
    // 12.5 is not.
    if (std::abs(sign->Trans().LocalPosition().x) <= kAimedDistance) return true;
  }
  return false;
}

// For that long, taps whenever a good sign is in the middle; lets wrong signs pass.
void StepTapSigns(Playtest& test, const Step& step) {
  step.ExpectWords(3);
  // The cast drops a part of a frame, and zero or less seconds give no pass at all.
  const int frames = static_cast<int>(step.Number(2) * Playtest::kFramesPerSecond);
  for (int frame = 0; frame < frames; ++frame) {
    const auto contest = Contest();
    if (contest->Status() == GameCupSceneManager::PlayStatus::GameFlow && GoodSignInTheMiddle()) {
      test.Tap(test.PlaceOf("Tap"));
      // A pass with a tap skips the single frame below, so it moves time on only by what Tap
      // itself runs.
      continue;
    }
    test.RunFrames(1);
  }
}

void StepExpectStars(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  const int wanted = static_cast<int>(step.Number(2));
  int shown = 0;
  for (const auto& sprite : FindComponents<Sprite>()) {
    // Counts every enabled sprite of this name that the search finds, not only those below one
    // parent, so a "bling" sprite shown elsewhere would change the count.
    shown += sprite->IsActiveAndEnabled() && sprite->SpriteName() == "bling" ? 1 : 0;
  }
  if (shown != wanted) throw StepFailure(fmt::format("{} stars show, not {}", shown, wanted));
}

// The verdict is judged by which picture object can be found. The scores are only logged for the
// reader of the run and are not compared with it.
void StepExpectVerdict(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  const std::string picture = step.Word(2) == "win" ? "Sprite - Win" : "Sprite - Lose";
  const auto shown = FindObject(picture);
  if (!shown) throw StepFailure(fmt::format("the board does not show \"{}\"", picture));
  const auto& scores = Contest()->Scores();
  LogInfo("The contest ends {} {} {}", scores[0], scores[1], scores[2]);
}

// From a moment while a game's time runs, plays until the board's buttons respond; fails when a score changes once
// the time is up.
void StepUntilBoard(Playtest& test, const Step& step) {
  step.ExpectWords(2);
  bool playing = false;
  std::optional<GameCupRules::Scores> atTimeUp;
  test.RunUntil(
      [&] {
        const auto contest = Contest();
        // A time of zero or less fits both a game not yet begun and one that is over. Once a
        // running time has been seen this stays true, which tells the two apart.
        playing = playing || contest->GameTimeValue() > 0;
        // Without this, a board that responds before play would leave the step waiting for a game
        // time that may not come.
        if (!playing && contest->IsCanClickAgain()) throw StepFailure("the board was there before the game ran");
        if (playing && contest->GameTimeValue() <= 0) {
          // Taken once, on the first pass that finds the time used up. Later passes compare with
          // this same copy, so a change is caught even if it comes many frames afterwards, up to
          // the pass on which the board responds.
          if (!atTimeUp) atTimeUp = contest->Scores();
          if (contest->Scores() != *atTimeUp) {
            throw StepFailure(fmt::format("the scores went from {} to {} after the time was up",
                                          fmt::join(*atTimeUp, " "), fmt::join(contest->Scores(), " ")));
          }
        }
        return atTimeUp && contest->IsCanClickAgain();
      },
      "the results board");
}

// A missing object or label gives empty text, so a row without a rank label is filed under the
// empty string and its rank is then reported as missing.
std::string LabelText(const Ref<SceneObject>& object) {
  const auto label = object ? object->GetComponent<Label>() : nullptr;
  return label ? label->Text() : std::string();
}

// The board's rows, read as a child would: "No.1" shows the best final score, and so on down.
void StepExpectRanking(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(2);
  const auto contest = Contest();
  std::map<std::string, std::pair<std::string, int>> byRank;
  for (const char* row : {"gold", "sliver", "copper"}) {
    const auto name = FindObject(fmt::format("Label - {}Name", row));
    const auto score = FindObject(fmt::format("Label - {}Score", row));
    if (!name || !score) throw StepFailure(fmt::format("the board shows no {} row", row));
    // The rank label sits on the parent of the name label, so moving the name in the board's
    // layout breaks this lookup.
    const auto rank = name->Trans().Parent() ? Ref<SceneObject>(&name->Trans().Parent()->Object()) : nullptr;
    // Two rows with the same rank overwrite one another, and the rank that neither shows is then
    // reported below.
    byRank[LabelText(rank)] = {LabelText(name), std::stoi(LabelText(score))};
  }
  std::array<int, 3> final{};
  // Fractions are cut off, not rounded, before the scores are sorted from high to low: 71.8, 90.2
  // and 85.5 become 90, 85 and 71, so the first rank must show 90. Names are not compared, so
  // equal scores may stand in either order.
  std::ranges::transform(contest->Scores(), final.begin(), [](float score) { return static_cast<int>(score); });
  std::ranges::sort(final, std::greater<>());
  for (int place = 0; place < 3; ++place) {
    const std::string rank = GameCupRules::RankText(place + 1);
    const auto shown = byRank.find(rank);
    if (shown == byRank.end()) throw StepFailure(fmt::format("no row says \"{}\"", rank));
    if (shown->second.second != final[place]) {
      throw StepFailure(fmt::format("\"{}\" shows {} with {}, but the final scores are {}", rank, shown->second.first,
                                    shown->second.second, fmt::join(final, " ")));
    }
  }
}

// Each contestant has the contest's idle set and plays a clip of it, so that none stands frozen in a pose.
void StepExpectContestantsStanding(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  if (step.Word(2) != "standing") throw StepFailure("\"expect contestants\" goes on with \"standing\"");
  const auto contest = Contest();
  const auto game = GameMainController::SharedController();
  // The heroine and the two rivals. A contestant that cannot be found stays null here and fails
  // below as having no idle player.
  const std::array<Ref<SceneObject>, 3> contestants{
      game && game->SceneCharacterTrans() ? Ref<SceneObject>(&game->SceneCharacterTrans()->Object()) : nullptr,
      contest->Rival(1), contest->Rival(2)};
  for (const auto& contestant : contestants) {
    const auto player = contestant ? contestant->GetComponent<ZuliRoleIdleAnimationPlayer>() : nullptr;
    if (!player) throw StepFailure("a contestant has no idle player");
    if (player->CurrentAnimPlayerData() != GameData::SharedData().CharacterCupIdelAnimPlayerData()) {
      throw StepFailure(fmt::format("{} has not the contest's idle set", contestant->Name()));
    }
    // Having the right set is not enough: a player may hold it and still have no current clip.
    if (!player->CurrentAnimData()) {
      throw StepFailure(fmt::format("{} has no clip to play and stands frozen", contestant->Name()));
    }
  }
}

// What the heroine wears, and whether each piece shows.
std::map<std::string, bool> HeroineOutfit() {
  const auto dress = ZuliCommon::DressOrganization::ZuliDressController::SharedController();
  const auto game = GameMainController::SharedController();
  // The outfit is read from the dressing engine, so that engine must be working on the scene's
  // heroine; otherwise the map would describe another figure.
  if (!dress || !game || dress->CharacterTrans().Get() != game->SceneCharacterTrans().Get()) {
    throw StepFailure("the dressing engine does not dress the heroine");
  }
  std::map<std::string, bool> outfit;
  for (const auto& [item, renderer] : dress->DressedSytleItemLinkedRenderers()) {
    // A piece without a renderer is kept in the map as hidden, so it still counts as worn.
    outfit[item] = renderer && renderer->Object().IsActiveSelf();
  }
  return outfit;
}

// Lives for the whole run, since steps share nothing else. The optional tells "nothing noted yet"
// from an outfit noted as empty, and a later note replaces the earlier one.
std::optional<std::map<std::string, bool>>& NotedOutfit() {
  static std::optional<std::map<std::string, bool>> noted;
  return noted;
}

void StepNoteOutfit(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(2);
  NotedOutfit() = HeroineOutfit();
}

// Her outfit as noted, every piece showing as it did, and no rival left.
void StepExpectOutfit(Playtest& /*test*/, const Step& step) {
  step.ExpectWords(3);
  if (step.Word(2) != "noted") throw StepFailure("\"expect outfit\" goes on with \"noted\"");
  if (!NotedOutfit()) throw StepFailure("no \"note outfit\" came before");
  const auto now = HeroineOutfit();
  for (const auto& [item, shown] : *NotedOutfit()) {
    const auto found = now.find(item);
    if (found == now.end()) throw StepFailure(fmt::format("she no longer wears {}", item));
    // The message names the present state, which is the opposite of the noted one: a piece noted
    // as shown is now hidden.
    if (found->second != shown) throw StepFailure(fmt::format("her {} is {}", item, shown ? "hidden" : "shown"));
  }
  // By now every noted piece has been found, so a different size can only mean extra pieces.
  if (now.size() != NotedOutfit()->size()) throw StepFailure("she wears more than she did");
  for (const auto& object : World::Current().Objects()) {
    // Rivals are recognised by the start of their object name. Objects no longer alive are passed
    // over, even if the world still lists them.
    if (object->IsAlive() && object->Name().starts_with("stooge")) {
      throw StepFailure(fmt::format("\"{}\" is still there", object->Name()));
    }
  }
}

}  // namespace

// A step's name takes the first two words of its line, so arguments begin at Word(2): "expect
// stars 2" has three words.
void AddContestSteps() {
  Playtest::AddStep("note outfit", StepNoteOutfit);
  Playtest::AddStep("expect contestants", StepExpectContestantsStanding);
  Playtest::AddStep("expect outfit", StepExpectOutfit);
  Playtest::AddStep("tap signs", StepTapSigns);
  Playtest::AddStep("until board", StepUntilBoard);
  Playtest::AddStep("expect stars", StepExpectStars);
  Playtest::AddStep("expect verdict", StepExpectVerdict);
  Playtest::AddStep("expect ranking", StepExpectRanking);
}

}  // namespace glimmora
