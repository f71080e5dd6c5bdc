// The test helpers: clicking, dragging and typing by path, their failures, and the readers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/testing/testing.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::testing {
namespace {

// Checks the helpers that let a test act as a player, by clicking, dragging, typing and reading by
// object path, and the messages they return on failure. The fixture builds a canvas with a BGMain
// layer, and its box and button makers fill it with objects that catch the pointer. Handlers on
// these objects record what reached them: button presses go into one shared counter, drags and
// drops into fields of the two small components. The tests compare these records and the frame
// count with the result of the helper.
class DropCatcher : public Component, public ui::IDropHandler {
 public:
  std::string dropped;
  void OnDrop(ui::PointerEventData& e) override { dropped = e.pointerDrag ? e.pointerDrag->name : "?"; }
};

// A drag source that records the name of the object under the pointer when the drag ends. It needs
// an Image on the same object.
class Dragged : public Component, public ui::IBeginDragHandler, public ui::IDragHandler, public ui::IEndDragHandler {
 public:
  std::string endedOver;
  // Takes its own image out of the raycast, so that the hit at the end of the drag can only be
  // another object. The class does not switch it on again.
  void OnBeginDrag(ui::PointerEventData&) override { go().GetComponent<ui::Image>()->raycastTarget = false; }
  // The object does not follow the pointer, so Head stays at (-200, 0), where the second drag of
  // the test covers it.
  void OnDrag(ui::PointerEventData&) override {}
  void OnEndDrag(ui::PointerEventData& e) override {
    auto* over = e.pointerCurrentRaycast.gameObject.get();
    // Nothing may lie under the pointer at the end, and then no name is noted.
    endedOver = over ? over->name : "";
  }
};

class TestingHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    canvas = GameObject::Create("MainCanvas");
    canvas->AddComponent<ui::Canvas>();
    bgMain = GameObject::Create("BGMain", canvas);
  }

  // The Image is what catches the pointer; an object made without one cannot be hit.
  GameObject* Box(const std::string& name, GameObject* parent, Vec2 pos) {
    auto* o = GameObject::Create(name, parent);
    o->localPosition = {pos.x, pos.y, 0};
    o->sizeDelta = {100, 60};
    o->AddComponent<ui::Image>();
    return o;
  }

  ui::Button* ButtonAt(const std::string& name, GameObject* parent, Vec2 pos) {
    auto* b = Box(name, parent, pos)->AddComponent<ui::Button>();
    // All buttons of a test count into the same field, so a press of the wrong button shows up as
    // well.
    b->onClick.AddListener([this] { ++clicks; });
    return b;
  }

  static bool Mentions(const ::testing::AssertionResult& r, const std::string& part) {
    return std::string(r.message()).find(part) != std::string::npos;
  }

  GameObject* canvas = nullptr;
  GameObject* bgMain = nullptr;
  int clicks = 0;
};

TEST_F(TestingHelpersTest, ClickPressesTheButtonInOneFrame) {
  ButtonAt("EquipBtn", GameObject::Create("RolePanel", canvas), {50, -100});
  int64_t before = Time::frameCount();
  EXPECT_TRUE(Click("MainCanvas/RolePanel/EquipBtn"));
  EXPECT_EQ(clicks, 1);
  // Click runs the frame it needs by itself, so a test does not have to step the engine
  // afterwards.
  EXPECT_EQ(Time::frameCount(), before + 1);
  EXPECT_TRUE(Click("EquipBtn")) << "a bare name finds the object anywhere";
  EXPECT_EQ(clicks, 2);
}

TEST_F(TestingHelpersTest, ClickFailsWithoutTouchingAnythingWhenTheButtonCannotBeReached) {
  auto* panel = GameObject::Create("RolePanel", canvas);
  ButtonAt("EquipBtn", panel, {0, 0});
  ButtonAt("Hidden", panel, {200, 0})->go().SetActive(false);
  ButtonAt("Under", panel, {0, 300});
  // Has the place and size of Under but comes later under the canvas, so it lies on top and takes
  // the hit.
  Box("Cover", canvas, {0, 300});
  int64_t before = Time::frameCount();

  auto missing = Click("MainCanvas/RolePanel/NoSuchBtn");
  EXPECT_FALSE(missing);
  EXPECT_TRUE(Mentions(missing, "no object at path 'MainCanvas/RolePanel/NoSuchBtn'")) << missing.message();

  auto inactive = Click("MainCanvas/RolePanel/Hidden");
  EXPECT_FALSE(inactive);
  EXPECT_TRUE(Mentions(inactive, "inactive")) << inactive.message();

  // The button itself stays on here; the message has to name the parent that hides it.
  panel->SetActive(false);
  auto parentOff = Click("MainCanvas/RolePanel/EquipBtn");
  EXPECT_FALSE(parentOff);
  EXPECT_TRUE(Mentions(parentOff, "'MainCanvas/RolePanel' is switched off")) << parentOff.message();
  panel->SetActive(true);

  auto covered = Click("MainCanvas/RolePanel/Under");
  EXPECT_FALSE(covered);
  EXPECT_TRUE(Mentions(covered, "covered by 'MainCanvas/Cover'")) << covered.message();

  // Has a size but no Image, and no other object lies at its place, so the raycast comes back
  // empty.
  auto* bare = GameObject::Create("Label", canvas);
  bare->sizeDelta = {10, 10};
  bare->localPosition = {-300, 500, 0};
  auto nothing = Click("MainCanvas/Label");
  EXPECT_FALSE(nothing);
  EXPECT_TRUE(Mentions(nothing, "nothing catches the pointer")) << nothing.message();

  EXPECT_EQ(clicks, 0);
  // All five failures were found before any frame ran, so a failed click leaves the scene as it
  // was.
  EXPECT_EQ(Time::frameCount(), before);
}

TEST_F(TestingHelpersTest, DragDropsOnTheTargetAndReportsIt) {
  auto* roles = GameObject::Create("RolesPanel", canvas);
  auto* target = Box("Point2", roles, {200, 0})->AddComponent<DropCatcher>();
  auto* head = Box("Head", roles, {-200, 0})->AddComponent<Dragged>();
  EXPECT_TRUE(Drag("MainCanvas/RolesPanel/Head", "MainCanvas/RolesPanel/Point2"));
  EXPECT_EQ(target->dropped, "Head");
  EXPECT_EQ(head->endedOver, "Point2");

  // Lies over the start of the drag and not over its target: the source has to be reachable too.
  Box("Cover", canvas, {-200, 0});
  auto covered = Drag("MainCanvas/RolesPanel/Head", "MainCanvas/RolesPanel/Point2");
  EXPECT_FALSE(covered);
  EXPECT_TRUE(Mentions(covered, "covered by")) << covered.message();
  EXPECT_FALSE(Drag("MainCanvas/RolesPanel/Head", "MainCanvas/Nowhere"));
}

TEST_F(TestingHelpersTest, TypeFocusesTheFieldTypesAndEndsTheEdit) {
  auto* o = Box("helpTxt", canvas, {0, 0});
  auto* field = o->AddComponent<ui::InputField>();
  // Typing goes through the field's own limit: of the 8 characters only the first 6 arrive, and
  // the end-of-edit listener gets the shortened text.
  field->characterLimit = 6;
  std::string ended;
  field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
  EXPECT_TRUE(Type("MainCanvas/helpTxt", "ABCD1234"));
  EXPECT_EQ(field->text(), "ABCD12");
  EXPECT_EQ(ended, "ABCD12");
  EXPECT_EQ(ReadText("MainCanvas/helpTxt"), "ABCD12");

  Box("Plain", canvas, {0, 300});
  auto notAField = Type("MainCanvas/Plain", "x");
  EXPECT_FALSE(notAField);
  EXPECT_TRUE(Mentions(notAField, "has no InputField")) << notAField.message();

  // A field that is switched off for input refuses the focus, and Type reports that instead of
  // writing the text directly.
  field->interactable = false;
  auto refused = Type("MainCanvas/helpTxt", "x");
  EXPECT_FALSE(refused);
  EXPECT_TRUE(Mentions(refused, "did not take the focus")) << refused.message();
}

TEST_F(TestingHelpersTest, ReadersSeeLabelsWindowsAndTexts) {
  auto* window = GameObject::Create("Notice(Clone)", bgMain);
  auto* title = GameObject::Create("titleTxt", window);
  title->AddComponent<ui::Text>()->text = "友情提示(30)";
  auto* content = GameObject::Create("contentTxt", window);
  content->AddComponent<ui::Text>()->text = "<color=red>广告即将上线</color>";
  auto* hidden = GameObject::Create("hint", window);
  hidden->AddComponent<ui::Text>()->text = "hidden";
  hidden->SetActive(false);
  auto* ok = ButtonAt("OkBtn", window, {0, -100});
  GameObject::Create("Text", &ok->go())->AddComponent<ui::Text>()->text = "确定";
  auto* toast = GameObject::Create("Message(Clone)", bgMain);
  GameObject::Create("Explain(Clone)", bgMain);

  EXPECT_EQ(ReadText("BGMain/Notice(Clone)/titleTxt"), "友情提示(30)");
  EXPECT_EQ(ReadText("BGMain/Notice(Clone)/OkBtn"), "确定") << "a button reads its label";
  EXPECT_EQ(ReadText("BGMain/Notice(Clone)/hint"), "hidden") << "inactive labels can be read";
  EXPECT_EQ(ReadText("BGMain/Notice(Clone)/missing"), std::nullopt);
  GameObject::Create("Empty", canvas);
  EXPECT_EQ(ReadText("MainCanvas/Empty"), std::nullopt) << "no label";
  // Follows the order of the objects, keeps colour tags as written, and leaves out the inactive
  // hint that ReadText could still read.
  EXPECT_EQ(Texts("BGMain/Notice(Clone)"),
            (std::vector<std::string>{"友情提示(30)", "<color=red>广告即将上线</color>", "确定"}));

  // No frame runs after this, so the toast still exists; WindowsUnder already leaves out an object
  // that is waiting to be destroyed.
  GameObject::Destroy(toast);
  EXPECT_EQ(WindowsUnder("BGMain"), (std::vector<std::string>{"Notice(Clone)", "Explain(Clone)"}));
  EXPECT_TRUE(WindowsUnder("NoLayer").empty());
}

TEST_F(TestingHelpersTest, BareNamesFindTheFirstActiveObjectInSceneOrder) {
  GameObject* panel = Box("Panel", canvas, {0, 0});
  GameObject* first = Box("Btn", panel, {0, 0});
  GameObject* second = Box("Btn", canvas, {0, 100});
  GameObject* other = GameObject::Create("Other");
  GameObject* third = Box("Btn", other, {0, 0});
  // The order goes down into each branch first: the button inside Panel comes before the one
  // directly under the canvas, and the one under the other root comes last.
  EXPECT_EQ(FindPath("Btn"), first);
  first->SetActive(false);
  EXPECT_EQ(FindPath("Btn"), second);
  second->SetActive(false);
  EXPECT_EQ(FindPath("Btn"), third);
  third->SetActive(false);
  EXPECT_EQ(FindPath("Btn"), first) << "with no active one, the first inactive one";
}

TEST_F(TestingHelpersTest, VisibleTextsLeaveOutWhatAPlayerCannotRead) {
  // Returns the text component so that a caller can change it further, as the faded label does
  // with its alpha.
  auto label = [this](const std::string& name, GameObject* parent, Vec2 pos, const std::string& text) {
    auto* o = GameObject::Create(name, parent);
    o->localPosition = {pos.x, pos.y, 0};
    o->sizeDelta = {100, 40};
    auto* t = o->AddComponent<ui::Text>();
    t->text = text;
    return t;
  };
  GameObject* view = Box("View", canvas, {0, 0});
  view->sizeDelta = {200, 100};
  // Clips its children to the 200 x 100 view, so the label 200 units further down is out of sight
  // although it is active.
  view->AddComponent<ui::RectMask>();
  label("Shown", view, {0, 0}, "金币");
  label("Scrolled", view, {0, -200}, "钻石");
  label("Empty", canvas, {0, 300}, "");
  label("Faded", canvas, {0, 350}, "淡出")->color.a = 0;
  label("Off", canvas, {900, 0}, "外面");
  label("TwoLines", canvas, {0, 400}, "行1\n行2");
  GameObject* hidden = GameObject::Create("Hidden", canvas);
  label("Inner", hidden, {0, 0}, "隐藏");
  hidden->SetActive(false);

  std::vector<std::string> seen;
  for (const ScreenText& t : VisibleTexts()) seen.push_back(t.path + "=" + t.text);
  // Two of the eight labels remain. The others are clipped, without text, fully transparent,
  // beyond the screen edge or under an inactive parent.
  EXPECT_EQ(seen, (std::vector<std::string>{"MainCanvas/View/Shown=金币", "MainCanvas/TwoLines=行1\n行2"}));
  EXPECT_TRUE(OnScreen(view->FindChild("Shown")));
  EXPECT_FALSE(OnScreen(view->FindChild("Scrolled")));
  EXPECT_FALSE(OnScreen(hidden->FindChild("Inner")));
}

TEST_F(TestingHelpersTest, RunSecondsRunsWholeFrames) {
  int64_t start = Time::frameCount();
  RunSeconds(2);
  EXPECT_EQ(Time::frameCount() - start, 100);
  // 0.03 s are one and a half frames and count as 2, which brings the total to 102. Zero seconds
  // run no frame, so the 3 frames below end at 105.
  RunSeconds(0.03f);
  EXPECT_EQ(Time::frameCount() - start, 102);
  RunSeconds(0);
  RunFrames(3);
  EXPECT_EQ(Time::frameCount() - start, 105);
}

}  // namespace
}  // namespace engine::testing
