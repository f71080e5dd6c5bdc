// Shared by the data tool tests: the committed data set, loaded once, and a private temporary folder.
#pragma once

#include <filesystem>

#include "support/temp_folder.h"
#include "tools/gamedata/data_set.h"

namespace gamedata_test {

inline const std::filesystem::path kDataDir = GAMEDATA_DATA_DIR;

// The committed data set; tests that change it take a DeepCopy.
inline const gamedata::DataSet& Committed() {
  static const gamedata::LoadResult loaded = gamedata::LoadDataSet(kDataDir);
  return loaded.data;
}

// A private temporary folder named after the data tool tests.
class TempFolder : public test_support::TempFolder {
 public:
  TempFolder() : test_support::TempFolder("jianghu-gamedata") {}
};

}  // namespace gamedata_test
