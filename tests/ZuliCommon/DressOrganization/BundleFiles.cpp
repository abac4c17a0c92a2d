#include "BundleFiles.h"

#include <array>

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

constexpr std::uint32_t kCrcPolynomial = 0xEDB88320U;
constexpr std::uint32_t kLocalHeader = 0x04034b50U;
constexpr std::uint32_t kCentralHeader = 0x02014b50U;
constexpr std::uint32_t kEndOfCentral = 0x06054b50U;
constexpr std::uint16_t kVersion = 20;

std::uint32_t Crc32(const std::string& bytes) {
  static const auto kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? kCrcPolynomial ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  std::uint32_t crc = 0xFFFFFFFFU;
  for (const char byte : bytes) crc = kTable[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFFU] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFU;
}

void Put16(Bytes& out, std::uint32_t value) {
  out.push_back(value & 0xFFU);
  out.push_back((value >> 8) & 0xFFU);
}

void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, value & 0xFFFFU);
  Put16(out, value >> 16);
}

void PutText(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

// The fields that the local and the central header share, from the version needed on.
void PutCommon(Bytes& out, const std::string& name, const std::string& data) {
  Put16(out, kVersion);
  Put16(out, 0);
  Put16(out, 0);
  Put32(out, 0);
  Put32(out, Crc32(data));
  Put32(out, data.size());
  Put32(out, data.size());
  Put16(out, name.size());
  Put16(out, 0);
}

}  // namespace

Bytes BundleBytes(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
  std::vector<std::pair<std::string, std::string>> entries{
      {"bundle.json", R"({"name": ")" + name + R"(", "main": ")" + files.front().first + R"("})"}};
  entries.insert(entries.end(), files.begin(), files.end());
  Bytes out;
  Bytes central;
  for (const auto& [file, data] : entries) {
    const auto offset = static_cast<std::uint32_t>(out.size());
    Put32(out, kLocalHeader);
    PutCommon(out, file, data);
    PutText(out, file);
    PutText(out, data);
    Put32(central, kCentralHeader);
    Put16(central, kVersion);
    PutCommon(central, file, data);
    Put16(central, 0);
    Put16(central, 0);
    Put16(central, 0);
    Put32(central, 0);
    Put32(central, offset);
    PutText(central, file);
  }
  const auto centralOffset = static_cast<std::uint32_t>(out.size());
  out.insert(out.end(), central.begin(), central.end());
  Put32(out, kEndOfCentral);
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, entries.size());
  Put16(out, entries.size());
  Put32(out, central.size());
  Put32(out, centralOffset);
  Put16(out, 0);
  return out;
}

Bytes RecordBundle(const std::string& name, const std::string& json) {
  return BundleBytes(name, {{name + ".record.json", json}});
}

}  // namespace glimmora::ZuliCommon::DressOrganization
