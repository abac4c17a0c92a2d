#pragma once

#include "engine/animation/Ease.h"
#include "engine/assets/AssetSource.h"
#include "engine/core/Math.h"

namespace glimmora {

class Field;

// The keys of one thing that a clip drives.
struct Track {
  enum class Kind {
    Position,
    Rotation,  // Quaternions, as x, y, z, w.
    Euler,
    Scale,
    Field,  // `name` is a field of `component`.
    Morph,  // `name` is a channel of every mesh under the animated object.
  };

  Vec4 At(float time) const;

  Kind kind = Kind::Position;
  // From the animated object; empty for that object itself.
  std::string path;
  std::string component;
  std::string name;
  // At least one key, in rising time.
  std::vector<float> times;
  std::vector<Vec4> values;
  // How each key is approached; empty when all are linear.
  std::vector<Ease> eases;
};

// A message that the animated object gets when the clip passes that time.
struct ClipEvent {
  float time = 0;
  std::string name;
};

struct Clip final : Asset {
  // From "NAME.clip.json".
  static std::shared_ptr<Clip> Load(AssetSource& source, const std::string& name);
  static std::shared_ptr<Clip> Parse(const Field& description);

  // Takes "loop", "events" and "morphs" from a description, and makes the clip as long as its last key or event.
  void Complete(const Field& description);

  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<ClipEvent> events;
};

}  // namespace glimmora
