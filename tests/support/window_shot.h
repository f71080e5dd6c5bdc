// Frames drawn in the real window and its pictures kept, for the window tests of every folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/engine.h"
#include "render/window.h"

namespace test_support {

// `n` frames as the game runs them: the window's events, the step, the picture. False once the
// window has been closed.
inline bool DrawFrames(render::Window& window, int n) {
  for (int i = 0; i < n; ++i) {
    if (!window.PumpEvents()) return false;
    engine::Engine::Get().Step();
    window.Draw();
  }
  return true;
}

// Writes the window's picture into the tests' temporary folder and names it on the output, so a
// failed run leaves something to look at.
inline std::filesystem::path SaveShot(render::Window& window, const std::string& fileName) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / fileName;
  auto why = window.SaveScreenshot(file);
  EXPECT_FALSE(why) << *why;
  std::cout << "screenshot: " << file.string() << "\n";
  return file;
}

}  // namespace test_support
