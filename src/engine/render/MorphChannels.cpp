/*
 * Keeps one weight per morph channel, in the order of the mesh's morphs, so an index found by name
 * fits both lists.
 */
#include "engine/render/MorphChannels.h"

namespace glimmora {

MorphChannels::MorphChannels(std::shared_ptr<const Mesh> mesh) : mMesh(std::move(mesh)) {
  // Without a mesh there are no weights, so `Count()` is 0 and `IndexOf` never reaches the null
  // mesh.
  if (!mMesh) return;
  for (const MorphTarget& target : mMesh->morphs) mWeights.push_back(target.restingWeight);
}

int MorphChannels::IndexOf(std::string_view name) const {
  for (int channel = 0; channel < Count(); ++channel) {
    if (mMesh->morphs[channel].name == name) return channel;
  }
  return -1;
}

void MorphChannels::SetWeight(int channel, float weight) {
  if (Has(channel)) mWeights[channel] = weight;
}

}  // namespace glimmora
