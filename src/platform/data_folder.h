// The persistent data folder DATA (the save, the backup archive, the log).
#pragma once

#include <filesystem>

namespace platform {

class DataFolder {
 public:
  // $XDG_DATA_HOME/jianghu, with $HOME/.local/share/jianghu when XDG_DATA_HOME is unset (or not
  // absolute). Throws std::runtime_error when there is no home folder either.
  static std::filesystem::path DefaultPath();
  // The folder set by Set(), else DefaultPath(). The folder is not created here.
  static std::filesystem::path Get();
  // Overrides the folder (the command line does); a relative path is made absolute now, so that a
  // later change of the working folder does not move DATA.
  static void Set(const std::filesystem::path& folder);
  // Back to DefaultPath() (tests).
  static void Reset();
};

}  // namespace platform
