// The persistent data folder and its override.
#include "platform/data_folder.h"

#include <mutex>
#include <optional>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Get() prefers the folder stored by Set() and otherwise works out the default anew on each call;
// the mutex guards the stored folder.
std::mutex mutex;
std::optional<fs::path> overridden;

}  // namespace

fs::path DataFolder::DefaultPath() { return XdgFolder("XDG_DATA_HOME", ".local/share") / "jianghu"; }

fs::path DataFolder::Get() {
  {
    std::lock_guard lock(mutex);
    if (overridden) return *overridden;
  }
  return DefaultPath();
}

void DataFolder::Set(const fs::path& folder) {
  // With /tmp as working folder, "a/../b" becomes /tmp/b; symbolic links are not looked up.
  fs::path absolute = fs::absolute(folder).lexically_normal();
  std::lock_guard lock(mutex);
  overridden = std::move(absolute);
}

void DataFolder::Reset() {
  std::lock_guard lock(mutex);
  overridden.reset();
}

}  // namespace platform
