/*
 * Makes bundle files in memory for the tests, with the manifest as the first entry; RecordBundle
 * is the one-file case of BundleBytes.
 */
#include "BundleFiles.h"

#include "support/ZipWriter.h"

namespace glimmora::ZuliCommon::DressOrganization {

Bytes BundleBytes(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
  ZipWriter zip;
  // front() needs at least one file, and both names go into the JSON unescaped, so they must hold
  // no quote or backslash.
  zip.Add("bundle.json", R"({"name": ")" + name + R"(", "main": ")" + files.front().first + R"("})");
  for (const auto& [file, data] : files) zip.Add(file, data);
  return zip.Finish();
}

Bytes RecordBundle(const std::string& name, const std::string& json) {
  return BundleBytes(name, {{name + ".record.json", json}});
}

}  // namespace glimmora::ZuliCommon::DressOrganization
