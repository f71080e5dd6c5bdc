// The log file sink.
#include "platform/log_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/log.h"
#include "platform/clock.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// 4u << 20 is 4,194,304 bytes. A log of exactly this size is still appended to; one byte more and
// it is moved aside.
constexpr std::uintmax_t kRotateBytes = 4u << 20;

// State shared by the copies of the sink. The mutex guards both the stream and the failed flag,
// and the stream is closed when the last copy of the sink lets go of it.
struct LogFile {
  std::mutex mutex;
  std::FILE* file = nullptr;
  bool failed = false;
  ~LogFile() {
    if (file) std::fclose(file);
  }
};

// Called before the log is opened, so the open that follows starts a new file. A missing log makes
// file_size fail, which simply returns. The rename replaces an earlier ".1", so one old log is
// kept. If it fails, the large log goes on growing.
void RotateIfLarge(const fs::path& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size <= kRotateBytes) return;
  fs::path old = path;
  old += ".1";
  fs::rename(path, old, ec);
  if (ec) engine::Log::Warning("cannot move the old log \"" + path.string() + "\" aside: " + ec.message());
}

}  // namespace

std::string FormatLogLine(int64_t epochMs, std::string_view level, std::string_view message) {
  const DateTime t = LocalFromEpochMs(epochMs);
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d", t.year, t.month, t.day, t.hour,
                t.minute, t.second, t.millisecond);
  std::string line = stamp;
  line += " [";
  line += level;
  line += "] ";
  line += message;
  return line;
}

bool InstallLogFile(const fs::path& dataFolder) {
  std::error_code ec;
  fs::create_directories(dataFolder, ec);
  if (ec) {
    engine::Log::Error("cannot create the data folder \"" + dataFolder.string() + "\": " + ec.message());
    return false;
  }
  const fs::path path = dataFolder / kLogFileName;
  RotateIfLarge(path);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  std::FILE* file = fd >= 0 ? ::fdopen(fd, "a") : nullptr;
  if (!file) {
    // Saved at once, because close() may overwrite errno before the message is built.
    const int err = errno;
    if (fd >= 0) ::close(fd);
    engine::Log::Error("cannot open the log file \"" + path.string() + "\": " + std::strerror(err));
    return false;
  }
  auto log = std::make_shared<LogFile>();
  log->file = file;
  engine::Log::AddSink([log](engine::LogLevel level, std::string_view message) {
    // Built before the lock is taken, so threads wait for each other only while writing. Lines can
    // therefore land slightly out of time order.
    const std::string line = FormatLogLine(Clock::NowMs(), engine::LogLevelName(level), message) + "\n";
    std::lock_guard lock(log->mutex);
    const bool written = std::fwrite(line.data(), 1, line.size(), log->file) == line.size() &&
                         std::fflush(log->file) == 0;
    // The log cannot report its own failure through itself; say it once on stderr.
    if (!written && !log->failed) {
      log->failed = true;
      std::fprintf(stderr, "[error] writing the log file failed: %s\n", std::strerror(errno));
    }
  });
  return true;
}

}  // namespace platform
