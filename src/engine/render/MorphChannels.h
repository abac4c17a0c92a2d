#pragma once

#include "engine/core/SceneObject.h"
#include "engine/render/Mesh.h"

namespace glimmora {

// The weights of the morph channels of the mesh on its object. A model adds it to every mesh that has channels.
class MorphChannels final : public Component {
 public:
  // Every channel starts at its resting weight.
  explicit MorphChannels(std::shared_ptr<const Mesh> mesh = nullptr);

  int Count() const { return static_cast<int>(mWeights.size()); }
  // -1 when there is no such channel.
  int IndexOf(std::string_view name) const;

  // From 0 to 1. A channel that does not exist reads as 0 and ignores what is set.
  float Weight(int channel) const { return Has(channel) ? mWeights[channel] : 0; }
  void SetWeight(int channel, float weight);
  float Percent(int channel) const { return Weight(channel) * kFullPercent; }
  void SetPercent(int channel, float percent) { SetWeight(channel, percent / kFullPercent); }
  const std::vector<float>& Weights() const { return mWeights; }

 private:
  static constexpr float kFullPercent = 100;

  bool Has(int channel) const { return channel >= 0 && channel < Count(); }

  std::shared_ptr<const Mesh> mMesh;
  std::vector<float> mWeights;
};

}  // namespace glimmora
