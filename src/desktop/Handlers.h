#pragma once

#include <functional>

#include "desktop/DesktopOptions.h"
#include "engine/platform/NativeDialogs.h"

namespace glimmora {

// The argument lists that hand a link or a mail to the desktop's handlers. Each value is one argument, and none of
// them can be read as an option: a path becomes absolute, a recipient becomes a mailto address.
std::vector<std::string> OpenArguments(const std::string& urlOrPath);
std::vector<std::string> MailArguments(const MailDraft& draft);

// Starts the program without a shell and without waiting for it. False when no such program is on the path. When
// the program ends in failure, as the desktop's opener does when nothing on the computer takes the link, `failed`
// runs, on a thread of its own.
bool LaunchProgram(const std::vector<std::string>& arguments, const std::function<void()>& failed = {});

}  // namespace glimmora
