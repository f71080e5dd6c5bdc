// libzip in memory: read the first entry of one archive, write it under another name.
#include "tools/localserver/archive_fault.h"

#include <zip.h>

#include <memory>

namespace localserver {
namespace {

std::string ZipError(zip_error_t* error) {
  std::string text = zip_error_strerror(error);
  zip_error_fini(error);
  return text;
}

}  // namespace

std::optional<std::string> ArchiveWithEntryName(const std::string& archive, const std::string& password,
                                                const std::string& entryName, std::string& why) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* in = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
  if (!in) {
    why = ZipError(&error);
    return std::nullopt;
  }
  zip_t* src = zip_open_from_source(in, ZIP_RDONLY, &error);
  if (!src) {
    zip_source_free(in);
    why = "the stored archive cannot be opened: " + ZipError(&error);
    return std::nullopt;
  }
  std::unique_ptr<zip_t, decltype(&zip_discard)> srcGuard(src, &zip_discard);
  if (zip_get_num_entries(src, 0) < 1) {
    why = "the stored archive has no entry";
    return std::nullopt;
  }
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(src, 0, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
    why = "the stored archive's entry cannot be read";
    return std::nullopt;
  }
  zip_file_t* entry = zip_fopen_index_encrypted(src, 0, 0, password.c_str());
  if (!entry) {
    why = std::string("the stored archive's entry cannot be opened: ") + zip_strerror(src);
    return std::nullopt;
  }
  std::string content(static_cast<std::size_t>(st.size), '\0');
  const zip_int64_t n = zip_fread(entry, content.data(), content.size());
  zip_fclose(entry);
  if (n != static_cast<zip_int64_t>(content.size())) {
    why = "the stored archive's entry cannot be read";
    return std::nullopt;
  }

  zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
  if (!out) {
    why = ZipError(&error);
    return std::nullopt;
  }
  zip_t* dst = zip_open_from_source(out, ZIP_TRUNCATE, &error);
  if (!dst) {
    zip_source_free(out);
    why = ZipError(&error);
    return std::nullopt;
  }
  // Keep the buffer alive past zip_close, which writes the archive into it.
  zip_source_keep(out);
  std::unique_ptr<zip_source_t, decltype(&zip_source_free)> outGuard(out, &zip_source_free);
  zip_source_t* data = zip_source_buffer(dst, content.data(), content.size(), 0);
  const zip_int64_t index = data ? zip_file_add(dst, entryName.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0 || zip_set_file_compression(dst, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) != 0 ||
      zip_file_set_encryption(dst, static_cast<zip_uint64_t>(index), ZIP_EM_TRAD_PKWARE, password.c_str()) != 0 ||
      zip_close(dst) != 0) {
    why = std::string("the hostile archive cannot be written: ") + zip_strerror(dst);
    if (index < 0 && data) zip_source_free(data);
    zip_discard(dst);
    return std::nullopt;
  }
  if (zip_source_open(out) != 0) {
    why = "the hostile archive cannot be read back";
    return std::nullopt;
  }
  std::string bytes;
  char buf[8192];
  zip_int64_t got;
  while ((got = zip_source_read(out, buf, sizeof buf)) > 0) bytes.append(buf, static_cast<std::size_t>(got));
  zip_source_close(out);
  return bytes;
}

}  // namespace localserver
