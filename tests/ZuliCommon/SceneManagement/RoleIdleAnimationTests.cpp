/*
 * Checks how an idle animation set chooses its next clip, and how a player component runs such
 * sets on a character. The first tests pull clips straight out of a set with NextAnimData, so just
 * the choosing rules and the world's random generator are at work. The later ones build a small
 * character, hand sets to the player and let the world's time run to see which clips, props and
 * sounds are active. The player can start nothing until it has indexed its animation targets,
 * which a test asks for itself or leaves to the first frame.
 */
#include <gmock/gmock.h>

#include <set>

#include "ZuliCommon/GlobalCommon/ZuliGlobalDefs.h"
#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimationPlayer.h"
#include "engine/assets/Files.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using Mode = ZuliRoleIdleAnimPlayerData::AnimSwitchMode;
using Status = ZuliRoleIdleAnimPlayerData::PlayStatus;
using ZuliCommon::GlobalCommon::ZuliGlobalDefs;

ZuliRoleIdleAnim ClipNamed(std::string name) { return std::make_shared<ZuliRoleIdleAnimData>(std::move(name)); }

std::vector<ZuliRoleIdleAnim> ClipsNamed(const std::vector<std::string>& names) {
  std::vector<ZuliRoleIdleAnim> clips;
  clips.reserve(names.size());
  for (const auto& name : names) clips.push_back(ClipNamed(name));
  return clips;
}

// A set answers with a null clip when it has nothing to play. Turning that into "none" lets tests
// compare it as text.
std::string NameOf(const ZuliRoleIdleAnim& clip) { return clip ? clip->AnimName() : "none"; }

// Draws come from the world's generator.
using RoleIdleAnimSet = WorldTest;

const std::vector<std::string> kMakeupPoses{"SPA_001", "SPA_002", "SPA_003", "SPA_004",
                                            "SPA_005", "SPA_006", "SPA_007"};

TEST_F(RoleIdleAnimSet, TheMakeupPosesStartHalfWithTheBasicClipAndNeverRepeatASpecialInAPass) {
  SeedRandom(7);
  const ZuliRoleIdleAnimPlayerData set(Mode::SpecialRandomDifferently, 0.5f, ClipNamed("SPA_008"),
                                       ClipsNamed(kMakeupPoses), nullptr, nullptr);
  int basicStarts = 0;
  for (int run = 0; run < 400; ++run) {
    // Each run draws from its own copy, so each draw is the first one of an untouched set.
    ZuliRoleIdleAnimPlayerData fresh(set);
    if (NameOf(fresh.NextAnimData(false)) == "SPA_008") ++basicStarts;
  }
  // 400 draws at 0.5 give 200 on average with a standard deviation of 10, so 40 allows four
  // deviations. The fixed seed makes the count repeatable.
  EXPECT_NEAR(basicStarts, 200, 40);

  ZuliRoleIdleAnimPlayerData playing(set);
  std::set<std::string> specials;
  // The loop ends when all seven specials have come. A basic clip drawn here, at the start or in
  // place of a special, is passed over.
  while (specials.size() < kMakeupPoses.size()) {
    const std::string name = NameOf(playing.NextAnimData(false));
    if (name == "SPA_008") continue;
    // The insert reports false for a name that is already there, which is how a repeat within the
    // pass shows.
    EXPECT_TRUE(specials.insert(name).second) << name << " came twice";
    EXPECT_EQ(playing.Status(), Status::Special);
    // A special is followed by the basic clip, so this call takes it before the loop draws again.
    EXPECT_EQ(NameOf(playing.NextAnimData(false)), "SPA_008");
    EXPECT_EQ(playing.Status(), Status::Basic);
  }
}

TEST_F(RoleIdleAnimSet, TheDressPosesComeInPassesWithoutRepeats) {
  SeedRandom(3);
  const std::vector<std::string> poses{"pose_1", "pose_2", "pose_3", "pose_4", "pose_5"};
  ZuliRoleIdleAnimPlayerData set(Mode::SpecialRandomDifferently, 0.4f, nullptr, ClipsNamed(poses), nullptr, nullptr);
  // Five draws must give five different names, as a repeat or a "none" would leave a pose missing.
  // The second pass shows that the used poses become available again. With no basic clip, the 0.4
  // chance never leaves a draw empty.
  for (int pass = 0; pass < 2; ++pass) {
    std::set<std::string> seen;
    for (size_t i = 0; i < poses.size(); ++i) seen.insert(NameOf(set.NextAnimData(false)));
    EXPECT_EQ(seen, std::set<std::string>(poses.begin(), poses.end()));
  }
}

TEST_F(RoleIdleAnimSet, OneByOneOnceSetsEnd) {
  // With no specials at all, the basic clip simply comes again on each draw.
  ZuliRoleIdleAnimPlayerData walk(Mode::SpecialOneByOneOnce, -1, ClipNamed("Walk_001"), {}, nullptr, nullptr);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(NameOf(walk.NextAnimData(false)), "Walk_001");
  // Specials used up: the status rules decide.
  EXPECT_EQ(NameOf(walk.NextAnimData(true)), "Walk_001");

  // One special and no basic clip: after "sign_in" there is nothing to fall back on, so the set
  // yields null and its status becomes Non. Reset makes the special available again.
  ZuliRoleIdleAnimPlayerData signIn(Mode::SpecialOneByOneOnce, 1, nullptr, ClipsNamed({"sign_in"}), nullptr, nullptr);
  EXPECT_EQ(NameOf(signIn.NextAnimData(false)), "sign_in");
  EXPECT_EQ(NameOf(signIn.NextAnimData(false)), "none");
  EXPECT_EQ(signIn.Status(), Status::Non);
  signIn.Reset();
  EXPECT_EQ(NameOf(signIn.NextAnimData(true)), "sign_in");
}

TEST_F(RoleIdleAnimSet, GoesThroughItsBetweenClips) {
  // The first special comes without "to_special", as no basic clip was playing before it. Leaving
  // a special for the basic clip goes through "to_basic".
  ZuliRoleIdleAnimPlayerData set(Mode::SpecialOneByOne, 0.5f, ClipNamed("idle"), ClipsNamed({"wave", "spin"}),
                                 ClipNamed("to_special"), ClipNamed("to_basic"));
  EXPECT_EQ(NameOf(set.NextAnimData(true)), "wave");
  EXPECT_EQ(NameOf(set.NextAnimData(false)), "to_basic");
  EXPECT_EQ(NameOf(set.NextAnimData(false)), "idle");
  // A chance of 1 takes the luck out of leaving "idle". From then on specials follow each other
  // with no between clip, and the order wraps from "spin" back to "wave".
  set.SetSwitchProbability(1);
  EXPECT_EQ(NameOf(set.NextAnimData(false)), "to_special");
  EXPECT_EQ(NameOf(set.NextAnimData(false)), "spin");
  EXPECT_EQ(NameOf(set.NextAnimData(false)), "wave");
}

std::shared_ptr<Clip> MadeClip(const std::string& name, float length) {
  auto clip = std::make_shared<Clip>();
  clip->SetName(name);
  clip->length = length;
  return clip;
}

// A character whose body has every clip, and a held fan that only "wave" moves.
class RoleIdleAnimationPlayerTest : public WorldTest {
 protected:
  RoleIdleAnimationPlayerTest() {
    const auto body = SceneObject::Create("body", &character->Trans());
    SceneObject::Create("hand", &body->Trans());
    bodyAnimation = body->AddComponent<Animation>();
    // Each clip lasts one second, so the 1.2 seconds that tests run are enough to get past one
    // clip but not two.
    for (const char* name : {"idle", "wave", "bow"}) bodyAnimation->AddClip(MadeClip(name, 1));
    fan = SceneObject::Create("fan", &character->Trans());
    fan->AddComponent<Animation>()->AddClip(MadeClip("wave", 1));
    player = character->AddComponent<ZuliRoleIdleAnimationPlayer>();
  }

  // With a single special, no basic clip and a mode that goes through the list once, the set ends
  // after its one clip. That makes the player move on to the queue or stop.
  std::shared_ptr<ZuliRoleIdleAnimPlayerData> OneClipSet(const std::string& name) {
    return std::make_shared<ZuliRoleIdleAnimPlayerData>(Mode::SpecialOneByOneOnce, 1, nullptr, ClipsNamed({name}),
                                                        nullptr, nullptr);
  }

  // Made by its initialiser, so it exists before the constructor body hangs the other objects
  // under it.
  Ref<SceneObject> character = SceneObject::Create("character");
  Ref<Animation> bodyAnimation;
  Ref<SceneObject> fan;
  Ref<ZuliRoleIdleAnimationPlayer> player;
};

TEST_F(RoleIdleAnimationPlayerTest, PlaysAQueuedSetOnceTheCurrentOneEnds) {
  player->UpdateAnimationTargets();
  // True as the second argument starts the set at once, while false puts it behind the current
  // one.
  player->UpdateAnimationDatas(OneClipSet("bow"), true, false);
  player->UpdateAnimationDatas(OneClipSet("wave"), false, false);
  EXPECT_TRUE(bodyAnimation->IsPlaying("bow"));
  // The fan has no bow and hides for it.
  EXPECT_FALSE(fan->IsActiveSelf());
  // At 1.2 seconds "bow" is over and "wave" is under way. The next 1.2 seconds go past the end of
  // "wave" too, and nothing is left in the queue.
  RunSeconds(1.2f);
  EXPECT_TRUE(bodyAnimation->IsPlaying("wave"));
  EXPECT_TRUE(fan->IsActiveSelf());
  RunSeconds(1.2f);
  EXPECT_FALSE(player->CurrentAnimPlayerData());
  EXPECT_FALSE(player->AnimationIsPlaying());
}

TEST_F(RoleIdleAnimationPlayerTest, AnImmediateSetReplacesTheClipAndTheQueue) {
  player->UpdateAnimationTargets();
  player->UpdateAnimationDatas(OneClipSet("bow"), true, false);
  player->UpdateAnimationDatas(OneClipSet("wave"), false, false);
  player->UpdateAnimationDatas(OneClipSet("idle"), true, false);
  EXPECT_TRUE(bodyAnimation->IsPlaying("idle"));
  RunSeconds(1.2f);
  // Had "wave" stayed in the queue, it would be the current set by now.
  EXPECT_FALSE(player->CurrentAnimPlayerData());
}

TEST_F(RoleIdleAnimationPlayerTest, ASetGivenBeforeIndexingStartsOnTheFirstFrame) {
  const auto walk = std::make_shared<ZuliRoleIdleAnimPlayerData>(Mode::SpecialOneByOneOnce, -1, ClipNamed("idle"),
                                                                 std::vector<ZuliRoleIdleAnim>{}, nullptr, nullptr);
  // No targets are indexed yet, so the player keeps the set and starts it once a frame has done
  // the indexing.
  player->UpdateAnimationDatas(walk, true, false);
  EXPECT_FALSE(player->CanPlayAnimation());
  RunFrames();
  EXPECT_TRUE(bodyAnimation->IsPlaying("idle"));
}

TEST_F(RoleIdleAnimationPlayerTest, AttachesPropsToBonesAndLetsThemGoWhenTheClipEnds) {
  AddFile("props/pen.json", R"({"name": "pen", "position": [0, 0.1, 0]})");
  // Only "hand" under "body" exists on this character. "elbow" and "tail" match nothing and are
  // passed over, so the hand gets exactly one pen.
  const ZuliRoleIdleAnimAppendContentData pen("props/pen", {{"body", {"hand", "elbow"}}, {"tail", {"hand"}}});
  const auto clip =
      std::make_shared<ZuliRoleIdleAnimData>("bow", std::nullopt, std::vector<ZuliRoleIdleAnimAppendContentData>{pen});
  const auto set = std::make_shared<ZuliRoleIdleAnimPlayerData>(Mode::SpecialOneByOneOnce, 1, nullptr,
                                                                std::vector<ZuliRoleIdleAnim>{clip}, nullptr, nullptr);
  player->UpdateAnimationTargets();
  player->UpdateAnimationDatas(set, true, false);
  const auto hand = character->Trans().Find("body/hand");
  ASSERT_EQ(hand->ChildCount(), 1);
  // The pen keeps the offset from its template, now measured from the hand.
  EXPECT_TRUE(IsNear(hand->Child(0)->LocalPosition(), {0, 0.1f, 0}));
  RunSeconds(1.2f);
  EXPECT_EQ(hand->ChildCount(), 0);
  EXPECT_FALSE(FindObject("pen"));
}

TEST_F(RoleIdleAnimationPlayerTest, StaysSilentWithTheMusicOff) {
  AddFile("sounds/hum.ogg", "not played");
  const auto clip = std::make_shared<ZuliRoleIdleAnimData>("bow", ZuliRoleIdleAnimAudioData("sounds/hum", false));
  const auto set = std::make_shared<ZuliRoleIdleAnimPlayerData>(Mode::SpecialOneByOneOnce, 1, nullptr,
                                                                std::vector<ZuliRoleIdleAnim>{clip}, nullptr, nullptr);
  // The clip starts inside UpdateAnimationDatas, so the setting has to be off before that call. It
  // is static, which is why each sound test sets the value it needs.
  ZuliGlobalDefs::SetSettings_MusicIsOn(false);
  player->UpdateAnimationTargets();
  player->UpdateAnimationDatas(set, true, false);
  EXPECT_TRUE(bodyAnimation->IsPlaying("bow"));
  // With the music off, not even an audio source is added, and the clip plays all the same.
  EXPECT_FALSE(character->GetComponent<AudioSource>());
}

TEST_F(RoleIdleAnimationPlayerTest, KeepsASoundLoopGoingAndRestartsAnythingElse) {
  // This test needs a sound that really loads, so it borrows the tone of the audio tests.
  AddFile("sounds/tone.ogg", TextOf(ReadWholeFile(GLIMMORA_SOURCE_FOLDER "/tests/engine/audio/tone.ogg").value()));
  ZuliGlobalDefs::SetSettings_MusicIsOn(true);
  const ZuliRoleIdleAnimAudioData looped("sounds/tone", true);
  looped.PlayOn(*character);
  const auto source = character->GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  const auto first = source->Clip();
  ASSERT_TRUE(first);
  EXPECT_TRUE(source->IsPlaying());
  // The same loop asked for again keeps the clip it has.
  looped.PlayOn(*character);
  EXPECT_EQ(source->Clip(), first);
  const ZuliRoleIdleAnimAudioData once("sounds/tone", false);
  once.PlayOn(*character);
  EXPECT_FALSE(source->Loop());
  EXPECT_TRUE(source->IsPlaying());
  // Stopping names a sound: another path leaves the tone playing, while its own path stops it and
  // clears the clip.
  ZuliRoleIdleAnimAudioData("sounds/other", false).StopOn(*character);
  EXPECT_TRUE(source->IsPlaying());
  once.StopOn(*character);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(source->Clip());
}

}  // namespace
}  // namespace glimmora
