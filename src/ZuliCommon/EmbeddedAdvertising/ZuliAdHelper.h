#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace glimmora::ZuliCommon::EmbeddedAdvertising {

// Reads the fields of the studio's promotion index, trying a platform's or a language's key before the plain one.
class ZuliAdHelper {
 public:
  static constexpr char DataKey_Platform[] = "googleplay";
  static constexpr char DataKey_Language_Default[] = "en";

  // The player's language key.
  static std::string DataKey_Language();

  // The value under the priority key when that is there, whatever its kind, else under the plain key; null for none.
  static const nlohmann::json* PhaseValueFromJSONObject(const nlohmann::json& pJo, const std::string& pKey,
                                                        const std::string& pPriorityKey);
  // Of the wrong kind these are the empty text, 0 and null.
  static std::string PhaseStringFromJSONObject(const nlohmann::json& pJo, const std::string& pKey,
                                               const std::string& pPriorityKey);
  static double PhaseNumberFromJSONObject(const nlohmann::json& pJo, const std::string& pKey,
                                          const std::string& pPriorityKey);
  static const nlohmann::json* PhaseObjectFromJSONObject(const nlohmann::json& pJo, const std::string& pKey,
                                                         const std::string& pPriorityKey);
  static const nlohmann::json* PhaseArrayFromJSONObject(const nlohmann::json& pJo, const std::string& pKey,
                                                        const std::string& pPriorityKey);
};

}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising
