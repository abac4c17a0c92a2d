/*
 * Works out where the player's cache, state and pictures go, either from the environment and the
 * user's own folder list or all below one given folder. Each lookup falls back a step at a time,
 * from the variable to a folder below the home, and from a missing home to /tmp. The paths are
 * only put together here; no folder is created.
 */
#include "desktop/DesktopOptions.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/Text.h"

namespace glimmora {
namespace {

constexpr char kGameFolder[] = "/glimmora";

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable and an empty one look the same to the callers.
  return value ? value : "";
}

std::string Home() {
  const std::string home = Environment("HOME");
  return home.empty() ? "/tmp" : home;
}

// An XDG folder: its variable when that holds an absolute path, else the fallback below the home.
std::string XdgFolder(const char* variable, std::string_view fallback) {
  const std::string set = Environment(variable);
  return !set.empty() && set.front() == '/' ? set : Home() + std::string(fallback);
}

// The user's choice in user-dirs.dirs, where a line reads XDG_PICTURES_DIR="$HOME/Pictures".
std::string PicturesFolder() {
  std::ifstream dirs(XdgFolder("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs");
  for (std::string line; std::getline(dirs, line);) {
    const std::string_view entry = Trimmed(line);
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    // An empty line already fails the key's comparison, so back() is not reached without a
    // character to read.
    if (entry.substr(0, kKey.size()) != kKey || entry.back() != '"') continue;
    std::string value = Replaced(entry.substr(kKey.size(), entry.size() - kKey.size() - 1), "$HOME", Home());
    // A relative value is passed over and the search goes on to later lines.
    if (!value.empty() && value.front() == '/') return value;
  }
  return Home() + "/Pictures";
}

}  // namespace

UserFolders UserFolders::OfUser() {
  return {.cache = XdgFolder("XDG_CACHE_HOME", "/.cache") + kGameFolder,
          .state = XdgFolder("XDG_STATE_HOME", "/.local/state") + kGameFolder,
          .pictures = PicturesFolder()};
}

UserFolders UserFolders::Below(const std::string& home) {
  return {.cache = home + "/cache", .state = home + "/state", .pictures = home + "/Pictures"};
}

}  // namespace glimmora
