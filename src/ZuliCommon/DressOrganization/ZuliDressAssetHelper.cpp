/*
 * Turns catalogue names and bundle addresses into addresses to load, by text work alone and
 * without shared state. AddressBelow checks nothing itself, so a path from the catalogue has to
 * pass IsSafeBundlePath before it is joined. IsWebAddress decides how slashes and escapes are
 * treated.
 */
#include "ZuliCommon/DressOrganization/ZuliDressAssetHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Text.h"

namespace glimmora::ZuliCommon::DressOrganization::ZuliDressAssetHelper {
namespace {

constexpr std::string_view kSchemeMark = "://";
// What a local address begins with once its slashes are reduced.
constexpr std::string_view kLocalScheme = "file:/";

std::string WithoutRepeatedSlashes(std::string_view text) {
  std::string result;
  for (const char c : text) {
    if (c != '/' || result.empty() || result.back() != '/') result += c;
  }
  return result;
}

bool IsWebScheme(std::string_view scheme) {
  // all_of is true for an empty text, hence the separate test. A scheme such as "jar:file" fails
  // on its colon and so counts as local.
  return std::ranges::all_of(scheme, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }) &&
         !scheme.empty() && !EqualsIgnoringCase(scheme, "file");
}

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7f;

bool IsSafeCharacter(char c) {
  // Where char is signed, bytes from 0x80 up are negative and would fail the lower bound without
  // this cast, which would refuse non-ASCII names.
  const auto byte = static_cast<unsigned char>(c);
  return byte >= kFirstPrintable && byte != kDelete && c != '\\';
}

// Whether the address names its scheme, other than a local file.
bool IsWebAddress(std::string_view address) {
  const size_t mark = address.find(kSchemeMark);
  return mark != std::string_view::npos && IsWebScheme(address.substr(0, mark));
}

bool IsUnreserved(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::string FolderOfBundleUrl(std::string_view url) {
  const size_t last = url.rfind('/');
  const std::string_view folder = last == std::string_view::npos ? std::string_view() : url.substr(0, last);
  if (IsWebAddress(folder)) {
    const size_t path = folder.find(kSchemeMark) + kSchemeMark.size();
    return std::string(folder.substr(0, path)) + WithoutRepeatedSlashes(folder.substr(path));
  }
  return Replaced(WithoutRepeatedSlashes(folder), kLocalScheme, "file:///");
}

bool IsSafeBundlePath(std::string_view path) {
  if (path.empty() || !std::ranges::all_of(path, IsSafeCharacter)) return false;
  return std::ranges::none_of(Split(path, '/'),
                              [](const std::string& part) { return part.empty() || part == "." || part == ".."; });
}

std::string AddressBelow(std::string_view base, std::string_view path) {
  std::string address(base);
  if (!IsWebAddress(base)) return address.append(path);
  for (const char c : path) {
    if (IsUnreserved(c)) {
      address += c;
    } else {
      // A blank becomes "%20". A "%" becomes "%25", so a path must not arrive already escaped.
      address += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return address;
}

std::string MaterialBundleFile(std::string_view shaderName) {
  // "Pet/Soft Skin" gives "Pet_Soft_Skin.matab". Names that differ only in "/" against a blank
  // share one file.
  std::string file(shaderName);
  std::ranges::replace(file, '/', '_');
  std::ranges::replace(file, ' ', '_');
  return file + DressBundleMaterialExtension;
}

}  // namespace glimmora::ZuliCommon::DressOrganization::ZuliDressAssetHelper
