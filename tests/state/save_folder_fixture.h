// The fixture of the tests that read and write the save: a data folder of its own, the configured
// key, a fixed clock and a captured log.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/settings.h"
#include "state/content.h"
#include "state/file_utils.h"
#include "state/pub_data.h"
#include "support/temp_folder.h"

namespace state {

// Gives each test a temporary data folder, a 16-character cipher key, a fixed local time and a log
// kept as lines of text. SetUp resets the static state before it installs these. TearDown takes
// them out again and resets the statics a second time, so nothing a test leaves there reaches the
// next one.
inline const std::string kKey = "K3Y9ABCDEF012345";

class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
    FileUtils::ResetForTests();
    platform::DataFolder::Set(data_);
    platform::Settings settings;
    settings.cipherKey = kKey;
    Content::ApplySettings(settings);
    platform::Clock::SetLocal({2024, 3, 15, 12, 30, 45, 123, 0});
    engine::Log::SetSinks({[this](engine::LogLevel level, std::string_view line) {
      log_.push_back(std::string(engine::LogLevelName(level)) + ": " + std::string(line));
    }});
  }
  void TearDown() override {
    // The sink holds this fixture's pointer, so it has to go before log_ is destroyed.
    engine::Log::ResetToStderr();
    platform::Clock::UseSystem();
    Content::ClearSettings();
    platform::DataFolder::Reset();
    FileUtils::ResetForTests();
    PubData::ResetStatics();
    engine::Engine::Reset();
  }

  std::filesystem::path playerFile() const { return data_ / "001" / "Player" / "Player.json"; }

  test_support::TempFolder folder_{"jianghu-save"};
  // Built from folder_, so it must stay declared after it: members are initialised in declaration
  // order.
  const std::filesystem::path data_ = folder_.path();
  std::vector<std::string> log_;
};

}  // namespace state
