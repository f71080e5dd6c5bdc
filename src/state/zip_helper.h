// ZipHelper: the backup archive of the player folder, a ZIP whose entries are deflated at the given
// level and enciphered with the format's traditional password encryption, and its unpacking.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace state {

// What became of an archive operation; `error` says why it failed.
struct ZipResult {
  bool ok = false;
  std::string error;

  explicit operator bool() const { return ok; }
  static ZipResult Ok() { return {true, {}}; }
  static ZipResult Fail(std::string why) { return {false, std::move(why)}; }
};

class ZipHelper {
 public:
  // Unpacking stops with an error once the entries hold more than this many bytes: a save is a
  // few megabytes at most, and a downloaded archive must not fill the disk.
  static constexpr std::uint64_t kMaxExtractBytes = 64ull << 20;

  // Fails when the folder does not exist. Otherwise creates the archive's folder when missing and
  // writes the archive of every file under the folder over any file at the archive path: one entry
  // per file, named by its path relative to the folder with "/" between levels, dated at the
  // moment of archiving. The archive appears whole or not at all; any failure while writing it fails.
  static ZipResult Compress(const std::string& folder, const std::string& zipPath, int level,
                            const std::string& password);
  static void CreateZipFolder(const std::string& zipPath);
  // Paths of all regular files under the folder, in all subfolders, sorted.
  static std::vector<std::string> GetCompressFiles(const std::string& folder);

  // Fails when no archive exists at the path. Otherwise opens it with the password (none when
  // empty), creates the target folder when missing and writes every file entry into it (directory
  // entries are skipped). Every entry name is checked before anything is written: an archive with an
  // entry that would land outside the target folder is refused whole. A wrong password, a damaged
  // or truncated archive, or more than kMaxExtractBytes fail; what was written may then be partial,
  // so the caller unpacks into a folder of its own.
  static ZipResult Extract(const std::string& zipPath, const std::string& target, const std::string& password);
  // The path at which an entry is written: the name without everything up to and including its first
  // "\" and without its leading "/", joined to the target folder. Nothing when what is left is empty,
  // absolute, or holds a ".." segment.
  static std::optional<std::string> CreateExtractPath(const std::string& target, const std::string& entryName);
  static void CreateExtractFolder(const std::string& folder);
};

}  // namespace state
