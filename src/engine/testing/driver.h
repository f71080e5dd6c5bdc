// Test helpers that play the game as a player would: run frames, click, drag and type by object
// path. Each action returns an AssertionResult that names what went wrong (missing, inactive or
// covered object), for EXPECT_TRUE / ASSERT_TRUE.
//
// Paths are those of FindPath (find.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "engine/object.h"
#include "engine/testing/find.h"

namespace engine::testing {

void RunFrames(int64_t frames);
// Whole frames of 0.02 s (2 s = 100 frames); nothing for 0 or less.
void RunSeconds(float seconds);

// Presses and releases the pointer at the centre of the object's rect and runs one frame. Fails,
// without touching anything, when the object is missing, inactive, or not the topmost hit there
// (a hit on one of its children counts as a hit on it).
[[nodiscard]] ::testing::AssertionResult Click(std::string_view path);
[[nodiscard]] ::testing::AssertionResult Click(GameObject* object);

// Presses on `from`, moves to the centre of `to` in five steps and releases there, one frame per
// step (seven frames). `from` must be the topmost hit where the drag starts; `to` must exist and
// be active, and need not be hit (a drop finds whatever lies there).
[[nodiscard]] ::testing::AssertionResult Drag(std::string_view from, std::string_view to);
[[nodiscard]] ::testing::AssertionResult Drag(GameObject* from, GameObject* to);

// Clicks the input field to focus it (one frame), then types `text` and presses Enter, which ends
// the edit (one more frame).
[[nodiscard]] ::testing::AssertionResult Type(std::string_view path, std::string_view text);

}  // namespace engine::testing
