/*
 * Turns enum values into names by using each value as an array index, so the arrays must keep the
 * order of their enums.
 */
#include "nimbo/NimboTypes.h"

#include <array>

namespace glimmora {

std::string_view NameOf(AppLifeCycleResumeState state) {
  static constexpr std::array<std::string_view, 4> kNames = {"ALCRS_NONE", "ALCRS_RESUME", "ALCRS_NEW_SESSION",
                                                             "ALCRS_RESTART_APP"};
  // ALCRS_NEW_SESSION is 2 and picks the third name; a value outside the list makes at() throw.
  return kNames.at(static_cast<size_t>(state));
}

std::string_view NameOf(ConsentType type) {
  static constexpr std::array<std::string_view, 5> kNames = {"PA", "NPA", "UA", "NE", "UNKNOWN"};
  return kNames.at(static_cast<size_t>(type));
}

}  // namespace glimmora
