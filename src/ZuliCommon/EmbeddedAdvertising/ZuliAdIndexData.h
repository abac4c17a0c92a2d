#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace glimmora::ZuliCommon::EmbeddedAdvertising {

// One promoted application of the index.
struct ZuliAdIndexAppData {
  // Never null for an object.
  static std::shared_ptr<ZuliAdIndexAppData> PhaseData(const nlohmann::json* pJo, const std::string& pPlatform,
                                                       const std::string& pLanguage);

  std::string BundleId;
  std::string UrlScheme;
  std::int64_t Id = 0;
  std::string Icon;
  std::string PromotionUrl;
  std::string PromotionUrlDeep;
  std::string Name;
  std::string ContentImage;
};

// The studio's promotion index: which applications to show, and how often to change.
struct ZuliAdIndexData {
  static constexpr char kVersion[] = "0.1";

  // Null for no object or another format version.
  static std::shared_ptr<ZuliAdIndexData> PhaseData(const nlohmann::json* pJo);

  std::string UpdateTime;
  std::int64_t MainAppId = 0;
  double LoopDelay = 0;
  // None when the index has no list.
  std::optional<std::vector<std::shared_ptr<ZuliAdIndexAppData>>> AppDatas;
  // An index from the web may name only images on the web.
  bool FromWeb = false;
};

}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising
