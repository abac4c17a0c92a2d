/*
 * Checks two singleton bases that make their object on first use, then a one-to-many holder, a
 * string asset and a counted wrapper. The singleton cases build and destroy objects in a
 * WorldTest, step frames by hand and compare references with Instance(). Log counts show what
 * references cannot, such as whether an object was created. Order matters, since a lookup after a
 * spawn, a destruction or the quit signal takes a different path.
 */
#include <gmock/gmock.h>

#include "ZuliCommon/GlobalCommon/QZUSingleton.h"
#include "ZuliCommon/GlobalCommon/Singleton.h"
#include "ZuliCommon/GlobalCommon/ZuliOneToNObjectHolder.h"
#include "ZuliCommon/GlobalCommon/ZuliRCObject.h"
#include "ZuliCommon/GlobalCommon/ZuliStringHolder.h"
#include "engine/assets/Levels.h"
#include "engine/assets/Resources.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using ZuliCommon::GlobalCommon::ZuliOneToNObjectHolder;
using ZuliCommon::GlobalCommon::ZuliStringHolder;

struct Sharer final : QZUSingleton<Sharer> {};
struct Keeper final : Singleton<Keeper> {};

using SingletonTest = WorldTest;

TEST_F(SingletonTest, MakesOneKeptInstanceOnFirstUse) {
  const auto first = Sharer::Instance();
  ASSERT_TRUE(first);
  EXPECT_THAT(first->Object().Name(),
              testing::AllOf(testing::StartsWith("(singleton) "), testing::EndsWith(".Sharer")));
  EXPECT_EQ(Sharer::Instance(), first);
  AddFile("levels/Empty.json", "[]");
  LoadLevel("Empty");
  // The instance has to outlive a change of level. Two frames give a delayed destruction time to
  // happen before the reference is tested.
  RunFrames(2);
  EXPECT_TRUE(first);
  EXPECT_EQ(Sharer::Instance(), first);
}

TEST_F(SingletonTest, FindsOneThatIsPlacedInTheScene) {
  const auto placed = Spawn<Sharer>("placed");
  EXPECT_EQ(Sharer::Instance(), placed);
  // No creation was logged, so the lookup took the placed object instead of making one.
  EXPECT_EQ(Logged("(singleton)"), 0);
}

// A second one removes itself at once, and the first one stays the instance for good.
TEST_F(SingletonTest, ADuplicateDestroysItselfAndLeavesTheInstance) {
  const auto first = Sharer::Instance();
  const auto duplicate = Spawn<Sharer>("duplicate");
  EXPECT_FALSE(duplicate);
  // The end of the duplicate must not count as the end of the instance, or the next lookup would
  // answer null and log it.
  RunFrames();
  EXPECT_EQ(Sharer::Instance(), first);
  EXPECT_EQ(Logged("already destroyed"), 0);
}

TEST_F(SingletonTest, AnswersNullOnceTheInstanceIsDestroyed) {
  const auto first = Sharer::Instance();
  DestroyNow(&first->Object());
  EXPECT_FALSE(Sharer::Instance());
  EXPECT_EQ(Logged("[Singleton] Instance 'Sharer' already destroyed on application quit."), 1);
  // This one entry comes from the first lookup; a second would mean that a replacement was made
  // after the destruction.
  EXPECT_EQ(Logged("(singleton)"), 1);
}

TEST_F(SingletonTest, TheOtherFormKeepsTheFirstAndDestroysTheRest) {
  const auto first = Spawn<Keeper>("first");
  const auto second = Spawn<Keeper>("second");
  EXPECT_EQ(Keeper::Instance(), first);
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(Logged("but 2 were found"), 1);
}

TEST_F(SingletonTest, TheOtherFormAnswersNullWhenTheGameQuits) {
  ASSERT_TRUE(Keeper::Instance());
  EXPECT_EQ(Keeper::Instance()->Object().Name(), "(Singleton)Keeper");
  // Keeper's object is not destroyed here; the quit signal alone turns the answer to null.
  World::Current().onQuit.Raise();
  EXPECT_FALSE(Keeper::Instance());
  EXPECT_EQ(Logged("[Singleton<Keeper>] Instance will not be returned because the application is quitting."), 1);
}

TEST(OneToNObjectHolder, KeepsEachRelatedObjectOnce) {
  ZuliOneToNObjectHolder<std::string> holder("skirt");
  holder.AddNContent("belt");
  holder.AddNContent("belt");
  holder.RemoveNContent("bow");
  EXPECT_EQ(holder.OneContent(), "skirt");
  EXPECT_THAT(holder.NContents(), testing::ElementsAre("belt"));
  EXPECT_TRUE(holder.ContainNContent("belt"));
  // One removal undoes both additions, because the second one stored nothing.
  holder.RemoveNContent("belt");
  EXPECT_FALSE(holder.ContainNContent("belt"));
}

TEST_F(SingletonTest, AStringHolderIsLoadedLikeAnyOtherAsset) {
  AddFile("names.record.json", R"({"type": "ZuliStringHolder", "content": ["Mia", "Ava"]})");
  AddFile("empty.record.json", R"({"type": "ZuliStringHolder"})");
  AddFile("other.record.json", R"({"type": "ZuliDressGlobalInfo", "content": ["Mia"]})");
  AddFile("broken.record.json", R"({"type": "ZuliStringHolder", "content": "Mia"})");
  const auto names = Resources().Load<ZuliStringHolder>("names");
  ASSERT_TRUE(names);
  EXPECT_THAT(names->content, testing::ElementsAre("Mia", "Ava"));
  EXPECT_EQ(Resources().Load<ZuliStringHolder>("names"), names);
  EXPECT_TRUE(Resources().Load<ZuliStringHolder>("empty")->content.empty());
  // Find answers null for a record of another type, a name without a file and content that is not
  // a list; the last also logs its file name.
  EXPECT_FALSE(Resources().Find<ZuliStringHolder>("other"));
  EXPECT_FALSE(Resources().Find<ZuliStringHolder>("missing"));
  EXPECT_FALSE(Resources().Find<ZuliStringHolder>("broken"));
  EXPECT_EQ(Logged("broken.record.json"), 1);
}

TEST(RCObject, CountsUsersAndNeverGoesBelowZero) {
  ZuliRCObject<int> held(7);
  // A release at zero is ignored rather than owed: the count goes 0, 1, 2 and back to 1. A count
  // of -1 would have ended at 0.
  held.Unreference();
  EXPECT_EQ(held.ReferenceCount(), 0);
  held.Reference();
  held.Reference();
  held.Unreference();
  EXPECT_TRUE(held.hasReferences());
  EXPECT_EQ(held.ReferenceCount(), 1);
  EXPECT_EQ(held.ObjectEnerty(), 7);
}

}  // namespace
}  // namespace glimmora
