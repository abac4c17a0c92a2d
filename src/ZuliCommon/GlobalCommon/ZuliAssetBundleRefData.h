#pragma once

#include "ZuliCommon/GlobalCommon/ZuliAssetRefData.h"

namespace glimmora {

class Bundle;

// A downloaded bundle, unloaded with what was loaded from it once nothing of it is in use.
class ZuliAssetBundleRefData : public ZuliAssetRefData {
 public:
  using ZuliAssetRefData::ZuliAssetRefData;

  const std::shared_ptr<Bundle>& AssetBundle() const { return mAssetBundle; }

 protected:
  void ObtainDatasFromWWW(const WebRequest& request) override;
  void CleanUnusedDatas() override;

 private:
  std::shared_ptr<Bundle> mAssetBundle;
};

}  // namespace glimmora
