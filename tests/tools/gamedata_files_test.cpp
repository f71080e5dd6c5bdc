// The data folder's files: the committed ones are exactly the generator's output, and the loader
// names files and members that are not in the records' form.
#include <gtest/gtest.h>

#include <string>

#include "support/file_text.h"
#include "tests/tools/gamedata_test_support.h"
#include "tools/gamedata/generator.h"

namespace {

using test_support::ReadText;
using test_support::WriteText;

// The check goes from the generator to the folder: each rendered name must exist there and hold
// the same text. A missing file ends the test at once, while a differing one is only recorded, so
// a single run lists every file that differs.
TEST(GamedataFiles, CommittedDataIsTheGeneratorsOutput) {
  for (const auto& [name, text] : gamedata::RenderDataFiles(gamedata::GenerateDataSet())) {
    const auto file = gamedata_test::kDataDir / name;
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // A difference means a hand edit or knobs changed without regenerating:
    // run gamedata_generate --data data and commit the result.
    EXPECT_TRUE(ReadText(file) == text) << name << " differs from the generator's output";
  }
}

// Writes the rendered set, loads it and renders it again, so the comparison is between texts and
// needs no equality on the records.
TEST(GamedataFiles, RenderedFilesLoadBackToTheSameSet) {
  gamedata_test::TempFolder folder;
  const auto data = gamedata::GenerateDataSet();
  const auto files = gamedata::RenderDataFiles(data);
  for (const auto& [name, text] : files) WriteText(folder.path() / name, text);
  const auto loaded = gamedata::LoadDataSet(folder.path());
  // The message is built only when the assertion fails, so front() is never called on an empty
  // list.
  ASSERT_TRUE(loaded.problems.empty()) << loaded.problems.front();
  const auto again = gamedata::RenderDataFiles(loaded.data);
  // Files are paired by index, which relies on both renderings giving the same files in the same
  // order.
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_TRUE(again[i].second == files[i].second) << files[i].first;
}

// One row of the table: a single text edit to one data file, and a fragment that the loader's
// problems must then contain.
struct BrokenFile {
  const char* name;
  const char* file;
  const char* from;  // first occurrence replaced
  const char* to;
  const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failing case would be shown as raw bytes.
void PrintTo(const BrokenFile& c, std::ostream* os) { *os << c.name; }

class GamedataBadFile : public ::testing::TestWithParam<BrokenFile> {};

// The whole data folder is copied first, so the row's edit is the only difference from the
// committed set and the committed files stay untouched.
TEST_P(GamedataBadFile, IsNamed) {
  gamedata_test::TempFolder folder;
  for (const auto& entry : std::filesystem::directory_iterator(gamedata_test::kDataDir))
    std::filesystem::copy_file(entry.path(), folder.path() / entry.path().filename());
  const auto& c = GetParam();
  const auto file = folder.path() / c.file;
  std::string text = ReadText(file);
  const auto at = text.find(c.from);
  // Guards the replace below, which would throw on npos: a row whose text has gone from the data
  // fails here and shows that text.
  ASSERT_NE(at, std::string::npos) << c.from;
  // An empty replacement deletes the match: the NotJson row turns the leading "{" of its file into
  // nothing.
  text.replace(at, std::string(c.from).size(), c.to);
  WriteText(file, text);

  const auto problems = gamedata::LoadDataSet(folder.path()).problems;
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  // A substring search over all problems joined, so a row may give just the start of a message, as
  // WrongType does, and further problems do no harm.
  EXPECT_NE(all.find(c.expected), std::string::npos) << "expected \"" << c.expected << "\", got:\n" << all;
}

// A misspelt member would be dropped without a word by the records' reader.
const BrokenFile kBadFiles[] = {
    {"MisspeltEquipmentMember", "equips.json", "\"itemEquipHP\"", "\"itemEquipHp\"",
     "equips.json: [0].equipItem: unknown member \"itemEquipHp\""},
    {"MisspeltSkillMember", "skills.json", "\"seLevel\"", "\"seLvel\"", "skills.json: [0]: unknown member \"seLvel\""},
    {"WrongType", "enemies.json", "\"mrLevel\": 20", "\"mrLevel\": \"20\"", "enemies.json: [0].mrLevel"},
    {"NotJson", "maps.json", "{", "", "maps.json: not JSON"},
    {"MapWithoutLevels", "maps.json", "\"enemyLevs\":[1,2,3],", "", "maps.json: places[0]: lacks \"enemyLevs\""},
    {"BannedWordNotText", "banned_words.json", "\"管理员\"", "7", "banned_words.json: top[0]: must be a text"},
};

// The row's name becomes the test's name, so it must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, GamedataBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GamedataFiles, MissingFileIsNamed) {
  gamedata_test::TempFolder folder;
  const auto problems = gamedata::LoadDataSet(folder.path()).problems;
  ASSERT_FALSE(problems.empty());
  // Looks at the first problem only, so it also fixes that skills.json is reported before the
  // other files.
  EXPECT_NE(problems.front().find("skills.json: cannot be read"), std::string::npos) << problems.front();
}

}  // namespace
