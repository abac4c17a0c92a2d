/*
 * Looks up fields of a parsed JSON object under two candidate keys and hands them back by kind.
 * One shared lookup decides which key counts; the string, number, object and array readers then
 * check the kind of what it found and fall back to an empty value. The pointers handed out point
 * into the caller's JSON, so they hold only while that document is alive and unchanged.
 */
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdHelper.h"

#include <nlohmann/json.hpp>

#include "ZuliCommon/GlobalCommon/ZuliPlatformSpecialSettings.h"

namespace glimmora::ZuliCommon::EmbeddedAdvertising {

using namespace GlobalCommon;

std::string ZuliAdHelper::DataKey_Language() {
  switch (ZuliPlatformSpecialSettings::Language()) {
    case ZuliLanguage::ChineseSimplified:
      return "zh-Hans";
    case ZuliLanguage::Japanese:
      return "ja";
    case ZuliLanguage::Korean:
      return "ko";
    case ZuliLanguage::ChineseTraditional:
      return "zh-Hant";
    default:
      return DataKey_Language_Default;
  }
}

const nlohmann::json* ZuliAdHelper::PhaseValueFromJSONObject(const nlohmann::json& pJo, const std::string& pKey,
                                                             const std::string& pPriorityKey) {
  if (!pJo.is_object()) return nullptr;
  // The presence of the priority key alone ends the search. With {"icon_x": 5, "icon": "a.png"}
  // and priority key "icon_x", the string reader is given the 5 and answers the empty text, not
  // "a.png".
  for (const std::string* key : {&pPriorityKey, &pKey}) {
    // An empty key is skipped, so it cannot match a field whose name is the empty text.
    if (key->empty()) continue;
    const auto found = pJo.find(*key);
    if (found != pJo.end()) return &*found;
  }
  return nullptr;
}

std::string ZuliAdHelper::PhaseStringFromJSONObject(const nlohmann::json& pJo, const std::string& pKey,
                                                    const std::string& pPriorityKey) {
  const nlohmann::json* value = PhaseValueFromJSONObject(pJo, pKey, pPriorityKey);
  return value && value->is_string() ? value->get<std::string>() : "";
}

double ZuliAdHelper::PhaseNumberFromJSONObject(const nlohmann::json& pJo, const std::string& pKey,
                                               const std::string& pPriorityKey) {
  const nlohmann::json* value = PhaseValueFromJSONObject(pJo, pKey, pPriorityKey);
  // Integers pass this test too and are converted; whole numbers stay exact up to 2^53.
  return value && value->is_number() ? value->get<double>() : 0;
}

const nlohmann::json* ZuliAdHelper::PhaseObjectFromJSONObject(const nlohmann::json& pJo, const std::string& pKey,
                                                              const std::string& pPriorityKey) {
  const nlohmann::json* value = PhaseValueFromJSONObject(pJo, pKey, pPriorityKey);
  return value && value->is_object() ? value : nullptr;
}

const nlohmann::json* ZuliAdHelper::PhaseArrayFromJSONObject(const nlohmann::json& pJo, const std::string& pKey,
                                                             const std::string& pPriorityKey) {
  const nlohmann::json* value = PhaseValueFromJSONObject(pJo, pKey, pPriorityKey);
  return value && value->is_array() ? value : nullptr;
}

}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising
