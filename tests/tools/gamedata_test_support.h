// Shared by the data tool tests: the committed data set, loaded once, and a private temporary folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tools/gamedata/data_set.h"

namespace gamedata_test {

inline const std::filesystem::path kDataDir = GAMEDATA_DATA_DIR;

// The committed data set; tests that change it take a DeepCopy.
inline const gamedata::DataSet& Committed() {
  static const gamedata::LoadResult loaded = gamedata::LoadDataSet(kDataDir);
  return loaded.data;
}

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "jianghu-gamedata-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed for " << pattern;
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace gamedata_test
