// Fixtures shared by the platform tests: a private temporary folder, scoped environment variables,
// time zone and umask, and a captured log.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

namespace platform_test {

// A private temporary folder named after the platform tests.
class TempFolder : public test_support::TempFolder {
 public:
  TempFolder() : test_support::TempFolder("jianghu-platform") {}
};

// Sets (or with nullopt unsets) an environment variable and puts the old value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value)
      ::setenv(name_.c_str(), value->c_str(), 1);
    else
      ::unsetenv(name_.c_str());
  }
  std::string name_;
  std::optional<std::string> old_;
};

// The process's time zone for the scope, in POSIX TZ form ("CST-8") so no zone database is needed.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const std::string& tz) { env_.emplace("TZ", tz); ::tzset(); }
  ~ScopedTimeZone() {
    env_.reset();
    ::tzset();
  }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  std::optional<ScopedEnv> env_;
};

class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
  ~ScopedUmask() { ::umask(old_); }

 private:
  mode_t old_;
};

// Every log line written during the scope, in place of the usual sinks.
class LogCapture {
 public:
  LogCapture() {
    engine::Log::SetSinks({[this](engine::LogLevel level, std::string_view message) {
      lines.push_back(std::string(engine::LogLevelName(level)) + ": " + std::string(message));
    }});
  }
  ~LogCapture() { engine::Log::ResetToStderr(); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::string All() const {
    std::string all;
    for (const auto& line : lines) all += line + "\n";
    return all;
  }
  std::vector<std::string> lines;
};

using test_support::ReadText;
using test_support::WriteText;

inline mode_t FileMode(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return 0;
  return st.st_mode & 07777;
}

}  // namespace platform_test
