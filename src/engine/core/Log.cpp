/*
 * Offers each line to the printer and then to every listener, all under one lock, so both get the
 * lines whole and in the same order. Listeners put the address of their own handler on a shared
 * list and take it off when destroyed.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <mutex>
#include <vector>

namespace glimmora {
namespace {

// Indexed by the value of a `LogLevel`, so the order must match: `Fault`, 3, prints as critical.
constexpr std::array kPrinterLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err,
                                    spdlog::level::critical};

struct Outlets {
  Outlets() { printer.set_pattern("%T.%e %L %v"); }

  // Recursive, so that a handler may log on the thread that holds it. The printer's
  // single-threaded sink relies on it too.
  std::recursive_mutex mutex;
  spdlog::logger printer{"glimmora", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  std::vector<const LogListener::Handler*> handlers;
};

Outlets& TheOutlets() {
  static Outlets outlets;
  return outlets;
}

spdlog::level::level_enum PrinterLevel(LogLevel level) { return kPrinterLevels.at(static_cast<size_t>(level)); }

}  // namespace

void Log(LogLevel level, std::string_view line) {
  Outlets& outlets = TheOutlets();
  const std::scoped_lock lock(outlets.mutex);
  outlets.printer.log(PrinterLevel(level), spdlog::string_view_t(line.data(), line.size()));
  for (const auto* handler : outlets.handlers) (*handler)(level, line);
}

void SetPrintedLogLevel(LogLevel level) { TheOutlets().printer.set_level(PrinterLevel(level)); }

LogListener::LogListener(Handler handler) : mHandler(std::move(handler)) {
  const std::scoped_lock lock(TheOutlets().mutex);
  TheOutlets().handlers.push_back(&mHandler);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(TheOutlets().mutex);
  std::erase(TheOutlets().handlers, &mHandler);
}

}  // namespace glimmora
