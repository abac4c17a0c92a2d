#pragma once

#include <map>
#include <string>

namespace glimmora {

// The texts of the player's language: `Shared<Localization>()`. A table is the resource "localization/TABLE", a flat
// object from keys to texts.
class Localization {
 public:
  static constexpr const char* kDefaultTable = "language_en";

  const std::string& Table() const { return mTable; }
  void SelectTable(std::string table) { mTable = std::move(table); }
  // What the selected table lacks comes from the default table, and failing that the key stands for itself.
  std::string Text(const std::string& key);

 private:
  using Texts = std::map<std::string, std::string>;

  inline static const std::string kDefaultTableName = kDefaultTable;

  const Texts& TextsOf(const std::string& table);

  std::string mTable = kDefaultTable;
  std::map<std::string, Texts> mLoaded;
};

std::string Localized(const std::string& key);

}  // namespace glimmora
