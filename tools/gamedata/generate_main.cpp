// gamedata_generate: writes the generated data set into the data folder (only the files whose
// text changes), or prints the balance report of the knobs.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "tools/gamedata/checker.h"
#include "tools/gamedata/generator.h"

namespace {

// Chooses the mode from the argument count and the first argument; anything else prints the usage
// and exits with 2. In data mode the whole set is built and checked in memory before the folder is
// touched, then compared and written file by file. The exit code names the stage that failed: 1
// for the check, 3 for a folder or file.
constexpr const char* kUsage =
    "usage: gamedata_generate --data DIR   write the generated data set into DIR\n"
    "       gamedata_generate --report     print the reference hero against the enemies\n";

// Compares bytes: both this read and the write in main are binary, so no line-ending translation
// can make equal text look different. A file that cannot be opened counts as changed, which is how
// a missing one gets created.
bool Same(const std::filesystem::path& file, const std::string& text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream old;
  old << in.rdbuf();
  return old.str() == text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "--report") {
    std::cout << gamedata::BalanceReport();
    return 0;
  }
  if (argc != 3 || std::string_view(argv[1]) != "--data") {
    std::cerr << kUsage;
    return 2;
  }
  const std::filesystem::path folder = argv[2];
  const auto data = gamedata::GenerateDataSet();
  // Refuse to write what the game could not use.
  const auto problems = gamedata::CheckDataSet(data);
  if (!problems.empty()) {
    for (const auto& p : problems) std::cerr << "gamedata_generate: " << p << "\n";
    std::cerr << "gamedata_generate: the knobs give " << problems.size() << " problem(s); nothing written\n";
    return 1;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    std::cerr << "gamedata_generate: cannot create " << folder.string() << ": " << ec.message() << "\n";
    return 3;
  }
  for (const auto& [name, text] : gamedata::RenderDataFiles(data)) {
    const auto file = folder / name;
    if (Same(file, text)) continue;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Pushes the buffered text out now, so that a full disk shows in the test below; the
    // destructor would swallow the error.
    out.flush();
    if (!out) {
      std::cerr << "gamedata_generate: cannot write " << file.string() << "\n";
      return 3;
    }
    std::cout << "gamedata_generate: wrote " << file.string() << "\n";
  }
  return 0;
}
