/*
 * Checks how many particles a system emits and when, how they move, collide and die, and how they
 * are drawn. Most tests build an emitter from JSON settings, run the world and count or measure
 * its particles. Others fill in the settings directly, as when a system must be configured before
 * it wakes. Streaks are tested on the quad function alone, without a world, and the last test
 * renders a picture to see that a particle faces a turned camera.
 */
#include <gmock/gmock.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "support/RenderTest.h"

namespace glimmora {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Particles : public WorldTest {
 protected:
  // The settings become the body of the ParticleSystem component. Doubled braces are the
  // formatter's way to write single ones into the JSON.
  Ref<ParticleSystem> Emitter(std::string_view settings) {
    return Build(fmt::format(R"({{"name": "emitter", "components": {{"ParticleSystem": {}}}}})", settings))
        ->GetComponent<ParticleSystem>();
  }
};

TEST_F(Particles, LeaveAtTheirRateAndInBurstsForOnePeriod) {
  const auto system = Emitter(R"({"looping": false, "duration": 1, "rate": 20, "bursts": [[0.5, 7]], "lifetime": 10})");
  RunSeconds(0.25f);
  // A rate of 20 gives 5 after a quarter second, then 15 plus the burst of 7 makes 22 at 0.75, and
  // the full period ends at 20 + 7 = 27. The lifetime of 10 keeps any from dying meanwhile, and
  // the tolerance of one allows for the frame in which a particle leaves.
  EXPECT_NEAR(system->Particles().size(), 5, 1);
  RunSeconds(0.5f);
  EXPECT_NEAR(system->Particles().size(), 22, 1);
  RunSeconds(1);
  EXPECT_NEAR(system->Particles().size(), 27, 1);
  // Emission is over once the period ends, yet the system counts as alive while particles remain.
  EXPECT_FALSE(system->IsEmitting());
  EXPECT_TRUE(system->IsAlive());
}

TEST_F(Particles, WaitForTheirDelayAndKeepToTheirMost) {
  const auto system = Emitter(R"({"delay": 0.5, "rate": 100, "maxParticles": 30, "lifetime": 10})");
  RunSeconds(0.45f);
  EXPECT_THAT(system->Particles(), IsEmpty());
  RunSeconds(1);
  // After the delay, 0.95 seconds at a rate of 100 would give about 95, so it is the limit that
  // holds the count at 30.
  EXPECT_EQ(system->Particles().size(), 30);
}

TEST_F(Particles, DieAtTheEndOfTheirLifeAndStayWhenStopped) {
  const auto system = Emitter(R"({"rate": 10, "lifetime": 0.5})");
  RunSeconds(2);
  // Births and deaths balance at rate times lifetime, 10 * 0.5 = 5.
  EXPECT_NEAR(system->Particles().size(), 5, 1);
  system->Stop();
  // Stop ends the emission but leaves the particles to live out their 0.5 seconds.
  EXPECT_FALSE(system->Particles().empty());
  RunSeconds(0.55f);
  EXPECT_FALSE(system->IsAlive());
  system->Play();
  RunSeconds(0.5f);
  EXPECT_TRUE(system->IsAlive());
}

// Those in the world stay where they are when their system moves, the others move with it.
TEST_F(Particles, MoveAndFallInTheWorldOrWithTheirSystem) {
  const auto local = Emitter(R"({"bursts": [[0, 1]], "speed": 1, "lifetime": 10, "gravity": [0, -2, 0]})");
  const auto world = Emitter(R"({"bursts": [[0, 1]], "speed": 1, "lifetime": 10, "space": "World"})");
  RunSeconds(1);
  // After one second, speed 1 has carried it 1 along z and gravity has pulled it down by 2 * 1 * 1
  // / 2 = 1.
  EXPECT_TRUE(IsNear(local->Particles().at(0).position, {0, -1, 1}, 0.05f));
  for (const auto& system : {local, world}) system->Trans().SetPosition({5, 0, 0});
  RunFrames();
  EXPECT_NEAR(world->Particles().at(0).position.x, 0, 0.001f);
  // Positions of a local system are told in its own space, so x stays 0 although the system has
  // moved by 5.
  EXPECT_NEAR(local->Particles().at(0).position.x, 0, 0.001f);
}

TEST_F(Particles, ReachTheSystemsBelowThemWhenAsked) {
  const auto parent = Emitter(R"({"playOnWake": false, "bursts": [[0, 3]], "lifetime": 10})");
  const auto below = SceneObject::Create("child", parent->Trans());
  // The object stays inactive while its system is set up, so that the system wakes with these
  // settings and not with the defaults.
  below->SetActive(false);
  const auto child = below->AddComponent<ParticleSystem>();
  child->settings.playOnWake = false;
  child->settings.bursts = {{0, 2}};
  child->settings.lifetime = {10, 10};
  below->SetActive(true);
  parent->Play(Reach::Self);
  RunFrames();
  EXPECT_FALSE(child->IsAlive());
  parent->Play();
  RunFrames();
  EXPECT_THAT(child->Particles(), SizeIs(2));
  parent->Stop(Reach::Self);
  parent->Clear(Reach::Self);
  // Without an argument, Play and IsAlive take in the systems below. The parent itself is empty
  // here, but the child's two particles still make the answer true.
  EXPECT_TRUE(parent->IsAlive());
  EXPECT_FALSE(parent->IsAlive(Reach::Self));
  parent->Object().SetActive(false);
  // Switching off the parent's object also empties the child's system.
  EXPECT_THAT(child->Particles(), IsEmpty());
}

TEST_F(Particles, EndOnCollidersAndReportWhereOncePerObjectAndFrame) {
  const auto system =
      Emitter(R"({"bursts": [[0, 6]], "speed": 20, "lifetime": 10, "radius": 0.2, "collidesWith": [9]})");
  const auto wall = SceneObject::Create("wall")->AddComponent<BoxCollider>();
  wall->Trans().SetPosition({0, 0, 3});
  wall->Object().SetLayer(9);
  const auto glass = SceneObject::Create("glass")->AddComponent<BoxCollider>();
  glass->Trans().SetPosition({0, 0, 1.5f});
  glass->size = {1, 1, 0.1f};
  // The pane stands in the particles' way on the right layer, but as a trigger it must let them
  // through.
  glass->isTrigger = true;
  glass->Object().SetLayer(9);
  // This one is solid and in the way as well, but its layer is not among those collided with.
  const auto elsewhere = SceneObject::Create("elsewhere")->AddComponent<BoxCollider>();
  elsewhere->Trans().SetPosition({0, 0, 2});
  elsewhere->size = {1, 1, 0.1f};

  std::vector<std::pair<std::string, std::vector<Vec3>>> reports;
  system->onCollision.Add(system.Get(), [&](const Ref<SceneObject>& object, const std::vector<Vec3>& points) {
    reports.emplace_back(object->Name(), points);
  });
  RunSeconds(0.5f);
  // Six particles reach the wall together and make a single report with six points. The wall's
  // near face lies at 3 - 0.5 = 2.5, which is where the points must be.
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_EQ(reports[0].first, "wall");
  EXPECT_THAT(reports[0].second, SizeIs(6));
  for (const Vec3& point : reports[0].second) EXPECT_NEAR(point.z, 2.5f, 0.0001f);
  EXPECT_THAT(system->Particles(), IsEmpty());
}

// Those that leave within one frame left at even times in it, and have flown since.
TEST_F(Particles, LeaveAsEvenlyAtALowFrameRateAsAtAHighOne) {
  // At 1 / 8 second a frame, six particles leave in each frame. If they all left at its start or
  // end they would lie in clumps, instead of 1 / 48 apart at speed 1.
  for (const float frameSeconds : {1.f / 60, 1.f / 8}) {
    const auto system = Emitter(R"({"rate": 48, "speed": 1, "lifetime": 10})");
    for (float time = 0; time < 1; time += frameSeconds) World::Current().RunFrame(frameSeconds);
    std::vector<float> way;
    for (const Particle& particle : system->Particles()) way.push_back(particle.position.z);
    // The gaps are taken between neighbours along the way, so the order in which the system stores
    // its particles must not matter.
    std::ranges::sort(way);
    ASSERT_THAT(way, SizeIs(testing::Ge(40)));
    for (size_t next = 1; next < way.size(); ++next) {
      EXPECT_NEAR(way[next] - way[next - 1], 1.f / 48, 0.005f) << "at 1 / " << 1 / frameSeconds << " s";
    }
    DestroyNow(Ref<SceneObject>(&system->Object()));
  }
}

// A streak trails behind its particle, by the way that it goes in `stretch` seconds, and not past where it left.
TEST(ParticleStreak, TrailsBehindAndNeverPastWhereItLeft) {
  ParticleSettings settings;
  settings.stretch = 1.5f;
  // It is 1 - 0.9 = 0.1 seconds old and has flown 0.1 at speed 1, so it left at x = 0. A stretch
  // of 1.5 seconds would reach far behind that; the streak has to stop at 0, with half the size,
  // 0.01, added at both ends.
  Particle particle{
      .position = {0.1f, 0, 2}, .velocity = {1, 0, 0}, .startLifetime = 1, .lifetime = 0.9f, .size = 0.02f};
  Mesh mesh;
  AddParticleQuad(particle, settings, Mat4(1), Quat(1, 0, 0, 0), mesh);
  ASSERT_THAT(mesh.positions, SizeIs(4));
  float least = 1;
  float most = -1;
  for (const Vec3& corner : mesh.positions) {
    least = std::min(least, corner.x);
    most = std::max(most, corner.x);
  }
  EXPECT_NEAR(most, 0.11f, 0.0001f);
  EXPECT_NEAR(least, -0.01f, 0.0001f);

  // Now it is 0.5 seconds old, more than the stretch of 0.05 seconds, so the stretch decides the
  // length.
  particle.lifetime = 0.5f;
  settings.stretch = 0.05f;
  mesh.Clear();
  AddParticleQuad(particle, settings, Mat4(1), Quat(1, 0, 0, 0), mesh);
  EXPECT_NEAR(std::ranges::min(mesh.positions, {}, &Vec3::x).x, 0.1f - 0.05f - 0.01f, 0.0001f);
}

TEST_F(Particles, TakeTheParticlesThatTheyAreHanded) {
  const auto system = Emitter(R"({"playOnWake": false})");
  Particle alive;
  Particle dead;
  dead.lifetime = 0;
  system->SetParticles({alive, dead, alive});
  // The one with no lifetime left is dropped, and the rest make a system alive that never played.
  EXPECT_THAT(system->Particles(), SizeIs(2));
  EXPECT_TRUE(system->IsAlive());
}

using ParticleLook = RenderTest;

TEST_F(ParticleLook, ShowsSoftDotsFacingTheCamera) {
  const auto camera = Spawn<Camera>("camera");
  // The camera looks along x, so a quad that kept a fixed facing along z would be seen edge on and
  // leave the picture black.
  camera->Trans().SetEuler({0, 90, 0});
  const auto system = Spawn<ParticleSystem>();
  system->settings.bursts = {{0, 1}};
  system->settings.colors = {{1, 0.5f, 0, 1}};
  system->Trans().SetPosition({3, 0, 0});
  const Image picture = Shot();
  Keep(picture, "particle");
  EXPECT_TRUE(Shows(picture, 100, 50, {1, 0.5f, 0}, 0.05f));
  EXPECT_TRUE(Shows(picture, 100, 10, kBlack));
}

}  // namespace
}  // namespace glimmora
