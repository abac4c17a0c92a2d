/*
 * Plays one clip at a time by writing its tracks onto transforms, component fields and morph
 * channels. Play binds each track to its target and poses at once; Advance then moves the clock,
 * poses again and sends the events that were passed. When a pose has been shown before, Bind
 * measures how far it is from the new clip's start, and Pose fades that difference out. Bindings
 * point into the tracks of the playing clip, so Pose must run only while mClip or a local copy
 * holds that clip.
 */
#include "engine/animation/Animation.h"

#include <limits>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Fields.h"
#include "engine/render/MorphChannels.h"

namespace glimmora {
namespace {

constexpr float kEaseOutSeconds = 0.15f;
// Frame times add up with rounding, which must not cost a clip one more frame.
constexpr float kEndTolerance = 0.0001f;

// The keys hold x, y, z, w but the constructor takes w first. Blending two quaternions shortens
// them, hence the normalizing.
Quat RotationOf(const Track& track, Vec4 value) {
  return track.kind == Track::Kind::Euler ? FromEuler(value) : glm::normalize(Quat(value.w, value.x, value.y, value.z));
}

std::string WhatDriven(const Track& track) {
  switch (track.kind) {
    case Track::Kind::Position:
      return "position";
    case Track::Kind::Scale:
      return "scale";
    case Track::Kind::Field:
      return track.component + "." + track.name;
    case Track::Kind::Morph:
      return "morph channel " + track.name;
    default:
      return "rotation";
  }
}

}  // namespace

// A clip of the same name is replaced. One that is playing goes on, because mClip shares its
// ownership.
void Animation::AddClip(const std::shared_ptr<const Clip>& clip) {
  mClips[clip->Name()] = clip;
  if (defaultClip.empty()) defaultClip = clip->Name();
}

float Animation::ClipLength(std::string_view name) const {
  const auto clip = mClips.find(name);
  return clip == mClips.end() ? 0 : clip->second->length;
}

// The clip and its time must be set before the tracks are bound, since MeasureOffset samples at
// mTime. A start of 0.5 in a clip of 2 seconds begins at second 1, and events before that are not
// sent.
bool Animation::Play(std::string_view name, float normalizedStart) {
  const auto found = mClips.find(name);
  if (found == mClips.end()) return false;
  ++mPlays;
  mClipName = found->first;
  mClip = found->second;
  mTime = Clamp01(normalizedStart) * mClip->length;
  mSpeed = 1;
  mSinceSwitch = 0;
  mBindings.clear();
  for (const Track& track : mClip->tracks) Bind(track);
  Pose();
  return true;
}

void Animation::Stop(std::string_view name) {
  if (IsPlaying(name)) Stop();
}

float Animation::NormalizedTime(std::string_view name) const {
  return IsPlaying(name) && mClip->length > 0 ? mTime / mClip->length : 0;
}

void Animation::Describe(Fields& fields) {
  fields.AddReader("clips", [this](const Field& clips) {
    for (const auto& [name, clip] : clips.Members()) {
      // The clip goes under the key that content gives it, whether the value is text that refers
      // to a clip or a description written in place.
      mClips[name] = clip.IsText() ? clip.As<std::shared_ptr<Clip>>() : Clip::Parse(clip);
      if (defaultClip.empty()) defaultClip = name;
    }
  });
  fields.Add("defaultClip", defaultClip);
  fields.Add("playOnEnable", playOnEnable);
}

void Animation::OnEnable() {
  if (playOnEnable && !IsPlaying()) PlayDefault();
}

void Animation::OnDisable() {
  Stop();
  // The next clip after this starts in its own pose instead of easing out of an old one.
  mHasShownPose = false;
}

// A track that finds no target is logged and left out, while the rest of the clip still plays. For
// a field track the target changes from the transform to the component that has the field.
void Animation::Bind(const Track& track) {
  Binding binding{&track, track.path.empty() ? Ref(&Trans()) : Trans().Find(track.path)};
  if (binding.target && track.kind == Track::Kind::Field) {
    binding.target = Shared<ComponentRegistry>().FindOn(binding.target->Object(), track.component);
    if (binding.target) binding.driveField = Fields(*binding.target).DriverOf(track.name);
    if (!binding.driveField) binding.target = nullptr;
  }
  if (!binding.target) {
    LogFault("The clip \"{}\" of {} cannot drive the {} of \"{}\".", mClipName, Name(), WhatDriven(track), track.path);
    return;
  }
  // Only Advance sets this flag, so a clip that is replaced before its first Advance leaves
  // nothing to ease out of.
  if (mHasShownPose) MeasureOffset(binding);
  mBindings.push_back(std::move(binding));
}

// With the object at x = 3 and a clip that starts at x = 1, the offset is 2. Pose adds all of it
// at first, so nothing jumps, and none of it in the end. Field tracks get no offset and switch at
// once.
void Animation::MeasureOffset(Binding& binding) const {
  const Track& track = *binding.track;
  const Transform& target = binding.target->Trans();
  const Vec4 first = track.At(mTime);
  if (track.kind == Track::Kind::Position) {
    binding.offset = Vec4(target.LocalPosition(), 0) - first;
  } else if (track.kind == Track::Kind::Scale) {
    binding.offset = Vec4(target.LocalScale(), 0) - first;
  } else if (track.kind == Track::Kind::Morph) {
    const auto shown = mMorphWeights.find(track.name);
    if (shown != mMorphWeights.end()) binding.offset = shown->second - first;
  } else if (track.kind != Track::Kind::Field) {
    // The turn that leads from the clip's first rotation to the one shown now. Pose applies it on
    // the left, so the order matters.
    binding.turnOffset = target.LocalRotation() * glm::conjugate(RotationOf(track, first));
  }
}

void Animation::Advance() {
  if (!mClip) return;
  // An event may play another clip.
  const auto clip = mClip;
  const float from = mTime;
  const float to = from + FrameTime() * mSpeed;
  // A clip without length is at its end right away. If it loops, it cannot wrap and keeps playing
  // at time 0.
  const bool atEnd = to >= clip->length - kEndTolerance;
  const bool wraps = atEnd && clip->loop && clip->length > 0;
  // The tolerance can let a clip end a little early. Raising the time to the length first makes
  // 0.99995 of 1 second wrap to 0 rather than stay near the end; 1.25 wraps to 0.25.
  const float time = wraps ? std::fmod(std::max(to, clip->length), clip->length) : atEnd ? clip->length : to;
  mTime = time;
  // The last pose stays, so a clip shorter than the easing must drop what is left of its offset
  // here.
  mSinceSwitch = atEnd && !wraps ? kEaseOutSeconds : mSinceSwitch + FrameTime();
  mHasShownPose = true;
  Pose();
  // Stopping comes before the events, or it would stop a clip that one of them plays.
  if (atEnd && !clip->loop) Stop();
  // The range excludes its end, so infinity is what lets an event at exactly the clip's length
  // through. From 0.9 to 1.2 in a loop of 1 second, this sends those from 0.9 on, and the next
  // call those before 0.2.
  SendEvents(*clip, from, atEnd ? std::numeric_limits<float>::infinity() : to);
  if (wraps) SendEvents(*clip, 0, time);
}

void Animation::Pose() {
  // 1 right after the switch, 0.5 after 0.075 seconds, and 0 from 0.15 seconds on.
  const float lingering = 1 - glm::smoothstep(0.f, kEaseOutSeconds, mSinceSwitch);
  std::map<std::string, float> morphs;
  for (const Binding& binding : mBindings) {
    // Bind keeps no binding without a target, so an empty one has lost it since.
    if (!binding.target) continue;
    const Track& track = *binding.track;
    const Vec4 value = track.At(mTime) + binding.offset * lingering;
    Transform& target = binding.target->Trans();
    if (track.kind == Track::Kind::Position) {
      target.SetLocalPosition(value);
    } else if (track.kind == Track::Kind::Scale) {
      target.SetLocalScale(value);
    } else if (track.kind == Track::Kind::Field) {
      binding.driveField(value);
    } else if (track.kind == Track::Kind::Morph) {
      // The member outlives the clip, for MeasureOffset to start the next one from; the local map
      // holds just what this clip drives.
      morphs[track.name] = mMorphWeights[track.name] = Clamp01(value.x);
    } else {
      const Quat rotation = RotationOf(track, value);
      target.SetLocalRotation(lingering > 0 ? Slerp(kNoRotation, binding.turnOffset, lingering) * rotation : rotation);
    }
  }
  if (!morphs.empty()) PoseMorphs(morphs);
}

// The meshes are looked up each time, because they come and go while a clip plays.
void Animation::PoseMorphs(const std::map<std::string, float>& weights) {
  for (const auto& mesh : GetComponentsInChildren<MorphChannels>(Among::All)) {
    for (const auto& [name, weight] : weights) {
      if (const int channel = mesh->IndexOf(name); channel >= 0) mesh->SetWeight(channel, weight);
    }
  }
}

void Animation::SendEvents(const Clip& clip, float from, float to) {
  const int play = mPlays;
  for (const ClipEvent& event : clip.events) {
    // An event that played another clip ends those of this one.
    if (mPlays != play) return;
    // The start counts and the end does not, so an event on the border of two frames is sent once.
    // IsAlive is asked after Send, which may have destroyed this component.
    if (event.time >= from && event.time < to && !Object().Send(event.name) && IsAlive()) {
      LogFault("Nothing on {} takes the clip event {}.", Name(), event.name);
    }
  }
}

}  // namespace glimmora
