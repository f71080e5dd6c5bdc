// Resources: templates by path, sprites, and text assets read from the resources folder.
#include "engine/resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Checks that templates, sprites and text files are found by their path, and what happens when
// they are not. Resources keeps its registrations and folder in static state, so the fixture
// clears them around each test and points the folder at a fresh temporary one. The tests register
// entries or write files there, look them up, and compare the results with the errors caught by
// the log sink.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Resources::Clear();
    Log::SetSinks({[this](LogLevel level, std::string_view m) {
      if (level == LogLevel::Error) errors.emplace_back(m);
    }});
    // Named after the running test, so that tests do not meet each other's files; leftovers of an
    // earlier run are removed before use.
    dir = fs::path(::testing::TempDir()) /
          ("resources_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    Resources::SetFolder(dir.string());
  }
  void TearDown() override {
    // Comes first because the sink captures the fixture, which is about to go.
    Log::ResetToStderr();
    Resources::Clear();
    fs::remove_all(dir);
  }

  void Write(const std::string& relative, const std::string& bytes) {
    fs::create_directories((dir / relative).parent_path());
    // Binary mode keeps line ends as given, and the temporary stream closes at the end of the
    // statement, so the file is complete for the next lookup.
    std::ofstream(dir / relative, std::ios::binary) << bytes;
  }

  fs::path dir;
  std::vector<std::string> errors;
};

TEST_F(ResourcesTest, TemplatesByPathSurviveResetUntilCleared) {
  Resources::RegisterTemplate("Prefabs/Players/Player001",
                              {"Player001", [](GameObject& o) { GameObject::Create("SliderH", &o); }});
  // Registrations belong to Resources and not to the engine's objects; only Clear below removes
  // them.
  Engine::Reset();
  Template t = Resources::LoadTemplate("Prefabs/Players/Player001");
  ASSERT_TRUE(t);
  GameObject* figure = GameObject::Instantiate(t);
  EXPECT_EQ(figure->name, "Player001(Clone)");
  EXPECT_NE(figure->FindChild("SliderH"), nullptr);
  EXPECT_TRUE(errors.empty());

  Resources::Clear();
  EXPECT_FALSE(Resources::HasTemplate("Prefabs/Players/Player001"));
}

TEST_F(ResourcesTest, UnknownTemplateIsEmptyAndLogged) {
  Template t = Resources::LoadTemplate("Prefabs/Enemys/Enemy999");
  EXPECT_FALSE(t);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Prefabs/Enemys/Enemy999"), std::string::npos);
}

TEST_F(ResourcesTest, SpritesRegisteredOrFoundInTheFolder) {
  Resources::RegisterSprite("SkillsImg/SKILL000");
  Write("PlayerHeadImg/Player001.png", "png");
  EXPECT_TRUE(Resources::SpriteExists("SkillsImg/SKILL000"));
  EXPECT_TRUE(Resources::SpriteExists("PlayerHeadImg/Player001"));
  EXPECT_FALSE(Resources::SpriteExists("PlayerHeadImg/Player002"));
  EXPECT_EQ(Resources::SpriteFile("SkillsImg/SKILL000"), "");  // a placeholder
  // Compared as paths, so the kind of separator in the returned string does not matter.
  EXPECT_EQ(fs::path(Resources::SpriteFile("PlayerHeadImg/Player001")), dir / "PlayerHeadImg/Player001.png");
}

// Picture names come from saves: only plain names reach the folder, whatever files lie around it.
TEST_F(ResourcesTest, OnlyPlainPictureNamesAreLookedUpInTheFolder) {
  Write("ItemImg/equip_f1_03.png", "png");
  Write("ItemImg/a.b.png", "png");
  Write("ItemImg/with space.png", "png");
  Write("ItemImg/x-y.png", "png");
  Write("ItemImg/名字.png", "png");
  Write("ItemImg/sub/deeper.png", "png");
  Write("outside.png", "png");
  // Files were written for most of the refused names, so there the refusal comes from the name and
  // not from a missing file. "ItemImg/../outside", for example, would lead to outside.png.
  // Subfolders are allowed, but empty parts between slashes are not.
  const struct {
    const char* path;
    bool found;
  } cases[] = {
      {"ItemImg/equip_f1_03", true},
      {"ItemImg/sub/deeper", true},
      {"ItemImg/../outside", false},
      {"ItemImg/a.b", false},
      {"ItemImg/with space", false},
      {"ItemImg/x-y", false},
      {"ItemImg/名字", false},
      {"ItemImg//equip_f1_03", false},
      {"ItemImg/", false},
      {"", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(Resources::SpriteExists(c.path), c.found);
    EXPECT_EQ(Resources::SpriteFile(c.path).empty(), !c.found);
  }
  const std::string absolute = (dir / "outside").string();
  EXPECT_FALSE(Resources::SpriteExists(absolute));
  EXPECT_EQ(Resources::SpriteFile(absolute), "");
  // A refused or unknown picture name is an ordinary "no" and logs no error, unlike an unknown
  // template.
  EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, TextAssetIsReadByteForByte) {
  const std::string bytes = "U2tpbGxz\r\n\xe6\xb1\x9f\xe6\xb9\x96\n";  // CR LF and UTF-8 kept as they are
  Write("SkillsJSON.txt", bytes);
  std::optional<std::string> text = Resources::LoadText("SkillsJSON");
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, bytes);
  Write("mNoSend.txt", "");
  // A file without content gives an optional that holds an empty string; nullopt is kept for files
  // that cannot be read.
  EXPECT_EQ(Resources::LoadText("mNoSend"), std::string());
}

TEST_F(ResourcesTest, MissingOrUnreadableTextNamesTheFile) {
  fs::create_directories(dir / "Equips.txt");  // a folder where the file should be
  for (const char* name : {"EnemyDatas", "Equips"}) {
    SCOPED_TRACE(name);
    // Emptied for each name, so that the count below shows exactly one logged error per failed
    // load.
    errors.clear();
    std::string error;
    EXPECT_EQ(Resources::LoadText(name, &error), std::nullopt);
    std::string file = (dir / (std::string(name) + ".txt")).string();
    EXPECT_NE(error.find(file), std::string::npos) << error;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], error);
  }
}

}  // namespace
}  // namespace engine
