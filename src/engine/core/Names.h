#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

// The names of types and enumerators, as content and log lines spell them.
namespace glimmora {

// With the libraries' namespaces, as in "ZuliCommon.DressOrganization.ZuliDressAssetManager".
std::string FullTypeName(const std::type_info& type);
// Without any namespace.
std::string TypeName(const std::type_info& type);

namespace detail {

inline constexpr int kNamedValues = 100;

// The compiler ends this function's signature with "kValue = Scope::Name", or with a cast where there is no name.
template <auto kValue>
constexpr auto EnumeratorName() {
  std::string_view text = __PRETTY_FUNCTION__;
  text = text.substr(text.rfind("= ") + 2);
  text.remove_suffix(1);
  return text.front() == '(' ? std::string_view() : text.substr(text.rfind(':') + 1);
}

template <class Enum, int... kValues>
constexpr auto EnumeratorNames(std::integer_sequence<int, kValues...>) {
  return std::array{EnumeratorName<static_cast<Enum>(kValues)>()...};
}

template <class Enum>
inline constexpr auto kEnumeratorNames = EnumeratorNames<Enum>(std::make_integer_sequence<int, kNamedValues>());

}  // namespace detail

// Knows the values from 0 to 99 of a scoped enumeration. Any other has the empty name.
template <class Enum>
std::string_view EnumName(Enum value) {
  const int index = static_cast<int>(value);
  return index >= 0 && index < detail::kNamedValues ? detail::kEnumeratorNames<Enum>[index] : std::string_view();
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  for (int index = 0; index < detail::kNamedValues && !name.empty(); ++index) {
    if (detail::kEnumeratorNames<Enum>[index] == name) return static_cast<Enum>(index);
  }
  return std::nullopt;
}

}  // namespace glimmora
