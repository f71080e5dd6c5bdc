// The scene of the window tests: a new engine and state service, and the canvas "MainCanvas" with
// the window layer "BGMain" that the factories open their windows on.
#pragma once

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "state/pub_data.h"
#include "state/windows/window_host.h"

namespace state {

// "MainCanvas", the UI canvas the window layer is built under.
inline engine::GameObject* CreateMainCanvas() {
  auto* canvas = engine::GameObject::Create("MainCanvas");
  canvas->AddComponent<engine::ui::Canvas>();
  return canvas;
}

class WindowSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
    canvas = CreateMainCanvas();
    host = BuildWindowHost(canvas);
  }
  void TearDown() override {
    engine::Engine::Reset();
    PubData::ResetStatics();
  }

  engine::GameObject* canvas = nullptr;
  WindowHost* host = nullptr;
};

}  // namespace state
