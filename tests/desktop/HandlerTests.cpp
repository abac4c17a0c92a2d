/*
 * Checks the arguments with which a link or path is handed to xdg-open, and the callback that
 * reports a started program's failure. The first test compares argument lists; the second starts
 * real programs and waits on a future that the callback fulfils.
 */
#include <gmock/gmock.h>

#include <future>

#include "desktop/Handlers.h"

namespace glimmora {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Whatever a link or a name holds, the handler gets it as one argument that cannot pass for an option.
TEST(Handlers, AnOpenedLinkOrPathIsOneArgumentThatIsNoOption) {
  EXPECT_THAT(OpenArguments("https://example.org/a b"), ElementsAre("xdg-open", "https://example.org/a b"));
  EXPECT_THAT(OpenArguments("mailto:zuli@example.org"), ElementsAre("xdg-open", "mailto:zuli@example.org"));
  for (const char* hostile : {"-x://evil", "--help://x", "://nothing", "-rf", "\"quoted\" name"}) {
    const auto arguments = OpenArguments(hostile);
    ASSERT_EQ(arguments.size(), 2u) << hostile;
    EXPECT_THAT(arguments[1], StartsWith("/")) << hostile;
  }
}

TEST(Handlers, AProgramThatEndsInFailureIsReported) {
  struct Case {
    const char* program;
    bool fails;
  };
  for (const auto& [program, fails] : {Case{"true", false}, Case{"false", true}}) {
    std::promise<void> reported;
    auto heard = reported.get_future();
    ASSERT_TRUE(LaunchProgram({program}, [&reported] { reported.set_value(); })) << program;
    // A failure ends the wait once it is heard, so five seconds is only a ceiling. Success must
    // stay silent, so that wait runs its full second.
    EXPECT_EQ(heard.wait_for(std::chrono::seconds(fails ? 5 : 1)) == std::future_status::ready, fails) << program;
  }
  EXPECT_FALSE(LaunchProgram({"no-such-program-anywhere"}));
}

}  // namespace
}  // namespace glimmora
