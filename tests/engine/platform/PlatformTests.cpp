/*
 * Checks how the engine meets its platform: fitting a picture into a frame, calling Java classes
 * by name, reading device settings, signing in and turning window points into screen points. The
 * Java tests first define a class in C++ and then reach it by name, so both sides of the bridge
 * run in one process. Tests that need a world use WorldTest as their fixture, while the letterbox
 * and window tests do without one.
 */
#include <gmock/gmock.h>

#include "engine/platform/Device.h"
#include "engine/platform/Java.h"
#include "engine/platform/SocialPlatform.h"
#include "engine/platform/Window.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using testing::HasSubstr;

TEST(Letterbox, KeepsThePicturesShapeInTheMiddle) {
  struct Case {
    PixelSize picture, frame;
    PixelRect place;
  };
  // In the third case the width decides: 768 * 1000 / 1366 gives 562 rows, and (1000 - 562) / 2
  // leaves 219 above and below. The last case would come to 0.75 of a row, and must still give one
  // whole pixel.
  const Case cases[] = {{{1366, 768}, {1366, 768}, {0, 0, 1366, 768}},
                        {{1366, 768}, {2732, 1536}, {0, 0, 2732, 1536}},
                        {{1366, 768}, {1000, 1000}, {0, 219, 1000, 562}},
                        {{1366, 768}, {1920, 768}, {277, 0, 1366, 768}},
                        {{800, 600}, {1, 1}, {0, 0, 1, 1}}};
  for (const Case& c : cases) {
    const PixelRect place = Letterbox(c.picture, c.frame);
    EXPECT_EQ(std::tie(place.x, place.y, place.width, place.height),
              std::tie(c.place.x, c.place.y, c.place.width, c.place.height))
        << c.frame.width << "x" << c.frame.height;
  }
}

using Bridge = WorldTest;

TEST_F(Bridge, CallsMethodsByNameAndNumberOfArguments) {
  JavaObject& plugin = DefineJavaClass("com.example.Plugin");
  plugin.Define("greet", [](const std::string& name) { return "hello " + name; });
  // The second "greet" must not replace the first, because the number of arguments tells them
  // apart.
  plugin.Define("greet", [] { return std::string("hello"); });
  // A method that takes JavaArguments receives the whole list, whatever the number and kinds of
  // its values.
  plugin.Define("count", [](const JavaArguments& all) { return static_cast<int>(all.size()); });
  // NewJavaObject looks for a method called "new", so this acts as the constructor, and what it
  // returns is the new object.
  plugin.Define("new", [](int size) {
    auto made = std::make_shared<JavaObject>("com.example.Thing");
    made->Set("size", size);
    return made;
  });
  plugin.Set("instance", nullptr);

  const JavaRef found = JavaClass("com.example.Plugin");
  EXPECT_EQ(found->Call<std::string>("greet", "Zuli"), "hello Zuli");
  EXPECT_EQ(found->Call<std::string>("greet"), "hello");
  EXPECT_EQ(found->Call<int>("count", 1, "two", 3.0), 3);
  EXPECT_EQ(NewJavaObject("com.example.Plugin", 7)->Get<int>("size"), 7);
  // A null field is present but empty, which is not a failure: it reads as an empty reference or
  // as nullopt, depending on the type asked for.
  EXPECT_FALSE(found->Get<JavaRef>("instance"));
  EXPECT_EQ(found->Get<std::optional<std::string>>("instance"), std::nullopt);
}

TEST_F(Bridge, WhatJavaLacksIsAJavaFailure) {
  JavaObject& plugin = DefineJavaClass("com.example.Plugin");
  plugin.Define("size", [] { return 3; });
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { JavaClass("com.example.Missing"); }, "no Java class com.example.Missing"},
      {[&] { plugin.Call("size", 1); }, "no method size for 1 arguments"},
      {[&] { plugin.Call<std::string>("size"); }, "not of the expected kind"},
      {[&] { plugin.Get<int>("field"); }, "no field field"},
      {[] { NotNull(nullptr); }, "null"}};
  for (const auto& [work, message] : cases) {
    try {
      work();
      // Reached only if the work returned without throwing. An exception of another type is not
      // caught here and fails the test as well.
      ADD_FAILURE() << message;
    } catch (const JavaFailure& failure) {
      EXPECT_THAT(failure.what(), HasSubstr(message));
    }
  }
  EXPECT_FALSE(CurrentActivity());
}

using Services = WorldTest;

TEST_F(Services, SettingsNameHostsAndAnUnsetHostGivesNoAddress) {
  DeviceFacts facts;
  facts.settings = {{"privacy_host", "file:///pages"}};
  InstallDevice(std::make_unique<Device>(facts));
  EXPECT_EQ(CurrentDevice().Address("privacy_host", "/privacy.html"), "file:///pages/privacy.html");
  EXPECT_EQ(CurrentDevice().Address("terms_host", "/terms.html"), "");
}

TEST_F(Services, WithoutGamesServicesNobodySignsInAndTheAnswerComesLater) {
  std::optional<bool> signedIn;
  ActiveSocialPlatform().Authenticate([&](bool succeeded) { signedIn = succeeded; });
  // This asks whether an answer has come at all, not what it was. The callback holds a reference
  // to the local, so the frames that deliver the answer must run before the test ends.
  EXPECT_FALSE(signedIn);
  RunFrames();
  // An optional that is still empty does not equal false, so this proves that the callback ran.
  EXPECT_EQ(signedIn, false);
  EXPECT_FALSE(ActiveSocialPlatform().IsAuthenticated());

  struct SignedIn : SocialPlatform {
    bool IsAuthenticated() const override { return true; }
  };
  SetSocialPlatform(std::make_shared<SignedIn>());
  EXPECT_TRUE(ActiveSocialPlatform().IsAuthenticated());
  // Passing null brings back a usable platform on which nobody is signed in.
  SetSocialPlatform(nullptr);
  EXPECT_FALSE(ActiveSocialPlatform().IsAuthenticated());
}

TEST(WindowPoints, MouseAndFingersMeetTheScreenFromTheBottomLeft) {
  const Window window("test", {320, 200}, WindowMode::Offscreen);
  EXPECT_EQ(window.ScreenSize(), (PixelSize{320, 200}));
  EXPECT_EQ(window.PointToScreen({0, 0}), Vec2(0, 200));
  // Window points count down from the top and screen points up from the bottom, so y becomes 200 -
  // 150 = 50.
  EXPECT_EQ(window.PointToScreen({160, 150}), Vec2(160, 50));
  EXPECT_EQ(window.FractionToScreen({1, 1}), Vec2(320, 0));
}

}  // namespace
}  // namespace glimmora
