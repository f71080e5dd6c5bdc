// The backup archive on libzip.
#include "state/zip_helper.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/files.h"

namespace fs = std::filesystem;

namespace state {
namespace {

// Packs a folder into one zip archive, optionally with a password, and unpacks such an archive
// into a target folder. Compress lists the files, copies each into memory and adds it under its
// path relative to the folder; the archive reaches the disk only at the final close. Extract first
// checks every entry name and then unpacks block by block under a limit on the total size.
// Failures come back as a ZipResult with a message.
constexpr std::size_t kBlock = 4096;

std::string ZipError(zip_t* za) { return zip_error_strerror(zip_get_error(za)); }

// An opened entry keeps its own error state, apart from the archive's, so read errors have to be
// fetched from here and before the entry is closed.
std::string ZipFileError(zip_file_t* zf) { return zip_error_strerror(zip_file_get_error(zf)); }

struct ArchiveCloser {
  // Discarding drops the handle without writing. Each early return in Compress therefore leaves an
  // archive already at that path as it was.
  void operator()(zip_t* za) const { zip_discard(za); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

// Compares the whole segment, so a name such as "a..b" is not taken for a step upwards.
bool IsDotDot(std::string_view segment) { return segment == ".."; }

// True when a segment of the name, split at "/" or "\", is "..".
bool HasParentSegment(std::string_view name) {
  std::size_t start = 0;
  // Runs one step past the last character so that the final segment is tested too. For "a/../b"
  // the segment "a" ends at index 1 and ".." at index 4, which returns true.
  for (std::size_t i = 0; i <= name.size(); ++i) {
    if (i == name.size() || name[i] == '/' || name[i] == '\\') {
      if (IsDotDot(name.substr(start, i - start))) return true;
      start = i + 1;
    }
  }
  return false;
}

}  // namespace

void ZipHelper::CreateZipFolder(const std::string& zipPath) {
  const fs::path folder = fs::path(zipPath).parent_path();
  // A bare file name such as "a.zip" has no parent folder, and there is nothing to create.
  if (folder.empty()) return;
  std::error_code ec;
  // The error is dropped here; a missing folder shows up when Compress opens or writes the
  // archive.
  fs::create_directories(folder, ec);
}

void ZipHelper::CreateExtractFolder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
}

std::vector<std::string> ZipHelper::GetCompressFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path().string());
  }
  // Directory iteration has no fixed order; sorting gives the entries the same order for the same
  // set of files.
  std::sort(files.begin(), files.end());
  return files;
}

ZipResult ZipHelper::Compress(const std::string& folder, const std::string& zipPath, int level,
                              const std::string& password) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return ZipResult::Fail("the folder " + folder + " does not exist");
  CreateZipFolder(zipPath);

  int err = 0;
  // libzip writes the archive to a temporary file and renames it into place when it is closed.
  Archive za(zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err));
  if (!za) {
    zip_error_t error;
    zip_error_init_with_code(&error, err);
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return ZipResult::Fail("cannot create the archive " + zipPath + ": " + why);
  }
  const fs::path base(folder);
  const std::vector<std::string> files = GetCompressFiles(folder);
  // An archive without entries is not written at all, and a backup of nothing restores nothing.
  if (files.empty()) return ZipResult::Fail("the folder " + folder + " holds no file");
  for (const std::string& file : files) {
    std::string readError;
    std::optional<std::string> bytes = platform::ReadWholeFile(file, readError);
    if (!bytes) return ZipResult::Fail("cannot read " + file + ": " + readError);
    // Makes the name independent of where the folder lies, with forward slashes: for the folder
    // "save", the file "save/a/b.txt" becomes "a/b.txt".
    const std::string name = fs::path(file).lexically_relative(base).generic_string();

    // The source owns a copy of the bytes and frees it with the archive.
    void* data = std::malloc(std::max<std::size_t>(bytes->size(), 1));
    if (!data) return ZipResult::Fail("out of memory while archiving " + file);
    std::memcpy(data, bytes->data(), bytes->size());
    // The last argument hands the buffer to the source, which frees it from then on. Only if
    // creating the source fails does it still belong to this function.
    zip_source_t* source = zip_source_buffer(za.get(), data, bytes->size(), 1);
    if (!source) {
      std::free(data);
      return ZipResult::Fail("cannot archive " + file + ": " + ZipError(za.get()));
    }
    const zip_int64_t index = zip_file_add(za.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
      // The archive takes over the source only when the add succeeds; after a failure it has to be
      // freed here, and the buffer goes with it.
      zip_source_free(source);
      return ZipResult::Fail("cannot add " + name + ": " + ZipError(za.get()));
    }
    // The settings apply to this one entry, so they are repeated for every file. An empty password
    // leaves the entry unencrypted.
    const auto i = static_cast<zip_uint64_t>(index);
    // The entry keeps the date its source was made, the moment of archiving: this libzip derives
    // the encryption header's check byte from the source's date, so an entry dated otherwise would
    // not decipher.
    if (zip_set_file_compression(za.get(), i, ZIP_CM_DEFLATE, static_cast<zip_uint32_t>(level)) != 0 ||
        (!password.empty() && zip_file_set_encryption(za.get(), i, ZIP_EM_TRAD_PKWARE, password.c_str()) != 0))
      return ZipResult::Fail("cannot set up the entry " + name + ": " + ZipError(za.get()));
  }
  // A failed close leaves the handle valid, so its error can still be read and the deleter
  // discards it. A successful one frees it, which is why it must be released below and not
  // discarded a second time.
  if (zip_close(za.get()) != 0) return ZipResult::Fail("cannot write the archive " + zipPath + ": " + ZipError(za.get()));
  (void)za.release();
  return ZipResult::Ok();
}

std::optional<std::string> ZipHelper::CreateExtractPath(const std::string& target, const std::string& entryName) {
  std::string_view name = entryName;
  // Drops everything up to the first backslash, then any leading slashes: "x\a/b.txt" becomes
  // "a/b.txt", and "/a.txt" becomes "a.txt".
  if (const auto backslash = name.find('\\'); backslash != std::string_view::npos) name.remove_prefix(backslash + 1);
  while (!name.empty() && name.front() == '/') name.remove_prefix(1);
  // Tested after the prefixes are gone, on the name that is really joined. The root check matters
  // because joining a rooted path would replace the target instead of extending it.
  if (name.empty() || HasParentSegment(name) || fs::path(name).has_root_path()) return std::nullopt;
  return (fs::path(target) / fs::path(name)).string();
}

ZipResult ZipHelper::Extract(const std::string& zipPath, const std::string& target, const std::string& password) {
  std::error_code ec;
  if (!fs::is_regular_file(zipPath, ec)) return ZipResult::Fail("there is no archive at " + zipPath);
  int err = 0;
  // Opened read-only with extra consistency checks, so an archive whose structure contradicts
  // itself already fails here.
  Archive za(zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err));
  if (!za) {
    zip_error_t error;
    zip_error_init_with_code(&error, err);
    std::string why = zip_error_strerror(&error);
    zip_error_fini(&error);
    return ZipResult::Fail("the archive " + zipPath + " cannot be opened: " + why);
  }
  // Becomes the default for all entries opened later, so zip_fopen_index needs no password of its
  // own.
  if (!password.empty() && zip_set_default_password(za.get(), password.c_str()) != 0)
    return ZipResult::Fail("cannot set the archive password: " + ZipError(za.get()));

  const zip_int64_t count = zip_get_num_entries(za.get(), 0);
  struct Entry {
    zip_uint64_t index;
    std::string path;
  };
  std::vector<Entry> entries;
  // Every name first: a hostile entry refuses the archive before any byte is written.
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(za.get(), static_cast<zip_uint64_t>(i), 0);
    if (!raw) return ZipResult::Fail("entry " + std::to_string(i) + " has no name: " + ZipError(za.get()));
    const std::string name = raw;
    // Folder entries are skipped, since the folders are derived from the file paths below; an
    // empty folder in the archive is therefore not recreated.
    if (!name.empty() && (name.back() == '/' || name.back() == '\\')) continue;
    std::optional<std::string> path = CreateExtractPath(target, name);
    if (!path) return ZipResult::Fail("the entry \"" + name + "\" would be written outside the target folder");
    entries.push_back({static_cast<zip_uint64_t>(i), *path});
  }

  CreateExtractFolder(target);
  std::uint64_t total = 0;
  std::vector<char> block(kBlock);
  for (const Entry& entry : entries) {
    fs::create_directories(fs::path(entry.path).parent_path(), ec);
    if (ec) return ZipResult::Fail("cannot create the folder for " + entry.path + ": " + ec.message());
    zip_file_t* zf = zip_fopen_index(za.get(), entry.index, 0);
    if (!zf) return ZipResult::Fail("cannot open the entry for " + entry.path + ": " + ZipError(za.get()));
    std::ofstream out(entry.path, std::ios::binary | std::ios::trunc);
    if (!out) {
      zip_fclose(zf);
      return ZipResult::Fail("cannot create " + entry.path + ": " + std::strerror(errno));
    }
    for (;;) {
      const zip_int64_t n = zip_fread(zf, block.data(), block.size());
      if (n < 0) {
        std::string why = ZipFileError(zf);
        zip_fclose(zf);
        return ZipResult::Fail("cannot unpack " + entry.path + ": " + why);
      }
      if (n == 0) break;
      // Counts bytes actually unpacked, over all entries together, and not the sizes the archive
      // declares. The check comes before the write, so the block that passes the limit is not
      // written.
      total += static_cast<std::uint64_t>(n);
      if (total > kMaxExtractBytes) {
        zip_fclose(zf);
        return ZipResult::Fail("the archive unpacks to more than " + std::to_string(kMaxExtractBytes) + " bytes");
      }
      out.write(block.data(), n);
    }
    // The checksum is compared once the entry has been read to its end.
    if (const int closed = zip_fclose(zf); closed != 0) {
      zip_error_t error;
      zip_error_init_with_code(&error, closed);
      std::string why = zip_error_strerror(&error);
      zip_error_fini(&error);
      return ZipResult::Fail("the entry for " + entry.path + " is damaged: " + why);
    }
    // Closing flushes what is still buffered. A failed write leaves the stream in its error state,
    // so this one check after the close covers every block of the file.
    out.close();
    if (!out) return ZipResult::Fail("cannot write " + entry.path);
  }
  return ZipResult::Ok();
}

}  // namespace state
