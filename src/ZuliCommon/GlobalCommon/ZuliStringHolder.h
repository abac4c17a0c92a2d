#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetSource.h"

namespace glimmora::ZuliCommon::GlobalCommon {

// A stored list of texts: the resource "NAME.record.json" with the type "ZuliStringHolder" and its texts as
// "content".
class ZuliStringHolder final : public Asset {
 public:
  // Null when the source has no such record, or when it holds another type.
  static std::shared_ptr<ZuliStringHolder> Load(AssetSource& source, const std::string& name);

  std::vector<std::string> content;
};

}  // namespace glimmora::ZuliCommon::GlobalCommon
