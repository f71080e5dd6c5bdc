// File helpers of the platform layer: home folder, whole-file reads, and creating a file without
// ever replacing one that another process made first.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

namespace platform {

// $HOME, else the password database's home of the current user. Throws std::runtime_error when
// neither gives an absolute path.
std::filesystem::path HomeFolder();

// The value of an XDG base-directory variable when it is set to an absolute path (the XDG rules say
// relative values are to be ignored), else home / fallback.
std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& fallbackUnderHome);

// The whole file, or nullopt with `error` set to the system's reason.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error);

enum class CreateResult { Created, AlreadyExists };

// Writes `content` to a temporary file next to `path` with `mode`, flushes it and links it into place
// only if `path` does not exist yet, so two processes starting at once never replace each other's
// file and nobody sees half a file. Missing parent folders are created (mode 0700 for new ones).
// Throws std::runtime_error naming the path on any other failure.
CreateResult CreateFileExclusive(const std::filesystem::path& path, std::string_view content, mode_t mode);

}  // namespace platform
