// The engine's log and its stderr sink.
#include "engine/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Log lines fan out from a single Write to a process-wide list of sinks, called in list order on
// the caller's thread. The list starts with the stderr sink, and replacing or extending it affects
// later lines only. The views are not null-terminated, so each print passes an explicit length.
void WriteStderr(LogLevel level, std::string_view message) {
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(LogLevelName(level).size()),
               LogLevelName(level).data(), static_cast<int>(message.size()), message.data());
}

// A function-local static is built on first use, so logging works even from another file's static
// initialiser.
std::vector<Log::Sink>& Sinks() {
  static std::vector<Log::Sink> sinks{WriteStderr};
  return sinks;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  for (auto& sink : Sinks()) sink(level, message);
}

void Log::SetSinks(std::vector<Sink> sinks) { Sinks() = std::move(sinks); }
void Log::AddSink(Sink sink) { Sinks().push_back(std::move(sink)); }
void Log::ResetToStderr() { Sinks() = {WriteStderr}; }

}  // namespace engine
