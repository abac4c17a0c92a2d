/*
 * Turns the compiler's type names into the dotted spelling of content and log lines.
 */
#include "engine/core/Names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Text.h"

namespace glimmora {

std::string FullTypeName(const std::type_info& type) {
  // The demangler allocates with `malloc`, hence `free`. When it fails, the raw name stands in.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  return Replaced(Replaced(readable ? readable.get() : type.name(), "glimmora::", ""), "::", ".");
}

std::string TypeName(const std::type_info& type) {
  const std::string full = FullTypeName(type);
  // Looks for the last dot before any template arguments, so dots inside those do not cut the
  // name.
  return full.substr(full.rfind('.', full.find('<')) + 1);
}

}  // namespace glimmora
