#pragma once

#include <functional>

#include "engine/animation/Clip.h"
#include "engine/core/SceneObject.h"

namespace glimmora {

// Plays named clips on its object and those below it, one at a time.
// A clip that ends leaves its last pose and no longer counts as playing. Deactivating the object stops the clip.
class Animation final : public Component {
 public:
  // Takes the clip under its own name. The first one becomes the default clip.
  void AddClip(const std::shared_ptr<const Clip>& clip);
  bool HasClip(std::string_view name) const { return mClips.contains(name); }
  bool HasClips() const { return !mClips.empty(); }
  // 0 for a clip that is not there.
  float ClipLength(std::string_view name) const;

  // Replaces what played before, easing out of its last pose. Answers false, and changes nothing, without such a clip.
  bool Play(std::string_view name, float normalizedStart = 0);
  bool PlayDefault() { return Play(defaultClip); }
  void Stop() { mClip.reset(); }
  // Stops only that clip.
  void Stop(std::string_view name);

  bool IsPlaying() const { return mClip != nullptr; }
  bool IsPlaying(std::string_view name) const { return mClip && mClipName == name; }
  // How far that clip is, from 0 to 1; 0 unless it plays.
  float NormalizedTime(std::string_view name) const;
  // For the clip that plays now; the next one starts at 1 again.
  void SetSpeed(float speed) { mSpeed = speed; }

  void Describe(Fields& fields) override;

  std::string defaultClip;
  bool playOnEnable = false;

 protected:
  void OnWake() override { RunDuring(Phase::Clips, &Animation::Advance); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  // A track of the playing clip with what it drives.
  struct Binding {
    const Track* track = nullptr;
    Ref<Component> target;
    std::function<void(Vec4)> driveField;
    // From the clip's first pose to the last one shown before it. It fades away.
    Vec4 offset{0};
    Quat turnOffset = kNoRotation;
  };

  void Bind(const Track& track);
  void MeasureOffset(Binding& binding) const;
  void Advance();
  void Pose();
  void PoseMorphs(const std::map<std::string, float>& weights);
  void SendEvents(const Clip& clip, float from, float to);

  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> mClips;
  std::shared_ptr<const Clip> mClip;
  std::string mClipName;
  std::vector<Binding> mBindings;
  // The last weight shown of each channel that a clip drove.
  std::map<std::string, float> mMorphWeights;
  // Counts the clips played, so that an event can tell when it has played another.
  int mPlays = 0;
  float mTime = 0;
  float mSpeed = 1;
  float mSinceSwitch = 0;
  bool mHasShownPose = false;
};

}  // namespace glimmora
