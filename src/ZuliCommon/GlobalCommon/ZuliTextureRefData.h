#pragma once

#include <optional>

#include "ZuliCommon/GlobalCommon/ZuliAssetRefData.h"
#include "ZuliCommon/GlobalCommon/ZuliRCObject.h"

namespace glimmora {

class Texture;

// A downloaded picture, counted by its users.
class ZuliTextureRefData : public ZuliAssetRefData {
 public:
  using ZuliAssetRefData::ZuliAssetRefData;

  // Null until downloaded; else one user more.
  std::shared_ptr<Texture> UseTexture();
  void UnuseTexture();

  bool HasUsingDatas() const override;

 protected:
  void ObtainDatasFromWWW(const WebRequest& request) override;
  void CleanUnusedDatas() override;

 private:
  std::optional<ZuliRCObject<std::shared_ptr<Texture>>> mRCTexture;
};

}  // namespace glimmora
