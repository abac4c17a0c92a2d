// Damaged copies of the wardrobe's catalogue records and of the cross-promotion index, as a fuzzer would make them,
// are refused or read; nothing crashes, and under the sanitizers nothing reads outside its memory.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ZuliCommon/DressOrganization/ZuliDressPackInfos.h"
#include "ZuliCommon/EmbeddedAdvertising/ZuliAdIndexData.h"
#include "engine/assets/BoundedJson.h"
#include "engine/assets/Files.h"
#include "engine/assets/ZipSource.h"
#include "support/Mutations.h"
#include "support/WorldTest.h"

namespace glimmora {
namespace {

using ZuliCommon::DressOrganization::ZuliDressGlobalInfo;
using ZuliCommon::DressOrganization::ZuliDressSkinPackInfo;
using ZuliCommon::DressOrganization::ZuliDressStylePackInfo;
using ZuliCommon::EmbeddedAdvertising::ZuliAdIndexData;

// Damaged copies made for each catalogue record; the index test makes twice as many.
constexpr int kMutants = 300;
constexpr char kBundles[] = GLIMMORA_BUILD_FOLDER "/share/glimmora/streaming/assetbundles/";

// The record that a baked bundle holds.
std::string BakedRecord(const std::string& bundle, const std::string& name) {
  ZipSource archive(kBundles + bundle);
  return TextOf(archive.ReadFile(name + ".record.json").value());
}

using MutatedRecords = WorldTest;

TEST_F(MutatedRecords, ADamagedCatalogueRecordIsRefusedOrRead) {
  // The three record types share no loader, so each row wraps its own in a function that tells
  // whether a record came back.
  struct Record {
    std::string bundle, name;
    std::function<bool(MemorySource&, const std::string&)> load;
  };
  const std::vector<Record> records{
      {"infos/global_info.infab", "global_info",
       [](MemorySource& files, const std::string& name) { return ZuliDressGlobalInfo::Load(files, name) != nullptr; }},
      {"styles/everyday.infab", "everyday",
       [](MemorySource& files, const std::string& name) {
         return ZuliDressStylePackInfo::Load(files, name) != nullptr;
       }},
      {"skins/skins.infab", "skins", [](MemorySource& files, const std::string& name) {
         return ZuliDressSkinPackInfo::Load(files, name) != nullptr;
       }}};
  // Each record gets a seed of its own and the same one on each run, so a failing mutant can be
  // made again.
  std::uint32_t seed = 1;
  for (const Record& record : records) {
    const std::string sound = BakedRecord(record.bundle, record.name);
    MemorySource files;
    const std::string path = record.name + ".record.json";
    files.files[path] = Bytes(sound.begin(), sound.end());
    // The undamaged record must load first. Otherwise the refusals counted below could come from a
    // wrong path or name instead of the damage.
    ASSERT_TRUE(record.load(files, record.name)) << record.name;
    int refused = 0;
    for (const std::string& text : Mutants(sound, kMutants, seed++)) {
      files.files[path] = Bytes(text.begin(), text.end());
      // A loader may refuse by returning null or by throwing ContentError, and the error must name
      // the record so that the bad file can be found. An exception of another type escapes and
      // fails the test.
      try {
        if (!record.load(files, record.name)) ++refused;
      } catch (const ContentError& error) {
        EXPECT_NE(std::string(error.what()).find(record.name), std::string::npos) << error.what();
        ++refused;
      }
    }
    // If nothing were refused, the mutants would not be damaging enough to test the refusals.
    EXPECT_GT(refused, 0) << record.name;
  }
  TakeFaults();
}

TEST_F(MutatedRecords, ADamagedCrossPromotionIndexIsRefusedOrRead) {
  const auto shipped =
      ReadWholeFile(GLIMMORA_BUILD_FOLDER "/share/glimmora/streaming/promotion/velkin_more_apps/index.json");
  ASSERT_TRUE(shipped);
  const std::string sound = TextOf(*shipped);
  const auto whole = ParseBoundedJson(sound);
  ASSERT_TRUE(whole && ZuliAdIndexData::PhaseData(&*whole));
  int read = 0;
  for (const std::string& text : Mutants(sound, kMutants * 2, 5)) {
    const auto parsed = ParseBoundedJson(text);
    // Refusal is a fair answer at each stage: text that does not parse, or JSON that is no index.
    // An index without an app list is accepted as well.
    if (!parsed) continue;
    const auto index = ZuliAdIndexData::PhaseData(&*parsed);
    if (!index) continue;
    ++read;
    if (!index->AppDatas) continue;
    // Code that walks a list which was read may count on its entries, so damage must not leave a
    // null among them.
    for (const auto& app : *index->AppDatas) EXPECT_TRUE(app);
  }
  // Shows that some mutants get past both refusals, so the loop does not pass merely by skipping
  // them all.
  EXPECT_GT(read, 0);
  // A parser that recursed once per bracket could use up the stack here. The text has to be turned
  // down instead.
  EXPECT_FALSE(ParseBoundedJson(std::string(100000, '[')));
}

}  // namespace
}  // namespace glimmora
