/*
 * Ties the particle settings to their names in content and reads the small value types among them.
 * Bursts and keys are both written as pairs and share PairOf, while ReadKeys serves both kinds of
 * OverLife and makes sure of the rising times that they need.
 */
#include "engine/animation/ParticleSettings.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"

namespace glimmora {
namespace {

std::pair<Field, Field> PairOf(const Field& field) {
  const auto items = field.Items();
  if (items.size() != 2) field.Fail("is no pair");
  return {items[0], items[1]};
}

template <class T>
void ReadKeys(const Field& field, OverLife<T>& value) {
  value.keys.clear();
  for (const Field& item : field.Items()) {
    const auto [time, keyValue] = PairOf(item);
    // Equal times are refused too, because OverLife::At divides by the time between two keys.
    if (!value.keys.empty() && time.As<float>() <= value.keys.back().time) time.Fail("is not after the key before it");
    value.keys.push_back({time.As<float>(), keyValue.As<T>()});
  }
}

}  // namespace

// A range of a single number answers it without drawing a random one.
float FloatRange::Draw() const { return min == max ? min : RandomFloat(min, max); }

// The names are the ones that content uses, so changing one here cuts off the content that sets
// it.
void ParticleSettings::Describe(Fields& fields) {
  fields.Add("playOnWake", playOnWake);
  fields.Add("looping", looping);
  fields.Add("duration", duration);
  fields.Add("delay", delay);
  fields.Add("rate", rate);
  fields.Add("bursts", bursts);
  fields.Add("maxParticles", maxParticles);
  fields.Add("shape", shape);
  fields.Add("radius", radius);
  fields.Add("angle", angle);
  fields.Add("box", box);
  fields.Add("space", space);
  fields.Add("lifetime", lifetime);
  fields.Add("speed", speed);
  fields.Add("size", size);
  fields.Add("rotation", rotation);
  fields.Add("spin", spin);
  fields.Add("colors", colors);
  fields.Add("gravity", gravity);
  fields.Add("drag", drag);
  fields.Add("colorOverLife", colorOverLife);
  fields.Add("sizeOverLife", sizeOverLife);
  fields.Add("stretch", stretch);
  fields.Add("collidesWith", collidesWith);
}

void Read(const Field& field, FloatRange& value) {
  const auto bounds = field.As<Vec2>();
  // Bounds may come in either order: [3, 1] becomes 1 to 3.
  value = {std::min(bounds.x, bounds.y), std::max(bounds.x, bounds.y)};
}

void Read(const Field& field, ParticleBurst& value) {
  const auto [time, count] = PairOf(field);
  // [0.5, 20] lets 20 particles go half a second into the period.
  value = {time.As<float>(), count.As<int>()};
}

void Read(const Field& field, OverLife<float>& value) { ReadKeys(field, value); }

void Read(const Field& field, OverLife<Color>& value) { ReadKeys(field, value); }

}  // namespace glimmora
