// File helpers of the platform layer.
#include "platform/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "platform/secure_random.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// Finds folders from the environment, reads whole files, and creates files that appear under their
// name complete or not at all. Creation makes the parent folders, fills a temporary file beside
// the target, flushes it and then links it to the final name. Failures on that path end in an
// exception carrying the path and the errno text.
[[noreturn]] void Fail(const std::string& what, const fs::path& path, int err) {
  throw std::runtime_error(what + " \"" + path.string() + "\": " + std::strerror(err));
}

// Recurses up to the nearest existing folder and creates on the way back: with only a present,
// a/b/c makes a/b, then a/b/c. The empty parent of a bare file name ends the recursion.
void CreateParents(const fs::path& folder) {
  if (folder.empty()) return;
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  CreateParents(folder.parent_path());
  // EEXIST is accepted because another process may have made the folder since the check above.
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Fail("cannot create the folder", folder, errno);
}

}  // namespace

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/') return pw->pw_dir;
  throw std::runtime_error("cannot find the home folder: HOME is not set to an absolute path");
}

fs::path XdgFolder(const char* variable, const fs::path& fallbackUnderHome) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
  // The home folder is looked up only at this point, so an absolute variable works even where no
  // home can be found.
  return HomeFolder() / fallbackUnderHome;
}

std::optional<std::string> ReadWholeFile(const fs::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::strerror(errno);
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    error = "read error";
    return std::nullopt;
  }
  // An empty file gives an empty string, not nullopt.
  return text.str();
}

CreateResult CreateFileExclusive(const fs::path& path, std::string_view content, mode_t mode) {
  CreateParents(path.parent_path());
  // It sits in the target's own folder because link() and rename() cannot cross file systems. The
  // random part keeps processes creating the same target apart.
  const fs::path temp = path.parent_path() / ("." + path.filename().string() + "." +
                                              SecureRandomText(12) + ".tmp");
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) Fail("cannot create", temp, errno);
  // Takes errno as an argument, read before close() and unlink() can change it. Fail() throws, so
  // the code after a call to this runs only on success.
  const auto cleanUp = [&](const char* what, int err) {
    ::close(fd);
    ::unlink(temp.c_str());
    Fail(what, path, err);
  };
  // The mode given to open() is narrowed by the umask; set it exactly.
  if (::fchmod(fd, mode) != 0) cleanUp("cannot set the mode of", errno);
  // write() may take part of the data: if 4 of 10 bytes go out, the next round sends the other 6.
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      cleanUp("cannot write", errno);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) cleanUp("cannot flush", errno);
  // Not handled by cleanUp, which would close the descriptor a second time.
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    Fail("cannot write", path, err);
  }
  // link() fails when the target exists, unlike rename(), which would replace it.
  int linked = ::link(temp.c_str(), path.c_str());
  int err = errno;
  if (linked != 0 && (err == EPERM || err == EOPNOTSUPP)) {
    // Some file systems have no hard links; rename() then, which leaves only a tiny window in which
    // another process's file could be replaced.
    std::error_code ec;
    if (fs::exists(path, ec)) {
      // Joins the path of a link() that found the target: the temporary file is removed and
      // AlreadyExists returned.
      err = EEXIST;
    } else {
      linked = ::rename(temp.c_str(), path.c_str());
      err = errno;
      // The rename used up the temporary name, so there is nothing to unlink.
      if (linked == 0) return CreateResult::Created;
    }
  }
  ::unlink(temp.c_str());
  if (linked == 0) return CreateResult::Created;
  if (err == EEXIST) return CreateResult::AlreadyExists;
  Fail("cannot create", path, err);
}

}  // namespace platform
