/*
 * Looks a key up in the selected table and then in the default one, loading each table from its
 * JSON resource at first use and keeping it in mLoaded.
 */
#include "engine/ui/Localization.h"

#include "engine/assets/Field.h"
#include "engine/assets/Resources.h"
#include "engine/core/World.h"

namespace glimmora {

std::string Localization::Text(const std::string& key) {
  // The cast gives both pointers one type, which the deduced initializer list needs.
  for (const std::string* table : {static_cast<const std::string*>(&mTable), &kDefaultTableName}) {
    const Texts& texts = TextsOf(*table);
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
  }
  return key;
}

// A table that is missing or unsound is logged once and counts as empty.
const Localization::Texts& Localization::TextsOf(const std::string& table) {
  const auto known = mLoaded.find(table);
  if (known != mLoaded.end()) return known->second;
  // The entry exists before loading starts, so a failed table stays cached as empty and is not
  // opened again.
  Texts& texts = mLoaded[table];
  const std::string file = "localization/" + table + ".json";
  try {
    const auto document = Document::Open(Resources(), file);
    if (!document) {
      LogError("There is no text table \"{}\"", file);
      return texts;
    }
    for (const auto& [key, text] : document->Root().Members()) texts[key] = text.As<std::string>();
  } catch (const ContentError& error) {
    LogError("{}", error.what());
    // Drops the texts read before the error, so a table does not stay half loaded.
    texts.clear();
  }
  return texts;
}

std::string Localized(const std::string& key) { return Shared<Localization>().Text(key); }

}  // namespace glimmora
