// The engine's log: every line goes to the installed sinks (stderr by default, a file when the
// platform adds one). Game code writes debug output here, never secrets.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Replaces every sink; an empty list silences the log (tests capture it this way).
  static void SetSinks(std::vector<Sink> sinks);
  static void AddSink(Sink sink);
  static void ResetToStderr();
};

std::string_view LogLevelName(LogLevel level);

}  // namespace engine
