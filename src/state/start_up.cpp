// The read-or-create sequence of the save at start.
#include "state/start_up.h"

#include <filesystem>
#include <system_error>

#include "engine/log.h"
#include "state/file_utils.h"
#include "state/pub_data.h"

namespace fs = std::filesystem;

namespace state {
namespace {

// Staged saves that a crash left behind; the save itself is whole either way.
void RemoveStaleStagedSaves() {
  std::error_code ec;
  // The error-code overload does not throw: a temp folder that is missing or cannot be queried
  // gives false, and there is nothing to sweep.
  if (!fs::is_directory(FileUtils::tempPath, ec)) return;
  for (const auto& entry : fs::directory_iterator(FileUtils::tempPath, ec)) {
    // Each removal has its own error code, so one file that cannot be deleted is logged and passed
    // over without overwriting ec, which is read after the loop.
    std::error_code removeError;
    fs::remove(entry.path(), removeError);
    if (removeError)
      engine::Log::Warning("cannot remove " + entry.path().string() + ": " + removeError.message());
  }
  if (ec) engine::Log::Warning("cannot list " + FileUtils::tempPath + ": " + ec.message());
}

}  // namespace

std::string LoadOrCreatePlayer() {
  PubData::area = "001";
  auto& files = FileUtils::GetInstance();
  std::error_code ec;
  fs::create_directories(FileUtils::persistDataPath, ec);
  if (ec) return "cannot create the save folder " + FileUtils::persistDataPath + ": " + ec.message();
  RemoveStaleStagedSaves();
  PubData::RemoveStaleRestoreFolders(FileUtils::persistDataPath);

  FileResult result = files.ReadPlayerJson();
  if (result.status == FileStatus::Failed) result.error += "; the file was left as it is";
  // Creation hangs on NoFile alone. A Failed read skips it and reaches the error return below,
  // which also catches a failed CreatePlayer because its outcome replaces result.
  if (result.status == FileStatus::NoFile) {
    result = files.CreatePlayer();
    if (result.done()) engine::Log::Info("a new player was created");
  }
  if (!result.done()) {
    engine::Log::Error(result.error);
    return result.error;
  }
  return "";
}

}  // namespace state
