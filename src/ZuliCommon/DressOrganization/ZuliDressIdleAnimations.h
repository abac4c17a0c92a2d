#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZuliCommon/SceneManagement/ZuliRoleIdleAnimPlayerData.h"

// How the worn items narrow a character's idle set. Plain functions.
namespace glimmora::ZuliCommon::DressOrganization {

// The special clips that every item asks for, in the order of the first one that asks. Items that ask for none are
// passed over; none when no item asks, and an empty list when they have nothing in common.
std::optional<std::vector<std::string>> CommonSpecialAnimationNames(
    const std::vector<std::optional<std::vector<std::string>>>& asked);

// A new set with the settings of `available` whose special clips are those of the common names, in their order.
// Without common names, or with none in common, every special clip stays.
std::shared_ptr<ZuliRoleIdleAnimPlayerData> NarrowedIdleAnimSet(const ZuliRoleIdleAnimPlayerData& available,
                                                                const std::optional<std::vector<std::string>>& common);

}  // namespace glimmora::ZuliCommon::DressOrganization
