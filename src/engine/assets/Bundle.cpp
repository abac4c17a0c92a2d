/*
 * Reads the manifest while the bundle is constructed: the name is required, the main file
 * optional.
 */
#include "engine/assets/Bundle.h"

#include <algorithm>

#include "engine/assets/Field.h"
#include "engine/assets/Resources.h"

namespace glimmora {

Bundle::Bundle(const std::string& url, Bytes bytes) : ZipSource(url, std::move(bytes), Resources().shared_from_this()) {
  const auto text = ZipSource::ReadFile("bundle.json");
  if (!text) throw ContentError(url + ": has no bundle.json");
  const Document manifest(url + ": bundle.json", TextOf(*text));
  mName = manifest.Root()["name"].As<std::string>();
  const auto mainFile = manifest.Root().Get<std::string>("main", "");
  // A main file that the zip lacks counts as none. The name ends at the first dot, so
  // "hat.v2.json" becomes "hat".
  if (std::ranges::count(Paths(), mainFile) > 0) mMainAssetName = mainFile.substr(0, mainFile.find('.'));
}

}  // namespace glimmora
