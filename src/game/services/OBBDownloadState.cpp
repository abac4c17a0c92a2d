/*
 * Turns the number of a download state into an English status line by indexing a fixed table.
 */
#include "game/services/OBBDownloadState.h"

#include <array>

namespace glimmora {
namespace {

// By the state's number.
constexpr std::array kStateTexts = {
    "Starting...",
    "Waiting for download to start",
    "Looking for resources to download",
    "Connecting to the download server",
    "Downloading resources",
    "Download finished",
    "Download paused because no network is available",
    "Download paused",
    "Download paused because wifi is disabled",
    "Download paused because wifi is unavailable",
    "Download paused because wifi is disabled",
    "Download paused because wifi is unavailable",
    "Download paused because you are roaming",
    "Download paused. Test a website in browser",
    "Download paused because the external storage is unavailable",
    "Download failed",
    "Download failed because the resources could not be found",
    "Download failed because the external storage is full",
    "Download cancelled",
    "Download failed",
};

}  // namespace

// Numbers 0 to 19 pick their own entry, so 5 gives "Download finished"; -1 or 20 falls back to
// entry 0, "Starting...". The view points at a string literal, so it stays valid for the whole
// run. The table's order must match the state numbers.
std::string_view OBBDownloadStateExcention::GetOBBDownloadStateStr(int state) {
  return kStateTexts[state >= 0 && state < std::ssize(kStateTexts) ? state : 0];
}

}  // namespace glimmora
