/*
 * Reads clips from their descriptions and samples their tracks. Parse reads the transform and
 * field tracks, then Complete adds looping, events and morph tracks and stretches the length over
 * all of them, so other tracks must be in place before Complete runs. Both kinds of track pass
 * through CheckKeys, which checks what Track::At relies on: at least one key, a value for each
 * time, and times that never fall.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/assets/Field.h"

namespace glimmora {
namespace {

// Text is read as a color. A list fills the value from x on and leaves the rest at 0, 0, 0, 1: [5,
// 6] gives 5, 6, 0, 1.
Vec4 ReadKeyValue(const Field& field) {
  if (field.IsText()) return field.As<Color>().AsVec4();
  if (field.IsNumber()) return field.As<Vec4>();
  const auto numbers = field.As<std::vector<float>>();
  // The copy below writes straight into the four floats of the value, so a longer list would run
  // past them.
  if (numbers.size() > 4) field.Fail("has more than 4 numbers");
  Vec4 value(0, 0, 0, 1);
  std::ranges::copy(numbers, &value.x);
  return value;
}

// The first dot splits the name: "Light.color.r" drives the field "color.r" of "Light". "position"
// sets nothing, because it is the kind that a track starts with.
void ReadTarget(const Field& field, Track& track) {
  const auto name = field.As<std::string>();
  const size_t dot = name.find('.');
  if (dot != std::string::npos) {
    track.kind = Track::Kind::Field;
    track.component = name.substr(0, dot);
    track.name = name.substr(dot + 1);
  } else if (name == "rotation") {
    track.kind = Track::Kind::Euler;
  } else if (name == "scale") {
    track.kind = Track::Kind::Scale;
  } else if (name != "position") {
    field.Fail("is not position, rotation, scale or Component.field");
  }
}

void CheckKeys(const Track& track, const Field& field) {
  if (track.times.empty() || track.times.size() != track.values.size()) field.Fail("needs a value for each time");
  // Equal times pass. They make the value jump, and At answers with the later key at that very
  // time.
  if (!std::ranges::is_sorted(track.times)) field.Fail("goes back in time");
}

Track ReadTrack(const Field& field) {
  field.AllowOnly({"object", "field", "ease", "keys"});
  Track track{.path = field.Get<std::string>("object", "")};
  ReadTarget(field["field"], track);
  for (const Field& key : field["keys"].Items()) {
    const auto items = key.Items();
    if (items.size() < 2) key.Fail("needs a time and a value");
    track.times.push_back(items[0].As<float>());
    track.values.push_back(ReadKeyValue(items[1]));
    // The key's own ease comes before that of the track. One is added for every key, because At
    // looks them up by the key's index.
    track.eases.push_back(items.size() > 2 ? items[2].As<Ease>() : field.Get("ease", Ease::Linear));
  }
  CheckKeys(track, field);
  return track;
}

// The eases stay empty, which At takes as linear.
Track ReadMorphTrack(const std::string& channel, const Field& field) {
  Track track{.kind = Track::Kind::Morph, .name = channel};
  Read(field["times"], track.times);
  Read(field["values"], track.values);
  CheckKeys(track, field);
  return track;
}

}  // namespace

Vec4 Track::At(float time) const {
  // The first key after the time, so a time on a key belongs to the stretch that begins there. The
  // two keys around it therefore differ in time, and the division below is never by zero.
  const size_t next = std::ranges::upper_bound(times, time) - times.begin();
  if (next == 0) return values.front();
  if (next == times.size()) return values.back();
  // With keys at 0 and 2 seconds, a time of 0.5 gives a share of 0.25. The ease is that of the key
  // ahead.
  float share = (time - times[next - 1]) / (times[next] - times[next - 1]);
  if (!eases.empty()) share = Eased(eases[next], share);
  const Vec4& from = values[next - 1];
  // A quaternion and its negative are the same rotation; the nearer one is the short way round.
  const bool flip = kind == Kind::Rotation && glm::dot(from, values[next]) < 0;
  return glm::mix(from, flip ? -values[next] : values[next], share);
}

std::shared_ptr<Clip> Clip::Load(AssetSource& source, const std::string& name) {
  const auto document = Document::Open(source, name + ".clip.json");
  return document ? Parse(document->Root()) : nullptr;
}

std::shared_ptr<Clip> Clip::Parse(const Field& description) {
  description.AllowOnly({"length", "loop", "events", "morphs", "tracks"});
  auto clip = std::make_shared<Clip>();
  clip->length = description.Get("length", 0.f);
  if (const auto tracks = description.Find("tracks")) {
    for (const Field& track : tracks->Items()) clip->tracks.push_back(ReadTrack(track));
  }
  clip->Complete(description);
  return clip;
}

void Clip::Complete(const Field& description) {
  loop = description.Get("loop", false);
  if (const auto list = description.Find("events")) {
    for (const Field& event : list->Items())
      events.push_back({event["time"].As<float>(), event["name"].As<std::string>()});
  }
  if (const auto morphs = description.Find("morphs")) {
    for (const auto& [channel, keys] : morphs->Members()) tracks.push_back(ReadMorphTrack(channel, keys));
  }
  // A written length can be longer than the keys, which holds the last pose, but not shorter: 1
  // becomes 1.5 with a key at 1.5.
  for (const Track& track : tracks) length = std::max(length, track.times.back());
  for (const ClipEvent& event : events) length = std::max(length, event.time);
}

}  // namespace glimmora
