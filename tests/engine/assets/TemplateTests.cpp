#include <gmock/gmock.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Merry = 21 };

struct Doll : Component {
  void Describe(Fields& fields) override {
    fields.Add("mood", mood);
    fields.Add("tint", tint);
    fields.Add("friends", friends);
    fields.Add("toy", toy);
  }
  void OnWake() override { moodOfFriendAtWake = friends.empty() ? Mood::Calm : friends[0]->mood; }

  Mood mood = Mood::Calm;
  Color tint;
  std::vector<Ref<Doll>> friends;
  std::shared_ptr<Template> toy;
  Mood moodOfFriendAtWake = Mood::Calm;
};

struct Templates : WorldTest {
  Templates() {
    Shared<ComponentRegistry>().Add<Doll>();
    AddFile("doll.json", R"({"components": {"Doll": {"tint": "#ff000080"}}, "children": [{"name": "hat"}]})");
  }
};

TEST_F(Templates, EveryFieldIsSetBeforeAnythingWakes) {
  const auto root = Build(R"({
    "layer": 5,
    "components": {"Doll": {"friends": ["Amy"], "toy": "doll"}},
    "children": [{"template": "doll", "name": "Amy", "components": {"Doll": {"mood": "Merry"}},
                  "parts": {"hat": {"position": [0, 2, 0], "active": false}}}]})");
  const auto doll = root->GetComponent<Doll>();
  EXPECT_EQ(doll->moodOfFriendAtWake, Mood::Merry);
  EXPECT_EQ(ToColor32(doll->friends[0]->tint), (Color32{255, 0, 0, 128}));
  EXPECT_EQ(Instantiate(doll->toy)->Name(), "doll");
  const auto hat = root->Trans().Find("Amy/hat");
  EXPECT_EQ(hat->Object().Layer(), 5);
  EXPECT_FALSE(hat->Object().IsActiveSelf());
  EXPECT_TRUE(IsNear(hat->Position(), {0, 2, 0}));
}

TEST_F(Templates, AMistakeNamesFileAndFieldAndLeavesNothingBehind) {
  AddFile("loop.json", R"({"children": [{"template": "loop"}]})");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"postion": 1})", "inline.json: /postion"},
      {R"({"children": [{"scale": [1, 2]}]})", "inline.json: /children/0/scale"},
      {R"({"components": {"Dol": {}}})", "/components/Dol is no registered"},
      {R"({"components": {"Doll": {"mood": "Cross"}}})", "/components/Doll/mood (\"Cross\")"},
      {R"({"components": {"Doll": {"friends": ["Nobody"]}}})", "/components/Doll/friends/0"},
      {R"({"components": {"Doll": {"toy": "none"}}})", "/components/Doll/toy"},
      {R"({"layer": 32})", "/layer"},
      {R"({"template": "loop"})", "loop.json: /children/0/template"}};
  for (const auto& [json, message] : cases) {
    EXPECT_FALSE(Build(json));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr(message)));
  }
  RunFrames();
  EXPECT_TRUE(World::Current().Objects().empty());
}

TEST_F(Templates, AFileThatIsNoJsonIsNamed) {
  AddFile("cut.json", R"({"name": "cu)");
  AddFile("deep.json", std::string(100000, '['));
  EXPECT_FALSE(Resources().Find<Template>("cut"));
  EXPECT_FALSE(Resources().Find<Template>("deep"));
  EXPECT_EQ(Logged("cut.json") + Logged("deep.json"), 2);
}

TEST_F(Templates, OnlyWhatNothingReferencesIsUnloaded) {
  AddFile("spare.json", "{}");
  const auto used = Resources().Load<Template>("doll");
  const std::weak_ptr<Template> spare = Resources().Load<Template>("spare");
  Spawn<Doll>()->StartRoutine(UnloadUnusedAssets());
  EXPECT_FALSE(spare.expired());
  RunFrames();
  EXPECT_TRUE(spare.expired());
  EXPECT_EQ(Resources().Load<Template>("doll"), used);
}

}  // namespace
}  // namespace glimmora
