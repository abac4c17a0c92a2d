/*
 * Creates particles and turns them into quads. NewParticle takes the start and direction from the
 * emitter's shape and draws the rest from the ranges in the settings, all in the emitter's own
 * space. AddParticleQuad works out size and color from the particle's age and appends a quad in
 * world space that faces the viewer.
 */
#include "engine/animation/Particle.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/render/Mesh.h"

namespace glimmora {
namespace {

constexpr float kHalfTurn = 180;

Vec2 OnCircle(float radians) { return {std::cos(radians), std::sin(radians)}; }

Vec2 RandomOnCircle() { return OnCircle(RandomFloat(0, 2 * std::numbers::pi_v<float>)); }

// Evenly among the directions that lie within `degrees` of +Z.
Vec3 RandomDirection(float degrees) {
  // Equal steps along the axis cover equal areas of a sphere, so the cosine is drawn and not the
  // angle, which would crowd particles around +Z. 180 degrees covers the whole sphere.
  const float along = RandomFloat(std::cos(glm::radians(degrees)), 1);
  return {RandomOnCircle() * std::sqrt(std::max(0.f, 1 - along * along)), along};
}

// Where a particle starts and which way it leaves.
Ray RandomStart(const ParticleSettings& settings) {
  Ray start;
  switch (settings.shape) {
    case EmitterShape::Cone:
      start.direction = RandomDirection(settings.angle);
      start.origin = Vec3(RandomOnCircle(), 0);
      // The area of a disc grows with the square of its radius. Without the root, particles would
      // crowd in the middle.
      start.origin *= settings.radius * std::sqrt(RandomFloat());
      break;
    case EmitterShape::Sphere:
      start.direction = RandomDirection(kHalfTurn);
      // The cube root does the same for the volume of a ball.
      start.origin = start.direction * settings.radius * std::cbrt(RandomFloat());
      break;
    case EmitterShape::Ring:
      start.direction = Vec3(RandomOnCircle(), 0);
      start.origin = start.direction * settings.radius;
      break;
    case EmitterShape::Box:
      start.direction = RandomDirection(settings.angle);
      // Centers the box on the emitter: a side of 2 reaches from -1 to 1.
      start.origin = (Vec3{RandomFloat(), RandomFloat(), RandomFloat()} - 0.5f) * settings.box;
      break;
  }
  return start;
}

}  // namespace

Particle NewParticle(const ParticleSettings& settings) {
  const Ray start = RandomStart(settings);
  // Drawn once for both fields, because the age is measured by their ratio.
  const float lifetime = settings.lifetime.Draw();
  return {.position = start.origin,
          .velocity = start.direction * settings.speed.Draw(),
          .startLifetime = lifetime,
          .lifetime = lifetime,
          .size = settings.size.Draw(),
          .rotation = settings.rotation.Draw(),
          .spin = settings.spin.Draw(),
          .color = settings.colors.empty() ? kWhite : RandomPick(settings.colors)};
}

// A rotation of 0 shows the picture upright and 90 turns its top to the right. A streak ignores
// the rotation and points its top along the motion.
void AddParticleQuad(const Particle& particle, const ParticleSettings& settings, const Mat4& toWorld, Quat viewer,
                     Mesh& mesh) {
  // A particle of 2 seconds with 0.5 left has an age of 0.75. One that started without a lifetime
  // counts as fully aged, which avoids a division by zero.
  const float age = particle.startLifetime > 0 ? 1 - particle.lifetime / particle.startLifetime : 1;
  const float width = particle.size * settings.sizeOverLife.At(age, 1);
  const Vec4 color = particle.color.AsVec4() * settings.colorOverLife.At(age, kWhite).AsVec4();
  if (width <= 0 || color.a <= 0) return;

  // The picture's top points this way on the screen.
  Vec2 up = OnCircle(glm::radians(kHalfTurn / 2 - particle.rotation));
  // A streak trails behind the particle, and never reaches back past where it left.
  const float trail = std::clamp(particle.startLifetime - particle.lifetime, 0.f, std::max(settings.stretch, 0.f));
  // Turned into the viewer's axes and cut to two numbers, so motion toward or away from the viewer
  // does not lengthen the picture.
  const Vec2 motion = glm::conjugate(viewer) * ApplyToVector(toWorld, particle.velocity) * trail;
  const float lengthening = glm::length(motion);
  if (lengthening > 0) up = motion / lengthening;

  const size_t first = mesh.positions.size();
  const float height = width + lengthening;
  // The particle is the origin here. A width of 1 lengthened by 2 reaches from 0.5 ahead of it to
  // 2.5 behind.
  mesh.AddQuad({-width / 2, -height + width / 2, width, height}, {0, 0, 1, 1}, ToColor32(Color::From(color)));
  const Vec3 center = ApplyToPoint(toWorld, particle.position);
  const Vec3 across = viewer * Vec3(up.y, -up.x, 0);
  const Vec3 along = viewer * Vec3(up, 0);
  // Only the new corners are moved, since earlier particles in the mesh are already in the world.
  for (size_t corner = first; corner < mesh.positions.size(); ++corner) {
    Vec3& position = mesh.positions[corner];
    position = center + across * position.x + along * position.y;
  }
}

}  // namespace glimmora
