/*
 * Turns a parsed promotion index into plain data objects that hold their own copies of the texts.
 * The index parser checks the format version, reads the head fields and hands each object of the
 * application list to the application parser, along with the platform key and the player's
 * language. Absent or wrongly typed fields become empty values; only a missing object or another
 * version gives null.
 */
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdIndexData.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "ZuliCommon/EmbeddedAdvertising/ZuliAdHelper.h"
#include "engine/core/Log.h"

namespace glimmora::ZuliCommon::EmbeddedAdvertising {
namespace {

using H = ZuliAdHelper;

// Reads a table of language to text: the wanted language first, then the default one, else the
// empty text. Unlike the two-key lookup, an entry of the wrong kind is passed over, so {"ja": 3,
// "en": "Hi"} gives "Hi" for "ja".
std::string Localised(const nlohmann::json& pJo, const std::string& key, const std::string& language) {
  const nlohmann::json* texts = H::PhaseObjectFromJSONObject(pJo, key, "");
  if (!texts) return "";
  for (const std::string& wanted : {language, std::string(H::DataKey_Language_Default)}) {
    const auto found = texts->find(wanted);
    if (found != texts->end() && found->is_string()) return found->get<std::string>();
  }
  return "";
}

// Truncated toward zero; a number beyond the 64-bit range is held at its end.
std::int64_t IdOf(double number) {
  // Converting a double that does not fit is undefined, so both ends are tested before the cast.
  // 2^63 itself is one too many, hence >=, while -2^63 still fits, hence <. For example 1e19 gives
  // the maximum and -1.9 gives -1.
  constexpr double kEnd = 9223372036854775808.0;  // 2^63
  if (number >= kEnd) return std::numeric_limits<std::int64_t>::max();
  if (number < -kEnd) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(number);
}

}  // namespace

std::shared_ptr<ZuliAdIndexAppData> ZuliAdIndexAppData::PhaseData(const nlohmann::json* pJo,
                                                                  const std::string& pPlatform,
                                                                  const std::string& pLanguage) {
  if (!pJo || !pJo->is_object()) {
    LogWarning("ZuliAdIndexAppData->PhaseData: json object is NULL !");
    return nullptr;
  }
  // With the platform "p", text("icon") asks for "icon_p" first and then for "icon".
  const auto text = [&](const std::string& key) {
    return H::PhaseStringFromJSONObject(*pJo, key, key + "_" + pPlatform);
  };
  auto app = std::make_shared<ZuliAdIndexAppData>();
  app->BundleId = text("bundle_id");
  app->UrlScheme = text("url_scheme");
  app->Id = IdOf(H::PhaseNumberFromJSONObject(*pJo, "id", "id_" + pPlatform));
  app->Icon = text("icon");
  app->PromotionUrl = text("promotion_url");
  app->PromotionUrlDeep = text("promotion_url_deep");
  app->Name = Localised(*pJo, "name", pLanguage);
  app->ContentImage = Localised(*pJo, "content_image", pLanguage);
  return app;
}

std::shared_ptr<ZuliAdIndexData> ZuliAdIndexData::PhaseData(const nlohmann::json* pJo) {
  if (!pJo || !pJo->is_object()) {
    LogWarning("ZuliAdIndexData->PhaseData: json object is NULL !");
    return nullptr;
  }
  const std::string version = H::PhaseStringFromJSONObject(*pJo, "version", "");
  // The version is compared as text: a JSON number 0.1 is read as the empty text and so refused.
  if (version != kVersion) {
    LogWarning("ZuliAdIndexData->PhaseData: data version [{}] NOT matched !", version);
    return nullptr;
  }
  auto index = std::make_shared<ZuliAdIndexData>();
  index->UpdateTime = H::PhaseStringFromJSONObject(*pJo, "time", "");
  index->MainAppId = IdOf(H::PhaseNumberFromJSONObject(*pJo, "main_app_id", ""));
  index->LoopDelay = H::PhaseNumberFromJSONObject(*pJo, "loop_delay", "");
  // Asked once, so that all applications of one index are read in the same language.
  const std::string language = H::DataKey_Language();
  const nlohmann::json* apps = H::PhaseArrayFromJSONObject(*pJo, "more_apps", "");
  // A list that is absent or no array leaves AppDatas unset, while an empty array gives an empty
  // list.
  if (!apps) return index;
  index->AppDatas.emplace();
  index->AppDatas->reserve(apps->size());
  for (const nlohmann::json& element : *apps) {
    // Other kinds of entry are dropped without a warning, so AppDatas may be shorter than the
    // array but keeps its order.
    if (!element.is_object()) continue;
    if (auto app = ZuliAdIndexAppData::PhaseData(&element, H::DataKey_Platform, language)) {
      index->AppDatas->push_back(std::move(app));
    }
  }
  return index;
}

}  // namespace glimmora::ZuliCommon::EmbeddedAdvertising
