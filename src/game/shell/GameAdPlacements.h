#pragma once

#include <string>

namespace glimmora {

// The advert placements as the shell calls them: interstitials between scenes and the more-apps shelf. As shipped the
// publisher's configuration lists no advert, so no location is ever ready and nothing is waited for.
class GameAdPlacements {
 public:
  // Subscribes to the publisher's events and sets the bridge up.
  static void InitAdReward();
  // Whether an interstitial now shows at the location.
  static bool InterstitialShow(const std::string& location);
  // Set once the transition interstitial has closed or failed.
  static bool& InterstitialEnd();
  static bool IsAppShelfLocationSucceed();
  static bool AppShelfLocationIsReady(const std::string& location);
  static void AppShelfShow(const std::string& location);
};

}  // namespace glimmora
