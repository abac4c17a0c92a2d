/*
 * Intersects lists of clip names and builds a new clip set from the outcome. The optional list
 * that CommonSpecialAnimationNames returns is the input NarrowedIdleAnimSet expects, and an absent
 * list sets no limit in either.
 */
#include "ZuliCommon/DressOrganization/ZuliDressIdleAnimations.h"

#include <algorithm>

namespace glimmora::ZuliCommon::DressOrganization {

std::optional<std::vector<std::string>> CommonSpecialAnimationNames(
    const std::vector<std::optional<std::vector<std::string>>>& asked) {
  std::optional<std::vector<std::string>> common;
  for (const auto& names : asked) {
    if (!names) continue;
    if (!common) {
      // The first list present fixes the order; later ones only remove names. [a, b, c] followed
      // by [c, a] leaves [a, c].
      common = *names;
    } else {
      std::erase_if(*common, [&](const std::string& name) { return std::ranges::find(*names, name) == names->end(); });
    }
    if (common->empty()) break;
  }
  return common;
}

std::shared_ptr<ZuliRoleIdleAnimPlayerData> NarrowedIdleAnimSet(const ZuliRoleIdleAnimPlayerData& available,
                                                                const std::optional<std::vector<std::string>>& common) {
  std::vector<ZuliRoleIdleAnim> specials;
  if (!common || common->empty()) {
    specials = available.SpecialAnimDatas();
  } else {
    for (const std::string& name : *common) {
      for (const ZuliRoleIdleAnim& clip : available.SpecialAnimDatas()) {
        // Clips that share a name are all kept, and null clips are dropped, though the
        // unrestricted copy above keeps them.
        if (clip && clip->AnimName() == name) specials.push_back(clip);
      }
    }
  }
  return std::make_shared<ZuliRoleIdleAnimPlayerData>(
      available.SwitchMode(), available.SwitchProbability(), available.BasicAnimData(), std::move(specials),
      available.BasicToSpecialAnimData(), available.SpecialToBasicAnimData());
}

}  // namespace glimmora::ZuliCommon::DressOrganization
