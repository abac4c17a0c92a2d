#include "ZuliCommon/GlobalCommon/ZuliAssetBundleRefData.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/WebRequest.h"

namespace glimmora {

void ZuliAssetBundleRefData::ObtainDatasFromWWW(const WebRequest& request) {
  ZuliAssetRefData::ObtainDatasFromWWW(request);
  mAssetBundle = request.AsBundle();
}

void ZuliAssetBundleRefData::CleanUnusedDatas() {
  // The bundle goes with the last holder of it, and so do the assets that nobody else holds.
  if (!HasUsingDatas()) mAssetBundle = nullptr;
  ZuliAssetRefData::CleanUnusedDatas();
}

}  // namespace glimmora
