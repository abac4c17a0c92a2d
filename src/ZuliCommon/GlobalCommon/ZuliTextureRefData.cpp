/*
 * Adds a user-counted texture to the base class's data, so that cleaning drops the texture only
 * once its count is 0.
 */
#include "ZuliCommon/GlobalCommon/ZuliTextureRefData.h"

#include "engine/assets/WebRequest.h"
#include "engine/render/Texture.h"

namespace glimmora {

std::shared_ptr<Texture> ZuliTextureRefData::UseTexture() {
  if (!mRCTexture) return nullptr;
  // Each successful call needs one UnuseTexture later, or the count stays above 0 and cleaning
  // keeps the texture.
  mRCTexture->Reference();
  return mRCTexture->ObjectEnerty();
}

void ZuliTextureRefData::UnuseTexture() {
  if (mRCTexture) mRCTexture->Unreference();
}

bool ZuliTextureRefData::HasUsingDatas() const {
  return (mRCTexture && mRCTexture->hasReferences()) || ZuliAssetRefData::HasUsingDatas();
}

void ZuliTextureRefData::ObtainDatasFromWWW(const WebRequest& request) {
  ZuliAssetRefData::ObtainDatasFromWWW(request);
  // A new holder starts at a count of 0; a request without a texture leaves the present one.
  if (auto texture = request.AsTexture()) mRCTexture.emplace(std::move(texture));
}

void ZuliTextureRefData::CleanUnusedDatas() {
  if (mRCTexture && !mRCTexture->hasReferences()) mRCTexture.reset();
  ZuliAssetRefData::CleanUnusedDatas();
}

}  // namespace glimmora
