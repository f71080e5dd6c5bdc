// The fixture of the state service's tests: a new engine, state service and file service for each
// test, with the log captured.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "state/file_utils.h"
#include "state/pub_data.h"

namespace state {

class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
    FileUtils::ResetForTests();
    engine::Log::SetSinks({[this](engine::LogLevel, std::string_view line) { log_.emplace_back(line); }});
  }
  void TearDown() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
    FileUtils::ResetForTests();
    engine::Log::ResetToStderr();
  }

  std::vector<std::string> log_;
};

}  // namespace state
