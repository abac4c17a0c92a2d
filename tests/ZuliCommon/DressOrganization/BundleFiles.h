#pragma once

#include <map>
#include <string>

#include "engine/assets/AssetSource.h"

namespace glimmora::ZuliCommon::DressOrganization {

// The bytes of a bundle: a zip whose entries are stored as they are, with a manifest that names the first file as
// the main asset.
Bytes BundleBytes(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files);

// A bundle whose main asset is a record of that class.
Bytes RecordBundle(const std::string& name, const std::string& json);

}  // namespace glimmora::ZuliCommon::DressOrganization
