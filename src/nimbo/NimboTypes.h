#pragma once

#include <cstdint>
#include <string_view>

// The values that pass between the game, the bridge and the publisher's SDK.
namespace glimmora {

enum class AppLifeCycleResumeState { ALCRS_NONE, ALCRS_RESUME, ALCRS_NEW_SESSION, ALCRS_RESTART_APP };
std::string_view NameOf(AppLifeCycleResumeState state);

// What a location's status and events carry, as bits.
namespace LocationMgrAttributes {
inline constexpr std::int64_t LOCATION_MGR_ATTR_NO_SOURCE = 0;
inline constexpr std::int64_t LOCATION_MGR_ATTR_SOURCE_EXIST = 1;
inline constexpr std::int64_t LOCATION_MGR_ATTR_PLAYING_MUSIC = 2;
}  // namespace LocationMgrAttributes

// The location names that the SDK knows.
namespace NimboLocation {
inline constexpr char sessionStart[] = "sessionStart";
inline constexpr char moreApps[] = "moreApps";
inline constexpr char moreAppsInThisSeries[] = "moreAppsInThisSeries";
inline constexpr char preLevel[] = "preLevel";
inline constexpr char sceneTransitions[] = "sceneTransitions";
inline constexpr char xmlMarketingHook1[] = "xmlMarketingHook1";
inline constexpr char xmlMarketingHook2[] = "xmlMarketingHook2";
inline constexpr char xmlMarketingHook3[] = "xmlMarketingHook3";
inline constexpr char xmlMarketingHook4[] = "xmlMarketingHook4";
inline constexpr char xmlMarketingHook5[] = "xmlMarketingHook5";
inline constexpr char postLevel[] = "postLevel";
inline constexpr char replayLevel[] = "replayLevel";
inline constexpr char interstitial[] = "interstitial";
inline constexpr char retry[] = "retry";
inline constexpr char fail[] = "fail";
inline constexpr char achievementWon[] = "achievementWon";
inline constexpr char backToMainMenu[] = "backToMainMenu";
inline constexpr char genericLocation[] = "genericLocation";
inline constexpr char inScene[] = "inScene";
}  // namespace NimboLocation

enum class ConsentType { PA, NPA, UA, NE, UNKNOWN };
std::string_view NameOf(ConsentType type);

enum class CDPReason { SERVER_CHANGE, ACCOUNT_CHANGE };
enum class CDPResponse { LOCAL, REMOTE, INTERNAL_NIMBO };
enum class ConsentFormType { NONE, ANY, NO_PURCHASE };
enum class NIMBOAudienceMode { NON_CHILDREN, CHILDREN, MIXED_NON_CHILDREN, MIXED_CHILDREN, MIXED_UNKNOWN };

// The analytics back ends inside the SDK, as bits.
namespace AnalyticsTargets {
inline constexpr std::int64_t ANALYTICS_TARGET_FLURRY = 1;
inline constexpr std::int64_t ANALYTICS_TARGET_QZ_ANALYTICS = 2;
inline constexpr std::int64_t ANALYTICS_TARGET_DELTA_DNA = 4;
inline constexpr std::int64_t ANALYTICS_NIMBO_INTERNAL_TARGETS = 3;
}  // namespace AnalyticsTargets

}  // namespace glimmora
