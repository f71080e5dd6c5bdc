// What every fuzz target shares: a quiet log, a private scratch folder and the fixed cipher key.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "state/security_helper.h"

namespace fuzz {

// The key the seed files were enciphered with.
inline constexpr const char* kKey = "FUZZ0KEY12345678";

// The targets log a great deal on bad input; nobody reads it.
inline void QuietLog() { engine::Log::SetSinks({}); }

// A fresh folder for this process, removed at exit: JIANGHU_FUZZ_SCRATCH when set (a run that must
// take the same course every time needs the same file names), else a new one under the temporary
// folder.
inline const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    if (const char* fixed = std::getenv("JIANGHU_FUZZ_SCRATCH"); fixed && *fixed) {
      std::error_code ec;
      std::filesystem::remove_all(fixed, ec);
      std::filesystem::create_directories(fixed, ec);
      if (ec) {
        std::fprintf(stderr, "cannot make %s: %s\n", fixed, ec.message().c_str());
        std::abort();
      }
      return std::filesystem::absolute(fixed);
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "jianghu-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
      std::perror("mkdtemp");
      std::abort();
    }
    return std::filesystem::path(pattern);
  }();
  // Registered once the folder exists, so that it runs before the folder's name is destroyed.
  static const bool removedAtExit = std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(Scratch(), ec);
  }) == 0;
  (void)removedAtExit;
  return folder;
}

inline std::string Encipher(std::string_view plain) {
  auto cipher = state::SecurityHelper::AESEncrypt(std::string(plain), kKey);
  return cipher.text.value_or("");
}

// A broken promise of the code under test: libFuzzer keeps the input that made it.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

}  // namespace fuzz
