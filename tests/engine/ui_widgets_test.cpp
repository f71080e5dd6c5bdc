// Widgets: listener lists, toggles and their group, slider clamping, input fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace engine::ui {
namespace {

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
  }
  // The widgets' listeners capture this fixture; they must go before it does.
  void TearDown() override { Engine::Reset(); }

  // The position is relative to the canvas and marks the box's centre: a box at the origin covers
  // x from -50 to 50 by default.
  GameObject* Box(const std::string& name, Vec2 pos, Vec2 size = {100, 100}) {
    auto* o = GameObject::Create(name, canvas);
    o->localPosition = {pos.x, pos.y, 0};
    o->sizeDelta = size;
    o->AddComponent<Image>();
    return o;
  }

  // Press and release go out with no frame between them, and the single step afterwards lets the
  // widgets react before the test looks at them.
  static void Tap(Vec2 p) {
    EventSystem::PointerDown(p);
    EventSystem::PointerUp(p);
    Engine::Get().Step();
  }

  GameObject* canvas = nullptr;
};

TEST_F(WidgetTest, RemoveAllListenersKeepsTheScenesBindings) {
  std::vector<std::string> calls;
  Event<int> e;
  e.AddListener([&](int v) { calls.push_back("runtime " + std::to_string(v)); });
  // Added second but called first: persistent listeners run ahead of runtime ones, and
  // RemoveAllListeners leaves them in place.
  e.AddPersistentListener([&](int v) { calls.push_back("scene " + std::to_string(v)); });
  e.Invoke(1);
  e.RemoveAllListeners();
  e.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"scene 1", "runtime 1", "scene 2"}));
}

TEST_F(WidgetTest, ListenersAddedDuringInvokeRunFromTheNextInvoke) {
  int calls = 0;
  Event<> e;
  e.AddListener([&] {
    ++calls;
    // The list grows while Invoke is walking it. If the new listener joined the same pass, the
    // count would be 2.
    e.AddListener([&] { ++calls; });
  });
  e.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOnAndTellsTheOneSwitchedOffFirst) {
  auto* groupObj = GameObject::Create("LimitLev", canvas);
  auto* group = groupObj->AddComponent<ToggleGroup>();
  std::vector<std::string> calls;
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    std::string name = "tog" + std::to_string(i + 1);
    // The centres lie at x = -200, 0 and 200 with boxes 100 wide, so they don't overlap and a tap
    // at the origin reaches tog2 alone.
    auto* t = Box(name, {-200.0f + 200.0f * static_cast<float>(i), 0})->AddComponent<Toggle>();
    t->SetGroup(group);
    t->onValueChanged.AddListener([&calls, name](bool on) { calls.push_back(name + (on ? " on" : " off")); });
    toggles.push_back(t);
  }
  Engine::Get().Step();  // the group starts with none on and turns the first on
  EXPECT_EQ(calls, (std::vector<std::string>{"tog1 on"}));

  calls.clear();
  Tap({0, 0});
  EXPECT_EQ(calls, (std::vector<std::string>{"tog1 off", "tog2 on"}));

  // Tapping the toggle that is already on would leave the group with none, so the group refuses it
  // and no listener hears anything.
  calls.clear();
  Tap({0, 0});
  EXPECT_TRUE(toggles[1]->isOn()) << "the last toggle on stays on";
  EXPECT_TRUE(calls.empty());

  // With this set, the same tap is accepted and the group may end up empty.
  group->allowSwitchOff = true;
  Tap({0, 0});
  EXPECT_FALSE(toggles[1]->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());

  // An inactive toggle is outside the group's rule.
  toggles[0]->SetIsOn(true);
  toggles[2]->go().SetActive(false);
  toggles[2]->SetIsOn(true);
  EXPECT_TRUE(toggles[0]->isOn());
}

TEST_F(WidgetTest, ToggleWithoutGroupFlipsAndShowsItsCheckMark) {
  auto* t = Box("autoAttack", {0, 0})->AddComponent<Toggle>();
  auto* check = GameObject::Create("Checkmark", &t->go());
  t->graphic = check->AddComponent<Image>();
  // Starts the toggle from a known off state, so the first tap must switch it on.
  t->SetIsOnWithoutNotify(false);
  Tap({0, 0});
  EXPECT_TRUE(t->isOn());
  EXPECT_EQ(t->graphic->rendererAlpha, 1);
  Tap({0, 0});
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(t->graphic->rendererAlpha, 0);
  t->interactable = false;
  Tap({0, 0});
  EXPECT_FALSE(t->isOn());
}

TEST_F(WidgetTest, SliderClampsRoundsAndReportsOnlyChanges) {
  auto* s = Box("objProcessBar", {0, 0}, {400, 20})->AddComponent<Slider>();
  std::vector<float> heard;
  s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  s->SetMaxValue(10);
  struct Case {
    float set;
    bool whole;
    float value;
  };
  // The cases share one slider with the range 0 to 10. Whole numbers round halves to the even
  // side: 2.5 gives 2 but 3.5 gives 4. The last case leaves the value at 7, which the checks after
  // the loop build on.
  const std::vector<Case> cases = {
      {15, false, 10}, {-3, false, 0}, {2.5f, false, 2.5f}, {2.5f, true, 2}, {3.5f, true, 4}, {7.2f, true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    s->SetWholeNumbers(c.whole);
    s->SetValue(c.set);
    EXPECT_FLOAT_EQ(s->value(), c.value);
  }
  heard.clear();
  s->SetValue(7);
  EXPECT_TRUE(heard.empty()) << "no change, no call";
  // Lowering the maximum below the current 7 pulls the value to 5 and reports it once, as SetValue
  // would; 5 of 5 is then a normalized value of 1.
  s->SetMaxValue(5);
  EXPECT_FLOAT_EQ(s->value(), 5);
  EXPECT_EQ(heard, (std::vector<float>{5}));
  EXPECT_FLOAT_EQ(s->normalizedValue(), 1);
}

TEST_F(WidgetTest, SliderFollowsThePointerAndFillsItsImage) {
  auto* s = Box("volume", {0, 0}, {400, 20})->AddComponent<Slider>();
  auto* fillObj = GameObject::Create("Fill", &s->go());
  fillObj->sizeDelta = {400, 20};
  s->fillImage = fillObj->AddComponent<Image>();
  // The slider spans x from -200 to 200, so 100 lies 300 of 400 units along. That gives 0.75 of
  // the default 0 to 1 range, and the fill draws 300 of its 400 units.
  Tap({100, 0});  // three quarters across
  EXPECT_FLOAT_EQ(s->value(), 0.75f);
  EXPECT_FLOAT_EQ(s->fillImage->fillAmount, 0.75f);
  EXPECT_FLOAT_EQ(s->fillImage->DrawnRect().width, 300);
  EventSystem::PointerDown({0, 0});
  // The pointer leaves the box, whose left edge is at -200, but the drag goes on and the value is
  // held at the minimum.
  EventSystem::PointerMove({-300, 0});  // past the left end
  EventSystem::PointerUp({-300, 0});
  Engine::Get().Step();
  EXPECT_FLOAT_EQ(s->value(), 0);
}

class InputFieldTest : public WidgetTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first because Box parents the field to the canvas made there.
    WidgetTest::SetUp();
    auto* o = Box("unameTxt", {0, 0}, {300, 60});
    field = o->AddComponent<InputField>();
    auto* label = GameObject::Create("Text", o);
    field->textComponent = label->AddComponent<Text>();
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
  }
  // The tap gives the field focus, without which the typed text would not reach it; Enter then
  // ends the edit, which fires onEndEdit.
  void TypeAndEnter(const std::string& text) {
    Tap({0, 0});
    EventSystem::TextInput(text);
    EventSystem::Enter();
    Engine::Get().Step();
  }
  InputField* field = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypingRespectsTheLimitAndTheContentType) {
  struct Case {
    const char* name;
    int limit;
    InputField::ContentType type;
    std::string typed;
    std::string text;
  };
  // A limit of 0 means none. The first case types five characters of three bytes each in UTF-8 and
  // keeps four, so 12 bytes pass a limit of 4. In "-12a3-4" the letter goes, and so does the
  // second minus because it isn't leading.
  const std::vector<Case> cases = {
      {"limit counts characters, not bytes", 4, InputField::ContentType::Standard, "张三丰大侠", "张三丰大"},
      {"no limit", 0, InputField::ContentType::Standard, "小侠客 abc", "小侠客 abc"},
      {"line breaks dropped", 0, InputField::ContentType::Standard, "a\nb\r", "ab"},
      {"integer: digits and a leading minus", 0, InputField::ContentType::IntegerNumber, "-12a3-4", "-1234"},
      {"integer with limit", 3, InputField::ContentType::IntegerNumber, "98765", "987"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One field serves all the cases, so the text and the recorded end-edit calls are cleared
    // before each one.
    field->SetTextWithoutNotify("");
    field->characterLimit = c.limit;
    field->contentType = c.type;
    ends.clear();
    TypeAndEnter(c.typed);
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(field->textComponent->text, c.text);
    EXPECT_EQ(ends, (std::vector<std::string>{c.text}));
    EXPECT_FALSE(field->isFocused());
  }
}

TEST_F(InputFieldTest, BackspaceRemovesAWholeCharacter) {
  Tap({0, 0});
  EventSystem::TextInput("江湖");
  EventSystem::Backspace();
  Engine::Get().Step();
  EXPECT_EQ(field->text(), "江");
  // Each input event reports once, however many characters it carries: the two typed together make
  // a single change. Backspace then removes one three-byte character, not one byte.
  EXPECT_EQ(changes, (std::vector<std::string>{"江湖", "江"}));
  EXPECT_TRUE(ends.empty()) << "still editing";
}

TEST_F(InputFieldTest, PressingElsewhereEndsTheEditAndKeysNoLongerReachTheField) {
  Tap({0, 0});
  EventSystem::TextInput("abc");
  Engine::Get().Step();
  // This point is far above the field, which reaches only 30 units up from the origin. The press
  // takes the focus away and ends the edit.
  Tap({0, 400});
  EXPECT_EQ(ends, (std::vector<std::string>{"abc"}));
  EventSystem::TextInput("d");
  Engine::Get().Step();
  EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, EscapeGoesBackToTheTextAtFocus) {
  // The text must be set before the tap, since Escape restores what the field held when it took
  // focus. The end-edit call carries the restored text, not the typed one.
  field->SetText("001");
  Tap({0, 0});
  EventSystem::TextInput("23");
  EventSystem::KeyPress(Key::Escape);
  Engine::Get().Step();
  EXPECT_EQ(field->text(), "001");
  EXPECT_EQ(ends, (std::vector<std::string>{"001"}));
}

TEST_F(InputFieldTest, SetTextAppliesTheRulesAndReadOnlyIgnoresTyping) {
  field->characterLimit = 2;
  field->contentType = InputField::ContentType::IntegerNumber;
  // The letter is dropped before the limit counts, which leaves "12"; cutting to two characters
  // first would leave only "1".
  field->SetText("x123");
  EXPECT_EQ(field->text(), "12");
  // Read-only stops typing but not code: the text was "12", and SetTextWithoutNotify still empties
  // it.
  field->readOnly = true;
  field->SetTextWithoutNotify("");
  TypeAndEnter("9");
  EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, NonInteractableFieldTakesNoFocus) {
  field->interactable = false;
  TypeAndEnter("abc");
  EXPECT_EQ(field->text(), "");
  // Without focus no edit has begun, so Enter has nothing to end.
  EXPECT_TRUE(ends.empty());
}

}  // namespace
}  // namespace engine::ui
