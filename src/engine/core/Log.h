#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace glimmora {

// A fault is a mistake in our own code or content. The game goes on after one, but a test fails.
enum class LogLevel { Info, Warning, Error, Fault };

// Safe on any thread.
void Log(LogLevel level, std::string_view line);
// Lines below this level are not printed. Listeners hear them all.
void SetPrintedLogLevel(LogLevel level);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogFault(fmt::format_string<Args...> format, Args&&... args) {
  Log(LogLevel::Fault, fmt::format(format, std::forward<Args>(args)...));
}

// Hears every line for as long as it lives, on the thread that logs it, one line at a time.
class LogListener {
 public:
  using Handler = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Handler handler);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Handler mHandler;
};

// Runs `work`. What it throws is logged as a fault and goes no further.
template <class Work>
void Guarded(std::string_view where, Work&& work) {
  try {
    std::forward<Work>(work)();
  } catch (const std::exception& error) {
    LogFault("{}: {}", where, error.what());
  }
}

}  // namespace glimmora
