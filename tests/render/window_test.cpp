// The real window under X: a small scene is drawn, saved as PNG, and the picture is checked where
// each element should show.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "engine/engine.h"
#include "engine/resources.h"
#include "platform/clipboard.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hole_mask.h"
#include "engine/ui/text.h"
#include "render/placeholder.h"
#include "render/window.h"

namespace render {
namespace {

namespace fs = std::filesystem;
namespace ui = engine::ui;
using engine::Color;
using engine::Color32;
using engine::GameObject;
using engine::Rect;

// The screenshot as RGBA pixels, addressed in canvas units.
class Shot {
 public:
  // If loading or converting fails, surface_ stays null and ok() tells the caller. RGBA32 fixes
  // the byte order in memory as R, G, B, A on any machine, which Pixel relies on; the loaded
  // surface can go at once because the conversion makes a new one.
  explicit Shot(const fs::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return;
    surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  ~Shot() { SDL_FreeSurface(surface_); }
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;

  // Must hold before anything else here is called: the other methods dereference surface_ without
  // a check.
  bool ok() const { return surface_ && surface_->w > 0 && surface_->h > 0; }
  // Picture pixels per canvas unit, taken from the width alone; it serves for y as well because
  // the picture keeps the canvas's shape.
  float scale() const { return static_cast<float>(surface_->w) / ui::Canvas::referenceWidth; }

  Color32 Pixel(int x, int y) const {
    // Clamping lets a point on the right or bottom edge of the canvas, one past the last pixel,
    // still be read.
    x = std::clamp(x, 0, surface_->w - 1);
    y = std::clamp(y, 0, surface_->h - 1);
    // Rows are stepped by pitch, which may be larger than width * 4.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Canvas units start at the centre with y upwards, pixels at the top left with y downwards. At
  // scale 0.5, (-200, 400) becomes pixel (80, 120).
  Color32 At(float canvasX, float canvasY) const {
    return Pixel(static_cast<int>((canvasX + ui::Canvas::referenceWidth / 2) * scale()),
                 static_cast<int>((ui::Canvas::referenceHeight / 2 - canvasY) * scale()));
  }
  // Pixels inside a canvas rectangle for which `pick` holds.
  template <class Pick>
  int Count(const Rect& r, Pick pick) const {
    // A rectangle's x and y are its lower-left corner, so its upper edge gives the smaller pixel
    // row. At scale 1, {-340, 0, 680, 80} covers columns 20 to 699 and rows 560 to 639.
    const int x0 = static_cast<int>((r.x + ui::Canvas::referenceWidth / 2) * scale());
    const int x1 = static_cast<int>((r.x + r.width + ui::Canvas::referenceWidth / 2) * scale());
    const int y0 = static_cast<int>((ui::Canvas::referenceHeight / 2 - r.y - r.height) * scale());
    const int y1 = static_cast<int>((ui::Canvas::referenceHeight / 2 - r.y) * scale());
    int n = 0;
    // The bounds are cut to the picture here; Pixel would otherwise clamp and count edge pixels
    // again and again.
    for (int y = std::max(y0, 0); y < std::min(y1, surface_->h); ++y)
      for (int x = std::max(x0, 0); x < std::min(x1, surface_->w); ++x) n += pick(Pixel(x, y)) ? 1 : 0;
    return n;
  }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Sum of the channel differences, from 0 to 765; alpha is left out.
int Distance(Color32 a, Color32 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// Takes a lower-left corner and a size, but objects are placed by their centre: {100, 300, 200,
// 200} puts the object at (200, 400), relative to its parent.
GameObject* Child(GameObject* parent, const char* name, Rect rect) {
  GameObject* o = GameObject::Create(name, parent);
  o->localPosition = {rect.x + rect.width / 2, rect.y + rect.height / 2, 0};
  o->sizeDelta = {rect.width, rect.height};
  return o;
}

ui::Image* AddImage(GameObject* parent, const char* name, Rect rect, std::string sprite, Color color = {}) {
  auto* image = Child(parent, name, rect)->AddComponent<ui::Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  return image;
}

ui::Text* AddText(GameObject* parent, const char* name, Rect rect, std::string text, Color color, int size) {
  auto* label = Child(parent, name, rect)->AddComponent<ui::Text>();
  label->text = std::move(text);
  label->color = color;
  label->fontSize = size;
  label->alignment = ui::TextAnchor::MiddleCenter;
  return label;
}

// Needs an X display and skips without one. Each test builds its scene, opens a window, draws, and
// then judges the saved picture instead of the window's own state.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip leaves SetUp here with `folder` still empty; TearDown runs all the same and tests
    // for that before it removes anything.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "DISPLAY is not set: the window test needs an X server (Xvfb)";
    // The last argument 0 keeps a driver that the environment has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Engine::Reset();
    // A folder per test: ctest runs the cases side by side.
    folder = fs::path(::testing::TempDir()) /
             (std::string("render_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A failed run keeps its folder, so what it left is cleared first; an old picture could
    // otherwise pass for a new one.
    fs::remove_all(folder);
    fs::create_directories(folder / "Pictures");
    engine::Resources::SetFolder(folder.string());
  }
  void TearDown() override {
    engine::Engine::Reset();
    engine::Resources::Clear();
    // The screenshot stays for a look when a check failed.
    std::error_code ec;
    // With the error_code a failed removal is ignored instead of throwing out of TearDown.
    if (!HasFailure() && !folder.empty()) fs::remove_all(folder, ec);
  }
  // A plain green picture the scene can show.
  void WriteGreenPicture(const char* name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 200, 0, 255));
    ASSERT_EQ(IMG_SavePNG(s, (folder / "Pictures" / (std::string(name) + ".png")).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }
  fs::path folder;
};

TEST_F(WindowTest, ScreenshotShowsTheSceneInDrawOrder) {
  WriteGreenPicture("Green");
  GameObject* canvas = GameObject::Create("MainCanvas");
  canvas->AddComponent<ui::Canvas>();
  AddImage(canvas, "Background", {-360, -640, 720, 1280}, "", Color{0.92f, 0.9f, 0.85f, 1});
  AddImage(canvas, "Picture", {-300, 300, 200, 200}, "Pictures/Green");
  AddImage(canvas, "Placeholder", {100, 300, 200, 200}, "ItemImg/E001");
  // Later siblings are on top; an inactive object is not drawn at all.
  AddImage(canvas, "Under", {-300, -500, 200, 200}, "", Color{0, 0, 1, 1});
  AddImage(canvas, "Over", {-200, -500, 200, 200}, "", Color{1, 1, 0, 1});
  AddImage(canvas, "Hidden", {100, -500, 200, 200}, "", Color{1, 0, 1, 1})->go().SetActive(false);
  const Rect textRect{-340, 0, 680, 80};
  AddText(canvas, "Label", textRect, "自动开 装备背包 强化成功!", Color{0.1f, 0.1f, 0.1f, 1}, 40);
  const Rect richRect{-340, -150, 680, 80};
  AddText(canvas, "Rich", richRect, "<color=#FF0000><b>强化成功!</b></color>", Color{0.1f, 0.1f, 0.1f, 1}, 40);

  // A window halfway through popping open: its letters are scaled with it.
  GameObject* popup = Child(canvas, "Popup", {0, 220, 0, 0});
  popup->localScale = {0.5f, 0.5f, 1};
  // The label below is 680 x 80 around the popup's centre (0, 220); at half scale that leaves 340
  // x 40, from (-170, 200).
  const Rect popupRect{-170, 200, 340, 40};
  AddText(popup, "Label", {-340, -40, 680, 80}, "自动开 装备背包 强化成功!", Color{0.1f, 0.1f, 0.1f, 1}, 40);
  // Battle figures: the sprite sorting order beats the hierarchy.
  Child(canvas, "Front", {100, -300, 100, 100})->AddComponent<ui::SpriteRenderer>()->sprite = "Players/P1";
  // Front comes first in the hierarchy and would lie underneath, but its order 5 beats the 2 of
  // Back. They overlap in x 150 to 200, y -250 to -200.
  canvas->FindChild("Front")->GetComponent<ui::SpriteRenderer>()->sortingOrder = 5;
  Child(canvas, "Back", {150, -250, 100, 100})->AddComponent<ui::SpriteRenderer>()->sprite = "Players/P2";
  canvas->FindChild("Back")->GetComponent<ui::SpriteRenderer>()->sortingOrder = 2;
  // A dim over the bottom band with a clear hole in its middle.
  auto* mask = Child(canvas, "Mask", {-360, -640, 720, 100})->AddComponent<ui::HoleMask>();
  // The hole spans x -100 to 100 and y -620 to -560, inside the band that runs from -640 to -540.
  mask->holeCenter = {0, -590};
  mask->holeHalfSize = {100, 30};

  Window window;
  // Open returns nothing on success and the reason as text on failure, hence the reversed check;
  // SaveScreenshot works the same way.
  auto why = window.Open("window test");
  ASSERT_FALSE(why) << *why;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(window.PumpEvents());
    engine::Engine::Get().Step();
    window.Draw();
    window.WaitForNextFrame();
  }
  const fs::path file = folder / "shot.png";
  auto saved = window.SaveScreenshot(file);
  ASSERT_FALSE(saved) << *saved;

  Shot shot(file);
  ASSERT_TRUE(shot.ok()) << IMG_GetError();
  // The canvas keeps its portrait shape in the picture.
  EXPECT_NEAR(static_cast<float>(shot.height()) / static_cast<float>(shot.width()), 1280.0f / 720.0f, 0.01f);
  // Samples every third pixel in both directions and packs the channels into one number, enough to
  // tell a drawn scene from a blank one.
  std::set<uint32_t> colours;
  for (int y = 0; y < shot.height(); y += 3)
    for (int x = 0; x < shot.width(); x += 3) {
      const Color32 c = shot.Pixel(x, y);
      colours.insert(static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b);
    }
  EXPECT_GT(colours.size(), 10u) << "the picture is nearly blank";

  const Color32 background = shot.At(0, -300);
  EXPECT_LT(Distance(background, Color{0.92f, 0.9f, 0.85f, 1}.To32()), 8);
  // The text colour is about 600 away from the background, so a limit of 120 also counts most of
  // the blended pixels at the edges of the glyphs.
  const auto ink = [&](Color32 c) { return Distance(c, background) > 120; };
  // CJK glyphs of 40 units over a 680 x 80 box: ink covers a few percent of it.
  const int inked = shot.Count(textRect, ink);
  // The second count accepts every pixel and so gives the area of the box; a fiftieth is 2
  // percent, 1088 of 54400 pixels at scale 1.
  EXPECT_GT(inked, shot.Count(textRect, [](Color32) { return true; }) / 50) << "the text shows no ink";
  // The strip between the label, which ends at y = 80, and the popup's text, which starts at 200.
  EXPECT_EQ(shot.Count({-340, 100, 680, 60}, ink), 0) << "ink outside any element";
  EXPECT_GT(shot.Count(popupRect, ink), 0);
  // Looks at both sides of the shrunken text, from 175 outwards. At full size it would have up to
  // 340 units each way and spill into these strips.
  EXPECT_EQ(shot.Count({-340, 180, 165, 80}, ink) + shot.Count({175, 180, 165, 80}, ink), 0)
      << "the text of a scaled panel is drawn at full size";
  // The label's own colour is dark grey, so red pixels can come only from the colour tag.
  const auto red = [](Color32 c) { return c.r > 180 && c.g < 80 && c.b < 80; };
  EXPECT_GT(shot.Count(richRect, red), 50) << "the rich-text colour is not drawn";
  EXPECT_EQ(shot.Count(textRect, red), 0);

  EXPECT_LT(Distance(shot.At(-200, 400), {0, 200, 0, 255}), 12) << "the picture file is not drawn";
  // Off the centre, where the placeholder's label is not.
  EXPECT_LT(Distance(shot.At(140, 460), PlaceholderColor("ItemImg/E001")), 12) << "no placeholder";
  EXPECT_LT(Distance(shot.At(-250, -400), {0, 0, 255, 255}), 12);
  // x = -150 is where the two squares overlap: Under reaches from -300 to -100, Over from -200 to
  // 0.
  EXPECT_LT(Distance(shot.At(-150, -400), {255, 255, 0, 255}), 12) << "the later sibling is not on top";
  EXPECT_LT(Distance(shot.At(200, -400), background), 8) << "an inactive object was drawn";
  // This point is covered by Back alone; the next one, (180, -220), lies in the overlap and must
  // show Front.
  EXPECT_LT(Distance(shot.At(235, -165), PlaceholderColor("Players/P2")), 12);
  EXPECT_LT(Distance(shot.At(180, -220), PlaceholderColor("Players/P1")), 12) << "sorting order not followed";
  // Inside the dimmed band but left of the hole, while (0, -590) below is the hole's centre.
  EXPECT_GT(Distance(shot.At(-300, -600), background), 200) << "the hole mask does not dim";
  EXPECT_LT(Distance(shot.At(0, -590), background), 8) << "the hole is not clear";
}

TEST_F(WindowTest, AViewportShowsOnlyWhatLiesInsideIt) {
  GameObject* canvas = GameObject::Create("MainCanvas");
  canvas->AddComponent<ui::Canvas>();
  AddImage(canvas, "Background", {-360, -640, 720, 1280}, "", Color{0.92f, 0.9f, 0.85f, 1});
  // Centred on the canvas, so coordinates inside the viewport equal canvas coordinates; it shows
  // -100 to 100 both ways.
  GameObject* viewport = Child(canvas, "Viewport", {-100, -100, 200, 200});
  viewport->AddComponent<ui::RectMask>();
  // Larger than the viewport, and one wholly beside it; a label crossing its edge.
  AddImage(viewport, "Big", {-300, -300, 600, 600}, "", Color{1, 0, 0, 1});
  AddImage(viewport, "Beside", {150, -50, 100, 100}, "", Color{0, 0, 1, 1});
  // Twelve full-width glyphs at size 36 take about 432 units, more than twice the viewport, so
  // both ends have to be cut.
  AddText(viewport, "Label", {-250, -20, 500, 40}, "装备背包装备背包装备背包", Color{0, 0, 0, 1}, 36);

  Window window;
  auto why = window.Open("window test");
  ASSERT_FALSE(why) << *why;
  ASSERT_TRUE(window.PumpEvents());
  engine::Engine::Get().Step();
  window.Draw();
  const fs::path file = folder / "clip.png";
  auto saved = window.SaveScreenshot(file);
  ASSERT_FALSE(saved) << *saved;
  Shot shot(file);
  ASSERT_TRUE(shot.ok()) << IMG_GetError();

  const Color32 background = Color{0.92f, 0.9f, 0.85f, 1}.To32();
  // Above the label, which stays within y -20 to 20, so only the red picture can be here.
  EXPECT_LT(Distance(shot.At(-80, 80), {255, 0, 0, 255}), 12) << "the inside of the viewport is not drawn";
  // 30 units outside the viewport, yet well within the big picture, which reaches 300 each way.
  EXPECT_LT(Distance(shot.At(-130, 130), background), 8) << "the big picture spills out of the viewport";
  EXPECT_LT(Distance(shot.At(200, 0), background), 8) << "a picture beside the viewport is drawn";
  // All three channels must be dark, so neither the red nor the blue picture passes for text.
  const auto ink = [](Color32 c) { return c.r < 60 && c.g < 60 && c.b < 60; };
  EXPECT_GT(shot.Count({-95, -20, 190, 40}, ink), 20) << "the label inside the viewport is not drawn";
  // The strips begin 10 units beyond the viewport's edges, clear of any blending at the cut.
  EXPECT_EQ(shot.Count({-250, -20, 140, 40}, ink) + shot.Count({110, -20, 140, 40}, ink), 0)
      << "the label is not cut at the viewport's edge";
}

TEST_F(WindowTest, ClipboardGoesThroughTheSystemWhileTheWindowIsOpen) {
  {
    Window window;
    auto why = window.Open("window test");
    ASSERT_FALSE(why) << *why;
    ASSERT_TRUE(platform::Clipboard::Set("兑换码 ABC123"));
    // SDL hands over a copy that the caller must free; the check is an EXPECT so that a mismatch
    // does not return before SDL_free.
    char* system = SDL_GetClipboardText();
    EXPECT_STREQ(system, "兑换码 ABC123");
    SDL_free(system);
    // Changed behind the back of platform::Clipboard: Get must ask the system and not return the
    // text set earlier.
    SDL_SetClipboardText("从系统来");
    EXPECT_EQ(platform::Clipboard::Get(), "从系统来");
  }
  // Closing the window hands the clipboard back to memory.
  ASSERT_TRUE(platform::Clipboard::Set("内存"));
  EXPECT_EQ(platform::Clipboard::Get(), "内存");
}

TEST_F(WindowTest, ScreenshotNeedsADrawnFrame) {
  Window closed;
  // A returned reason means failure, so EXPECT_TRUE expects the refusal, first for a window never
  // opened, then for one opened but not yet drawn.
  EXPECT_TRUE(closed.SaveScreenshot(folder / "none.png"));
  Window window;
  auto why = window.Open("window test");
  ASSERT_FALSE(why) << *why;
  EXPECT_TRUE(window.SaveScreenshot(folder / "none.png"));
  EXPECT_FALSE(fs::exists(folder / "none.png"));
}

}  // namespace
}  // namespace render
