// Mouse and keyboard events of the window reaching the UI as canvas-space input.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "render/input.h"

namespace render {
namespace {

namespace ui = engine::ui;
using engine::GameObject;
using engine::Vec2;

// Records where the pointer went down and up, in canvas units.
class PointerProbe : public engine::Component, public ui::IPointerDownHandler, public ui::IPointerUpHandler {
 public:
  // In order of arrival. The sizes matter as much as the positions: an ignored press must leave
  // both empty.
  std::vector<Vec2> downs, ups;
  void OnPointerDown(ui::PointerEventData& e) override { downs.push_back(e.position); }
  void OnPointerUp(ui::PointerEventData& e) override { ups.push_back(e.position); }
};

// Builds the event by hand in window points, where y runs downwards from the top; fields not set
// here are zero.
SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Motion(int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

// A 720 x 640 window: the canvas at half scale, with 180-point bars left and right.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Engine::Reset();
    // The scale is the smaller of 720/720 and 640/1280, so 0.5, and the canvas covers window x
    // from 180 to 540.
    mapping.box = FitCanvas(720, 640, 720, 1280);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    GameObject* area = GameObject::Create("Area", canvas);
    // As large as the canvas, so a press anywhere on it lands on the probe.
    area->sizeDelta = {720, 1280};
    area->AddComponent<ui::Image>();
    probe = area->AddComponent<PointerProbe>();
  }
  void TearDown() override { engine::Engine::Reset(); }
  void Send(const SDL_Event& e) { forwarder.Handle(e, mapping); }

  PointerMapping mapping;
  InputForwarder forwarder;
  PointerProbe* probe = nullptr;
};

TEST_F(InputTest, PressAndReleaseArriveInCanvasUnits) {
  Send(Button(SDL_MOUSEBUTTONDOWN, 360, 320));
  Send(Motion(400, 100));
  // From the window centre (360, 320) this is 90 left and 160 down; divided by 0.5 and with y
  // turned upwards it becomes (-180, -320).
  Send(Button(SDL_MOUSEBUTTONUP, 270, 480));
  // Press, move and release all fall into one frame, and a single Step must still deliver both
  // ends of the press.
  engine::Engine::Get().Step();
  ASSERT_EQ(probe->downs.size(), 1u);
  EXPECT_EQ(probe->downs[0], (Vec2{0, 0}));
  ASSERT_EQ(probe->ups.size(), 1u);
  EXPECT_EQ(probe->ups[0], (Vec2{-180, -320}));
}

TEST_F(InputTest, PressOnTheBarsIsIgnoredWithItsRelease) {
  // x = 100 lies in the left bar, which ends at 180. The release that follows is over the canvas
  // but must be dropped too, since its press was never passed on.
  Send(Button(SDL_MOUSEBUTTONDOWN, 100, 320));
  Send(Button(SDL_MOUSEBUTTONUP, 360, 320));
  Send(Button(SDL_MOUSEBUTTONDOWN, 360, 320, SDL_BUTTON_RIGHT));
  engine::Engine::Get().Step();
  EXPECT_TRUE(probe->downs.empty());
  EXPECT_TRUE(probe->ups.empty());
  EXPECT_FALSE(forwarder.pressed());
}

TEST_F(InputTest, ReleaseOutsideTheCanvasStillEndsThePress) {
  Send(Button(SDL_MOUSEBUTTONDOWN, 200, 320));
  // x = 20 is in the left bar. Were this release dropped like a press there, the pointer would
  // stay down for good.
  Send(Button(SDL_MOUSEBUTTONUP, 20, 320));
  EXPECT_FALSE(forwarder.pressed());
  engine::Engine::Get().Step();
  EXPECT_EQ(probe->downs.size(), 1u);
  EXPECT_FALSE(ui::EventSystem::isPointerPressed());
}

TEST_F(InputTest, DensePixelsAreMappedFromPoints) {
  // Drawing at twice the points: a 360 x 320 point window of 720 x 640 pixels.
  mapping.pixelsPerPointX = mapping.pixelsPerPointY = 2;
  // Times 2 this is pixel (360, 320), the centre of the canvas.
  Send(Button(SDL_MOUSEBUTTONDOWN, 180, 160));
  Send(Button(SDL_MOUSEBUTTONUP, 180, 160));
  engine::Engine::Get().Step();
  ASSERT_EQ(probe->downs.size(), 1u);
  EXPECT_EQ(probe->downs[0], (Vec2{0, 0}));
}

TEST_F(InputTest, ClickOnAButtonRunsItsListener) {
  GameObject* go = GameObject::Create("Btn", GameObject::Find("Canvas"));
  go->sizeDelta = {100, 100};
  go->localPosition = {100, 200, 0};
  go->AddComponent<ui::Image>();
  int clicks = 0;
  go->AddComponent<ui::Button>()->onClick.AddListener([&] { ++clicks; });
  // Canvas (100, 200) is window (360 + 50, 320 - 100) at half scale.
  Send(Button(SDL_MOUSEBUTTONDOWN, 410, 220));
  Send(Button(SDL_MOUSEBUTTONUP, 410, 220));
  engine::Engine::Get().Step();
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, TypingAndEditingKeysReachTheFocusedField) {
  GameObject* go = GameObject::Create("NameInput", GameObject::Find("Canvas"));
  go->sizeDelta = {300, 60};
  go->AddComponent<ui::Image>();
  auto* field = go->AddComponent<ui::InputField>();
  // Captured by reference in the listener, so it has to outlive the steps below.
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
  // A tap on the field focuses it.
  Send(Button(SDL_MOUSEBUTTONDOWN, 360, 320));
  Send(Button(SDL_MOUSEBUTTONUP, 360, 320));
  // The tap takes effect in this step; text sent before it would find no focused field.
  engine::Engine::Get().Step();
  ASSERT_TRUE(field->isFocused());
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  SDL_strlcpy(typed.text.text, "强化成功", sizeof(typed.text.text));
  Send(typed);
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  // Backspace must take away a whole character, here three bytes of UTF-8, not just the last byte.
  key.key.keysym.sym = SDLK_BACKSPACE;
  Send(key);
  engine::Engine::Get().Step();
  EXPECT_EQ(field->text(), "强化成");
  // The same event is reused with another key: Return ends the editing, which reports the text
  // once and gives up the focus.
  key.key.keysym.sym = SDLK_RETURN;
  Send(key);
  engine::Engine::Get().Step();
  EXPECT_EQ(ended, (std::vector<std::string>{"强化成"}));
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace render
