/*
 * Plays clips on a small figure built from JSON and checks what they do to transforms, component
 * fields and morph channels, and which events they send. The fixture registers two test
 * components, builds the figure and keeps hold of its animation and its child Bar. Tests start a
 * clip, run the world for some time and then read the pose, the list of messages heard or the
 * faults reported. Clips cover keys, lengths, looping, events and a missing object, so most tests
 * differ only in the clip they name.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animation.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/render/MorphChannels.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Describe gives its fields the names by which a clip's track reaches them, as in "Gauge.alpha".
struct Gauge : Component {
  void Describe(Fields& fields) override {
    fields.Add("alpha", alpha);
    fields.Add("tint", tint);
  }

  float alpha = 1;
  Color tint = kWhite;
};

// Records the messages that it takes. It refuses "Ignored" by returning false, and answers
// "OnSwitch" by starting another clip while the first is still sending its events.
struct Listener : Component {
  bool OnMessage(std::string_view message, const std::string& /*text*/) override {
    if (message == "Ignored") return false;
    heard.emplace_back(message);
    if (message == "OnSwitch") GetComponent<Animation>()->Play("still");
    return true;
  }

  std::vector<std::string> heard;
};

// "slide" moves Bar from 0 to 1 along x in a second; "still" holds it at 0; "spin" turns it a quarter; "loop" loops.
constexpr std::string_view kFigure = R"({
  "name": "figure",
  "components": {
    "Listener": {},
    "Gauge": {},
    "Animation": {
      "clips": {
        "slide": {
          "events": [{"time": 0, "name": "OnStart"}, {"time": 0.5, "name": "OnHalf"}, {"time": 1, "name": "OnEnd"}],
          "tracks": [{"object": "Bar", "field": "position", "keys": [[0, [0, 0, 0]], [1, [1, 0, 0]]]}]
        },
        "still": {"length": 1, "tracks": [{"object": "Bar", "field": "position", "keys": [[0, [0, 0, 0]]]}]},
        "spin": {"tracks": [{"object": "Bar", "field": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]}]},
        "switch": {"length": 1, "events": [{"time": 0.1, "name": "OnSwitch"}, {"time": 0.11, "name": "OnLate"}]},
        "loop": {"loop": true, "length": 0.5, "events": [{"time": 0.25, "name": "OnBeat"}]},
        "fade": {"tracks": [
          {"field": "Gauge.alpha", "keys": [[0, 1], [1, 0]]},
          {"field": "Gauge.tint", "keys": [[0, "#ffffff"], [1, "#ff000080"]]}
        ]},
        "blink": {"morphs": {"blink": {"times": [0, 1], "values": [0, 1]}}},
        "mute": {"length": 1, "events": [{"time": 0.5, "name": "Ignored"}]},
        "lost": {"tracks": [{"object": "Nowhere", "field": "scale", "keys": [[0, 1]]}]}
      }
    }
  },
  "children": [{"name": "Bar"}]
})";

class Clips : public WorldTest {
 protected:
  Clips() {
    // Both components must be registered before the build, because the figure's JSON names them.
    Shared<ComponentRegistry>().Add<Gauge>();
    Shared<ComponentRegistry>().Add<Listener>();
    figure = Build(kFigure);
    animation = figure->GetComponent<Animation>();
    bar = figure->Trans().Find("Bar");
  }

  float BarX() const { return bar->LocalPosition().x; }
  // Hands over the messages and leaves the list empty, so each call returns just those heard since
  // the one before.
  std::vector<std::string> Heard() { return std::exchange(figure->GetComponent<Listener>()->heard, {}); }

  Ref<SceneObject> figure;
  Ref<Animation> animation;
  Ref<Transform> bar;
};

TEST_F(Clips, PlayTheirKeysAndEndOnTheLastPose) {
  ASSERT_TRUE(animation->Play("slide"));
  EXPECT_TRUE(animation->IsPlaying("slide"));
  RunSeconds(0.5f);
  EXPECT_NEAR(BarX(), 0.5f, 0.001f);
  EXPECT_NEAR(animation->NormalizedTime("slide"), 0.5f, 0.001f);
  RunSeconds(0.5f);
  // The end is compared exactly: the last key's value has to be written, not one a fraction of a
  // frame short of it. The normalized time falls back to 0 once the clip has ended.
  EXPECT_EQ(BarX(), 1);
  EXPECT_FALSE(animation->IsPlaying());
  EXPECT_EQ(animation->NormalizedTime("slide"), 0);

  // Having ended, it writes nothing more.
  bar->SetLocalPosition({5, 0, 0});
  RunFrames(3);
  EXPECT_EQ(BarX(), 5);
}

TEST_F(Clips, HaveALengthASpeedAndAStart) {
  // "slide" states no length and ends with its last key at 1, while "still" has a single key at 0
  // and takes its length from the JSON. An unknown clip has length 0.
  EXPECT_EQ(animation->ClipLength("slide"), 1);
  EXPECT_EQ(animation->ClipLength("still"), 1);
  EXPECT_EQ(animation->ClipLength("missing"), 0);

  animation->Play("slide", 0.25f);
  // The pose of the starting point is applied by Play itself, before a frame has run.
  EXPECT_NEAR(BarX(), 0.25f, 0.001f);
  animation->SetSpeed(0);
  RunSeconds(0.5f);
  EXPECT_NEAR(animation->NormalizedTime("slide"), 0.25f, 0.001f);
  animation->SetSpeed(2);
  RunSeconds(0.25f);
  // A quarter second at double speed adds 0.5 to the 0.25 at which the clip stood still.
  EXPECT_NEAR(animation->NormalizedTime("slide"), 0.75f, 0.001f);
  EXPECT_EQ(animation->NormalizedTime("still"), 0);

  // A new clip plays at the normal speed.
  animation->Play("still");
  RunSeconds(0.5f);
  EXPECT_NEAR(animation->NormalizedTime("still"), 0.5f, 0.001f);
}

TEST_F(Clips, ReplaceTheOneBeforeEasingOutOfItsLastPose) {
  animation->Play("slide");
  RunSeconds(1);
  animation->Play("slide");
  RunSeconds(0.5f);
  ASSERT_NEAR(BarX(), 0.5f, 0.001f);

  // Bar stands at 0.5 when "still", which wants 0, takes over. The change begins at the old pose,
  // is part of the way after four frames and has fully ended by the ninth, where the value must be
  // exactly 0.
  animation->Play("still");
  EXPECT_NEAR(BarX(), 0.5f, 0.001f);
  RunFrames(4);
  EXPECT_GT(BarX(), 0.1f);
  EXPECT_LT(BarX(), 0.4f);
  RunFrames(5);
  EXPECT_EQ(BarX(), 0);
}

TEST_F(Clips, EaseOutOfATurnToo) {
  animation->Play("spin");
  RunSeconds(1);
  ASSERT_NEAR(bar->LocalEuler().y, 90, 0.01f);
  animation->Play("spin");
  EXPECT_NEAR(bar->LocalEuler().y, 90, 0.01f);
  RunSeconds(0.15f);
  // By now the old pose has no more say, and the turn is where its own clip puts it: 0.15 * 90 =
  // 13.5 degrees.
  EXPECT_NEAR(bar->LocalEuler().y, 0.15f * 90, 0.5f);
}

TEST_F(Clips, SendTheirEventsOnceEachAndInOrder) {
  animation->Play("slide");
  RunSeconds(0.25f);
  // An event at time 0 is sent too, though no time has passed before it.
  EXPECT_THAT(Heard(), ElementsAre("OnStart"));
  RunSeconds(1);
  EXPECT_THAT(Heard(), ElementsAre("OnHalf", "OnEnd"));

  animation->Play("loop");
  RunSeconds(1.1f);
  // With a length of 0.5 and a beat at 0.25, the beats fall at 0.25 and 0.75; the next would come
  // at 1.25, after the 1.1 seconds run here.
  EXPECT_THAT(Heard(), ElementsAre("OnBeat", "OnBeat"));
  EXPECT_TRUE(animation->IsPlaying("loop"));
}

TEST_F(Clips, LetAnEventPlayAnotherClip) {
  animation->Play("switch");
  RunSeconds(0.2f);
  // "OnLate" is due 0.01 seconds after "OnSwitch", so both may fall within one frame. It must
  // still not be sent, as its clip has been replaced by then.
  EXPECT_THAT(Heard(), ElementsAre("OnSwitch"));
  EXPECT_TRUE(animation->IsPlaying("still"));
}

TEST_F(Clips, ReportAnEventThatNothingTakes) {
  animation->Play("mute");
  RunSeconds(1);
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Ignored")));
}

TEST_F(Clips, DriveTheFieldsOfComponents) {
  animation->Play("fade");
  RunSeconds(0.5f);
  const auto gauge = figure->GetComponent<Gauge>();
  EXPECT_NEAR(gauge->alpha, 0.5f, 0.01f);
  EXPECT_NEAR(gauge->tint.g, 0.5f, 0.01f);
  // The last key's alpha is 0x80, 128 / 255 or about 0.5, so halfway from 1 the alpha is about
  // 0.75.
  EXPECT_NEAR(gauge->tint.a, 0.75f, 0.01f);
}

TEST_F(Clips, DriveAMorphChannelByNameOnEveryMeshBelow) {
  auto face = std::make_shared<Mesh>();
  face->positions.resize(1);
  // "blink" has index 1 on the face and 0 on the lash, and the two sit at different depths below
  // the figure. The clip must look the name up for each mesh, and leave "smile" at the weight set
  // by hand.
  face->morphs = {{.name = "smile"}, {.name = "blink"}};
  auto lash = std::make_shared<Mesh>(*face);
  lash->morphs = {{.name = "blink"}};
  const auto onFace = SceneObject::Create("face", bar)->AddComponent<MorphChannels>(face);
  const auto onLash = SceneObject::Create("lash", figure->Trans())->AddComponent<MorphChannels>(lash);
  onFace->SetWeight(0, 0.3f);

  animation->Play("blink");
  RunSeconds(0.5f);
  EXPECT_NEAR(onFace->Weight(1), 0.5f, 0.01f);
  EXPECT_NEAR(onLash->Weight(0), 0.5f, 0.01f);
  EXPECT_EQ(onFace->Weight(0), 0.3f);

  // Another clip leaves the channel to others.
  animation->Play("slide");
  onLash->SetWeight(0, 0.9f);
  RunFrames();
  EXPECT_EQ(onLash->Weight(0), 0.9f);
}

TEST_F(Clips, StopWithTheirObject) {
  animation->Play("slide");
  RunSeconds(0.25f);
  figure->SetActive(false);
  figure->SetActive(true);
  // Switching the object on again does not resume the clip.
  EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(Clips, ThatAreMissingChangeNothing) {
  animation->Play("slide");
  EXPECT_FALSE(animation->Play("missing"));
  EXPECT_TRUE(animation->IsPlaying("slide"));
}

TEST_F(Clips, ReportATrackWithoutItsObject) {
  animation->Play("lost");
  // The fault is there as soon as Play returns, with no frame run.
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Nowhere")));
}

}  // namespace
}  // namespace glimmora
