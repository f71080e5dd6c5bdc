// Window-to-canvas mapping with letterboxing, placeholder colours and labels, and the frame cap.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "render/frame_pacer.h"
#include "render/letterbox.h"
#include "render/placeholder.h"

namespace render {
namespace {

using engine::Vec2;

struct MappingCase {
  const char* what;
  int windowWidth, windowHeight;
  Vec2 windowPoint;
  Vec2 canvasPoint;
};

class LetterboxTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(LetterboxTest, MapsWindowPointsToCanvasAndBack) {
  const MappingCase& c = GetParam();
  const Letterbox box = FitCanvas(c.windowWidth, c.windowHeight, 720, 1280);
  const Vec2 canvas = WindowToCanvas(box, c.windowPoint);
  EXPECT_FLOAT_EQ(canvas.x, c.canvasPoint.x);
  EXPECT_FLOAT_EQ(canvas.y, c.canvasPoint.y);
  const Vec2 back = CanvasToWindow(box, canvas);
  EXPECT_NEAR(back.x, c.windowPoint.x, 1e-3);
  EXPECT_NEAR(back.y, c.windowPoint.y, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LetterboxTest,
    ::testing::Values(
        MappingCase{"exact size, top-left corner", 720, 1280, {0, 0}, {-360, 640}},
        MappingCase{"exact size, centre", 720, 1280, {360, 640}, {0, 0}},
        MappingCase{"exact size, bottom-right corner", 720, 1280, {720, 1280}, {360, -640}},
        MappingCase{"half size", 360, 640, {90, 480}, {-180, -320}},
        // Wider than the canvas: bars left and right, 360 px each at scale 1.
        MappingCase{"wide, canvas left edge", 1440, 1280, {360, 0}, {-360, 640}},
        MappingCase{"wide, inside the left bar", 1440, 1280, {100, 640}, {-620, 0}},
        MappingCase{"wide, centre", 1440, 1280, {720, 640}, {0, 0}},
        // Taller than the canvas: scale 0.5, bars of 320 px above and below.
        MappingCase{"tall, canvas top edge", 360, 1280, {0, 320}, {-360, 640}},
        MappingCase{"tall, above the canvas", 360, 1280, {180, 0}, {0, 1280}},
        MappingCase{"tall, canvas bottom edge", 360, 1280, {360, 960}, {360, -640}},
        // The window's shape of a 1280x1024 screen, scaled down and with bars at the sides.
        MappingCase{"landscape", 1280, 1024, {640, 512}, {0, 0}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(LetterboxFit, KeepsAspectAndCentresTheCanvas) {
  const Letterbox box = FitCanvas(1280, 1024, 720, 1280);
  EXPECT_FLOAT_EQ(box.scale, 0.8f);
  const PixelRect area = CanvasArea(box);
  EXPECT_FLOAT_EQ(area.w, 576);
  EXPECT_FLOAT_EQ(area.h, 1024);
  EXPECT_FLOAT_EQ(area.x, (1280 - 576) / 2.0f);
  EXPECT_FLOAT_EQ(area.y, 0);
}

TEST(LetterboxFit, CanvasRectangleBecomesTopLeftPixelBox) {
  const Letterbox box = FitCanvas(360, 1280, 720, 1280);
  // A 100 x 40 box whose lower-left corner is at the canvas centre.
  const PixelRect r = CanvasToWindow(box, engine::Rect{0, 0, 100, 40});
  EXPECT_EQ(r, (PixelRect{180, 640 - 20, 50, 20}));
}

TEST(LetterboxFit, DegenerateWindowStaysFinite) {
  const Letterbox box = FitCanvas(0, 0, 720, 1280);
  EXPECT_GT(box.scale, 0);
  const Vec2 p = WindowToCanvas(box, {0, 0});
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(Placeholder, ColourIsFixedForAPath) {
  // Pinned so that a change of hash, which would recolour every placeholder, is noticed.
  EXPECT_EQ(PlaceholderColor("Prefabs/Players/Player001"), (engine::Color32{62, 96, 91, 255}));
  EXPECT_EQ(PlaceholderColor(std::string("UI/Icons/") + "Gold"), PlaceholderColor("UI/Icons/Gold"));
}

TEST(Placeholder, NeighbouringPathsGetDifferentColours) {
  std::set<std::tuple<int, int, int>> colours;
  const char* paths[] = {"SkillsImg/SKILL001", "SkillsImg/SKILL002", "SkillsImg/SKILL003",
                         "UI/Icons/Gold",      "UI/Icons/Gem",       ""};
  for (const char* path : paths) {
    const engine::Color32 c = PlaceholderColor(path);
    colours.insert({c.r, c.g, c.b});
    // Mid-range: never lost against the black bars nor under a white label.
    for (int ch : {c.r, c.g, c.b}) {
      EXPECT_GE(ch, 48) << path;
      EXPECT_LT(ch, 192) << path;
    }
  }
  EXPECT_EQ(colours.size(), std::size(paths));
}

TEST(Placeholder, LabelIsTheLastPartOfThePath) {
  const std::pair<const char*, const char*> cases[] = {
      {"SkillsImg/SKILL001", "SKILL001"}, {"Gold", "Gold"}, {"A/B/", ""}, {"", ""}, {"A\\B", "B"}};
  for (auto [path, label] : cases) EXPECT_EQ(PlaceholderLabel(path), label) << path;
}

class FramePacerTest : public ::testing::Test {
 protected:
  using ms = std::chrono::milliseconds;
  FramePacer::Clock::time_point At(int millis) { return FramePacer::Clock::time_point{} + ms(1000 + millis); }
  int64_t Wait(int millis, int rate) {
    return std::chrono::duration_cast<ms>(pacer.WaitBeforeNextFrame(At(millis), rate)).count();
  }
  FramePacer pacer;
};

TEST_F(FramePacerTest, UnsetRateMeansFifty) {
  EXPECT_EQ(EffectiveFrameRate(-1), 50);
  EXPECT_EQ(EffectiveFrameRate(0), 50);
  EXPECT_EQ(EffectiveFrameRate(30), 30);
}

TEST_F(FramePacerTest, FramesStartOnAFixedGrid) {
  EXPECT_EQ(Wait(0, -1), 0);
  EXPECT_EQ(Wait(5, -1), 15);   // a 5 ms frame waits out the rest of its 20 ms
  EXPECT_EQ(Wait(20, -1), 20);  // waits of the past frames do not shift the grid
  EXPECT_EQ(Wait(55, -1), 5);
  EXPECT_EQ(Wait(70, -1), 10);
}

TEST_F(FramePacerTest, ALateFrameStartsANewGridInsteadOfRacing) {
  EXPECT_EQ(Wait(0, 50), 0);
  EXPECT_EQ(Wait(30, 50), 0);    // 10 ms late: goes on at once, still on the grid
  EXPECT_EQ(Wait(200, 50), 0);   // far behind: no burst of frames to catch up
  EXPECT_EQ(Wait(205, 50), 15);
}

TEST_F(FramePacerTest, FollowsTheTargetFrameRate) {
  EXPECT_EQ(Wait(0, 25), 0);
  EXPECT_EQ(Wait(10, 25), 30);
  EXPECT_EQ(Wait(80, 10), 0);  // the frame already scheduled keeps its start; the new rate follows
  EXPECT_EQ(Wait(90, 10), 90);
}

}  // namespace
}  // namespace render
