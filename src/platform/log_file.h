// The log file DATA/jianghu.log beside the engine's stderr log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline constexpr const char* kLogFileName = "jianghu.log";

// Adds an engine::Log sink that appends "yyyy-MM-dd HH:mm:ss.fff [level] message" lines (local time
// of platform::Clock) to dataFolder/jianghu.log, flushed line by line; the other sinks stay. A log
// that has grown past 4 MiB is first moved to jianghu.log.1. Creates the folder when missing.
// Returns false, having logged why, when the file cannot be opened.
bool InstallLogFile(const std::filesystem::path& dataFolder);

// The line written for a message at a moment (without the line break).
std::string FormatLogLine(int64_t epochMs, std::string_view level, std::string_view message);

}  // namespace platform
