/*
 * Builds the command lines for xdg-open and xdg-email and starts them as child processes. The two
 * builders only choose the words; LaunchProgram finds the program, spawns it with this process's
 * environment and leaves a detached thread waiting for its exit status. By then the launch has
 * already answered true, so a later failure comes back only through the callback.
 */
#include "desktop/Handlers.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/core/Text.h"

namespace glimmora {
namespace {

// An address begins with its scheme, so none can begin with a dash and pass for an option.
bool IsAddress(std::string_view text) {
  // A mail address has no "://", so the test below would take it for a path.
  if (text.substr(0, 7) == "mailto:") return true;
  const size_t end = text.find("://");
  if (end == std::string_view::npos || end == 0 || !std::isalpha(static_cast<unsigned char>(text.front()))) {
    return false;
  }
  return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '.' || c == '-';
  });
}

std::string AbsolutePath(const std::string& path) {
  std::error_code ignored;
  // With the error code given, a failure yields an empty string and no exception.
  return std::filesystem::absolute(path, ignored).lexically_normal().string();
}

std::string FoundOnPath(const std::string& program) {
  if (Contains(program, "/")) return access(program.c_str(), X_OK) == 0 ? program : "";
  const char* path = std::getenv("PATH");
  for (const std::string& folder : Split(path ? path : "/usr/bin:/bin", ':')) {
    // An empty entry in PATH stands for the current folder.
    std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

}  // namespace

std::vector<std::string> OpenArguments(const std::string& urlOrPath) {
  return {"xdg-open", IsAddress(urlOrPath) ? urlOrPath : AbsolutePath(urlOrPath)};
}

std::vector<std::string> MailArguments(const MailDraft& draft) {
  std::vector<std::string> arguments = {"xdg-email", "--subject", draft.subject, "--body", draft.body};
  if (!draft.attachmentPath.empty()) {
    arguments.insert(arguments.end(), {"--attach", AbsolutePath(draft.attachmentPath)});
  }
  if (!draft.recipient.empty()) arguments.push_back("mailto:" + PercentEncoded(draft.recipient, "@._+~-"));
  return arguments;
}

bool LaunchProgram(const std::vector<std::string>& arguments, const std::function<void()>& failed) {
  const std::string program = FoundOnPath(arguments.at(0));
  if (program.empty()) return false;
  std::vector<char*> argv;
  // The pointers borrow the text of `arguments`, which outlives the spawn call. The null after
  // them marks the end of the list.
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
  // Somebody has to collect the handler when it ends.
  std::thread([child, failed] {
    int status = 0;
    // A handler ended by a signal is not reported, only one that exits with a code other than 0.
    // What `failed` captures must live until then.
    if (waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) != 0 && failed) failed();
  }).detach();
  return true;
}

}  // namespace glimmora
