// Scripted input in the program: reading scripts (every malformed form stops at its line), and
// performing them on a small scene through the event system, frame by frame, as a player would.
#include "app/input_script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "support/file_text.h"
#include "support/temp_folder.h"

namespace app {
namespace {

using engine::GameObject;
using Kind = ScriptAction::Kind;

// The script's second argument, true here, allows shot; the malformed cases below pass false and
// have it refused. Frames must leave room for a drag, which holds the pointer for six frames: the
// one begun in frame 2 is over by frame 8, the earliest frame the next action may take.
TEST(InputScriptParse, ReadsEveryActionWithItsFrameAndLine) {
  const ParsedScript s = ParseInputScript(
      "# a comment, then a blank line\n"
      "\n"
      "1 click startBtn\n"
      "1 click -120.5 300\n"
      "2 drag Head1 Head2\n"
      "8 drag 0 0 10 -200\r\n"
      "20 wheel 0 -100 -3\n"
      "21 type 天下 无敌  \n"
      "22 texts out dir/texts.txt\n"
      "22 shot shot.png\n",
      true);
  ASSERT_FALSE(s.error) << s.error->Describe();
  // Stops here on a wrong count, because the checks below index the actions directly.
  ASSERT_EQ(s.actions.size(), 8u);
  const ScriptAction& click = s.actions[0];
  EXPECT_EQ(click.line, 3);
  EXPECT_EQ(click.frame, 1);
  EXPECT_EQ(click.kind, Kind::ClickName);
  EXPECT_EQ(click.name, "startBtn");
  EXPECT_EQ(s.actions[1].kind, Kind::ClickPoint);
  EXPECT_EQ(s.actions[1].from, (engine::Vec2{-120.5f, 300}));
  EXPECT_EQ(s.actions[2].kind, Kind::DragNames);
  EXPECT_EQ(s.actions[2].name2, "Head2");
  EXPECT_EQ(s.actions[3].kind, Kind::DragPoints);
  // This line of the script ends in "\r\n", so the last number also shows that a carriage return
  // does not spoil it.
  EXPECT_EQ(s.actions[3].to, (engine::Vec2{10, -200}));
  EXPECT_EQ(s.actions[4].kind, Kind::Wheel);
  EXPECT_EQ(s.actions[4].notches, -3);
  // Everything after the single space behind the action is kept, including the inner space and the
  // two trailing ones; trimming the line would lose them.
  EXPECT_EQ(s.actions[5].text, "天下 无敌  ") << "typed as written";
  EXPECT_EQ(s.actions[6].text, "out dir/texts.txt");
  EXPECT_EQ(s.actions[7].kind, Kind::Shot);
  EXPECT_EQ(s.actions[7].line, 10);
}

TEST(InputScriptParse, AMalformedLineStopsTheScriptAtItsNumber) {
  struct Case {
    const char* script;
    int line;
    const char* says;
  } cases[] = {
      {"click startBtn\n", 1, "frame number"},
      {"0 click startBtn\n", 1, "frame number"},
      {"1.5 click a\n", 1, "frame number"},
      {"5 click a\n4 click b\n", 2, "frames never go back"},
      {"1 tap a\n", 1, "unknown action \"tap\""},
      {"1 click\n", 1, "click takes"},
      {"1 click a b\n", 1, "click takes"},
      {"1 click 10 y\n", 1, "click takes"},
      {"1 drag a\n", 1, "drag takes"},
      {"1 drag 1 2 3\n", 1, "drag takes"},
      {"1 wheel 0 0\n", 1, "wheel takes"},
      {"1 wheel 0 0 up\n", 1, "wheel takes"},
      {"1 type\n", 1, "type takes"},
      {"1 texts\n", 1, "texts takes"},
      {"1 shot shot.bmp\n", 1, "ending in .png"},
      {"# fine\n1 shot shot.png\n", 2, "needs the window"},
      {"1 drag a b\n3 click c\n", 2, "still dragging (line 1) until frame 7"},
      {"1 drag a b\n7 click c\n8\n", 3, "unknown action \"\""},
  };
  for (const Case& c : cases) {
    // Parsed as for a run without a window. A shot with a wrong ending is still told about the
    // ending, while a well-formed one is told that it needs the window.
    const ParsedScript s = ParseInputScript(c.script, false);
    ASSERT_TRUE(s.error) << c.script;
    EXPECT_EQ(s.error->line, c.line) << c.script;
    EXPECT_NE(s.error->message.find(c.says), std::string::npos) << c.script << " -> " << s.error->message;
    // A result of 0 from rfind with start position 0 means that the description begins with this
    // text.
    EXPECT_EQ(s.error->Describe().rfind("input line " + std::to_string(c.line) + ": ", 0), 0u);
    // An error leaves no actions at all, even when earlier lines were well formed, so half a
    // script can never be performed.
    EXPECT_TRUE(s.actions.empty());
  }
}

// A small screen: a button, a field, a scrolling list and a label, each on the canvas.
class InputScriptRun : public ::testing::Test {
 protected:
  // Positions are centres relative to the parent. The button covers x -100 to 100 and y 360 to
  // 440, the list y -300 to -100, and nothing lies at 0, 0; the points in the scripts below rely
  // on this layout.
  void SetUp() override {
    engine::Engine::Reset();
    canvas = GameObject::Create("MainCanvas");
    canvas->AddComponent<engine::ui::Canvas>();
    GameObject* button = Box("startBtn", canvas, {0, 400}, {200, 80});
    // Records the engine's frame count at the moment of the click, which lets a test check the
    // exact frame and not just that a click arrived.
    button->AddComponent<engine::ui::Button>()->onClick.AddListener(
        [this] { clicks.push_back(engine::Engine::Get().frameCount()); });
    GameObject* hidden = Box("hiddenBtn", canvas, {0, 300}, {200, 80});
    hidden->AddComponent<engine::ui::Button>();
    // The object exists but is inactive, so looking it up by name must fail as if it were not
    // there.
    hidden->SetActive(false);

    GameObject* fieldObject = Box("nameInput", canvas, {0, 200}, {300, 60});
    GameObject* label = GameObject::Create("Text", fieldObject);
    label->sizeDelta = {300, 60};
    field = fieldObject->AddComponent<engine::ui::InputField>();
    field->textComponent = label->AddComponent<engine::ui::Text>();

    GameObject* viewport = Box("List", canvas, {0, -200}, {200, 200});
    viewport->AddComponent<engine::ui::RectMask>();
    view = viewport->AddComponent<engine::ui::ScrollRect>();
    GameObject* content = GameObject::Create("Content", viewport);
    // The content is 1000 high in a viewport of 200, which leaves a scroll range of 0 to 800.
    content->sizeDelta = {200, 1000};
    view->content = content;
    GameObject* deep = GameObject::Create("deepItem", content);
    deep->sizeDelta = {200, 100};
    deep->localPosition = {0, -400, 0};
    // The line break here and the tab in the title are there for the texts listing, which has to
    // escape both to keep one line per text.
    deep->AddComponent<engine::ui::Text>()->text = "第\n十";

    GameObject* title = GameObject::Create("titleTxt", canvas);
    title->sizeDelta = {300, 40};
    title->localPosition = {0, 600, 0};
    title->AddComponent<engine::ui::Text>()->text = "江湖\t群侠";
    // One frame is run before any script, so the engine's count is no longer zero when a script
    // starts; Run therefore counts frames from its own start.
    engine::Engine::Get().Step();
  }
  void TearDown() override { engine::Engine::Reset(); }

  static GameObject* Box(const char* name, GameObject* parent, engine::Vec2 pos, engine::Vec2 size) {
    GameObject* o = GameObject::Create(name, parent);
    o->localPosition = {pos.x, pos.y, 0};
    o->sizeDelta = size;
    o->AddComponent<engine::ui::Image>();
    return o;
  }

  // Runs the script's frames as the program does; the error that stopped it, if one did.
  std::optional<ScriptError> Run(const std::string& text, int64_t frames) {
    ParsedScript parsed = ParseInputScript(text, false);
    if (parsed.error) return parsed.error;
    InputScript script(parsed.actions);
    const int64_t start = engine::Engine::Get().frameCount();
    while (engine::Engine::Get().frameCount() - start < frames) {
      // Script frames start at 1. Input goes in before the step, so the scene handles it in that
      // same frame, and AfterFrame comes behind the step, so a listing shows the frame's outcome.
      const int64_t frame = engine::Engine::Get().frameCount() - start + 1;
      if (auto e = script.BeforeFrame(frame)) return e;
      engine::Engine::Get().Step();
      if (auto e = script.AfterFrame(frame, {})) return e;
    }
    // Reached only without an error. The caller must ask for enough frames to finish the script,
    // including the six that a drag needs.
    EXPECT_TRUE(script.done());
    return std::nullopt;
  }

  GameObject* canvas = nullptr;
  engine::ui::InputField* field = nullptr;
  engine::ui::ScrollRect* view = nullptr;
  std::vector<int64_t> clicks;
};

TEST_F(InputScriptRun, ClicksLandInTheirFrameByNameOrByPoint) {
  const int64_t start = engine::Engine::Get().frameCount();
  ASSERT_FALSE(Run("3 click startBtn\n5 click 90 420\n6 click 0 0\n", 8));
  // The point 90, 420 is inside the button near its corner, and 0, 0 hits nothing, so the third
  // click leaves no entry.
  EXPECT_EQ(clicks, (std::vector<int64_t>{start + 3, start + 5}));
}

// Names are looked up when their frame comes, not while parsing. Each script therefore performs
// its first line and fails on the second. The item deepItem is active, but it is scrolled out of
// the list's viewport.
TEST_F(InputScriptRun, ANameNotOnScreenStopsTheRunAtItsLine) {
  struct Case {
    const char* script;
    const char* says;
  } cases[] = {
      {"1 click startBtn\n2 click nowhere\n", "no object \"nowhere\" on screen at frame 2"},
      {"1 click startBtn\n2 click hiddenBtn\n", "no object \"hiddenBtn\" on screen at frame 2"},
      {"1 click startBtn\n2 drag deepItem startBtn\n", "no object \"deepItem\""},
  };
  for (const Case& c : cases) {
    const auto error = Run(c.script, 4);
    ASSERT_TRUE(error) << c.script;
    EXPECT_EQ(error->line, 2);
    EXPECT_NE(error->message.find(c.says), std::string::npos) << error->message;
  }
}

TEST_F(InputScriptRun, DragsAndTheWheelScrollAListIntoView) {
  ASSERT_FALSE(Run("1 drag 0 -280 0 -120\n", 8));
  // The pointer moves from y -280 to -120 and the content follows it, giving an offset of 160.
  // Eight frames leave room for the whole drag.
  EXPECT_FLOAT_EQ(view->scrollOffset().y, 160);
  ASSERT_FALSE(Run("1 wheel 0 -200 -4\n", 1));
  // Four notches down add 160, so a notch is 40 units and the offset goes from 160 to 320.
  EXPECT_FLOAT_EQ(view->scrollOffset().y, 320);
  // Out of the viewport the item cannot be named; scrolled into view it can.
  const auto hidden = Run("1 click deepItem\n", 1);
  ASSERT_TRUE(hidden);
  EXPECT_EQ(hidden->line, 1);
  ASSERT_FALSE(Run("1 wheel 0 -200 -10\n2 click deepItem\n", 2));
  // Ten more notches add 400 to 320. The result stays below the limit of 800, so no clamping hides
  // a wrong step.
  EXPECT_FLOAT_EQ(view->scrollOffset().y, 720);
}

TEST_F(InputScriptRun, TypingGoesToTheFocusedField) {
  // The click gives the field the focus, which lasts over the following frames; the second typing
  // is appended to the first instead of replacing it.
  ASSERT_FALSE(Run("1 click nameInput\n2 type 小 侠\n3 type 客\n", 3));
  EXPECT_EQ(field->text(), "小 侠客");
}

TEST_F(InputScriptRun, TextsListWhatIsOnScreenOneLineEach) {
  test_support::TempFolder folder("jianghu-input");
  const std::string file = (folder.path() / "texts.txt").string();
  ASSERT_FALSE(Run("1 texts " + file + "\n", 1));
  // The field's label has no text yet and deepItem is out of view, so the title is the only line.
  EXPECT_EQ(test_support::ReadText(file), "MainCanvas/titleTxt\t江湖\\t群侠\n");
  // The end of the scroll range, 1000 - 200, which brings deepItem into the viewport.
  view->SetScrollOffset({0, 800});
  ASSERT_FALSE(Run("1 texts " + file + "\n", 1));
  // The whole file is compared, so the second listing must have replaced the first. Lines follow
  // the order of the hierarchy, with the list before the title.
  EXPECT_EQ(test_support::ReadText(file),
            "MainCanvas/List/Content/deepItem\t第\\n十\nMainCanvas/titleTxt\t江湖\\t群侠\n");
  // The folders on this path do not exist and are not created, so writing fails and stops the
  // script.
  const auto error = Run("1 texts " + (folder.path() / "no" / "such" / "t.txt").string() + "\n", 1);
  ASSERT_TRUE(error);
  EXPECT_NE(error->message.find("cannot write"), std::string::npos);
}

}  // namespace
}  // namespace app
