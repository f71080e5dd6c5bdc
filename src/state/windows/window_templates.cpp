// The shared windows' object trees. Sizes are canvas units of the 720 x 1280 portrait canvas; each
// modal window starts with a full-canvas dimmer that catches the pointer, so nothing behind it can
// be tapped while it is open.
#include "state/windows/window_templates.h"

#include <string>

#include "engine/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "state/pub_data.h"
#include "state/windows/conform.h"
#include "state/windows/explain.h"
#include "state/windows/key_in_name.h"
#include "state/windows/message.h"
#include "state/windows/move_message.h"
#include "state/windows/notice.h"
#include "state/windows/window_layout.h"

namespace state {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;

using namespace layout;

// Describes each shared window as a template: a name and a function that builds the object tree on
// a given root. The function adds the window component, lays out panel and labels, stores the
// labels in the component's fields, and binds taps to its methods. Notice and NoticeCloseApp share
// one layout function, Conform and ConformRed another. The toast and the scrolling line do without
// the dimmer and leave the rest of the screen open to taps.
const Color kRedTitle{1, 10 / 255.0f, 0, 1};

// The fill is added before the button, which picks it up as its target graphic. No action is bound
// yet; that is left to the caller through the returned button.
ui::Button* CaptionButton(GameObject& parent, const std::string& name, Vec2 pos, const std::string& caption) {
  GameObject* o = Box(parent, name, {200, 72}, pos);
  Fill(o, Color::From32(PubData::buttonColor));
  Label(*o, "Text", {200, 72}, {}, 30, ui::TextAnchor::MiddleCenter, kWhite)->text = caption;
  return AddButton(*o);
}

// Notice and close-game notice: the same layout.
template <class Window>
void BuildNotice(GameObject& root) {
  auto* window = root.AddComponent<Window>();
  GameObject& bg = Panel(Dimmer(root), {600, 460});
  // Positions count from the panel's center. With a height of 460 the panel spans 230 to -230; the
  // title takes 212 to 148 and the content 130 to -210, so they do not overlap.
  window->titleTxt = Label(bg, "TitleTxt", {560, 64}, {0, 180}, 34, ui::TextAnchor::MiddleCenter);
  window->contentTxt = Label(bg, "ContentTxt", {540, 340}, {0, -40}, 26, ui::TextAnchor::UpperLeft);
  // Labels let taps through and the panel has no button, so a tap on either ends up at the root's
  // button and closes the window.
  ClosesOnTap(root, window);
}

template <class Window>
void BuildConform(GameObject& root, Color titleColor) {
  // The root gets no closing tap here: a confirmation is answered through one of its two buttons,
  // and a tap beside them does nothing.
  auto* window = root.AddComponent<Window>();
  GameObject& bg = Panel(Dimmer(root), {600, 460});
  window->titleTxt = Label(bg, "TitleTxt", {560, 64}, {0, 180}, 34, ui::TextAnchor::MiddleCenter, titleColor);
  window->conTxt = Label(bg, "ConTxt", {540, 240}, {0, 20}, 26, ui::TextAnchor::UpperLeft);
  // The listeners hold a Ref rather than the raw pointer, so a click arriving after the window is
  // gone finds it empty and does nothing.
  Ref<Window> w(window);
  CaptionButton(bg, "OkBtn", {-130, -170}, "确定")->onClick.AddPersistentListener([w] {
    if (w) w->OnOK();
  });
  CaptionButton(bg, "CancelBtn", {130, -170}, "取消")->onClick.AddPersistentListener([w] {
    if (w) w->OnCencel();
  });
}

}  // namespace

engine::Template MakeMessageTemplate() {
  return {"Message", [](GameObject& root) {
            auto* window = root.AddComponent<Message>();
            root.sizeDelta = {640, 60};
            auto* text = Label(root, "ConTxt", {640, 60}, {}, 30, ui::TextAnchor::MiddleCenter, kWhite);
            // A message wider than 640 units runs past the box on one line instead of wrapping.
            text->horizontalOverflow = ui::HorizontalWrapMode::Overflow;
            // The toast is tapped on its text, which flies up: the text itself catches the pointer.
            text->raycastTarget = true;
            window->conTxt = text;
            ClosesOnTap(root, window);
          }};
}

engine::Template MakeNoticeTemplate() { return {"Notice", [](GameObject& root) { BuildNotice<Notice>(root); }}; }

engine::Template MakeNoticeCloseAppTemplate() {
  return {"NoticeCloseApp", [](GameObject& root) { BuildNotice<NoticeCloseApp>(root); }};
}

engine::Template MakeConformTemplate() {
  // The title color is read when a window is built, not when the template is made.
  return {"Conform", [](GameObject& root) { BuildConform<Conform>(root, Color::From32(PubData::titleColor)); }};
}

engine::Template MakeConformRedTemplate() {
  return {"ConformRed", [](GameObject& root) { BuildConform<ConformRed>(root, kRedTitle); }};
}

engine::Template MakeExplainTemplate() {
  return {"Explain", [](GameObject& root) {
            auto* window = root.AddComponent<Explain>();
            // Much taller than the notices, to hold long texts such as the level unlock lists: the
            // content box alone is 840 of the panel's 960 units.
            GameObject& bg = Panel(Dimmer(root), {660, 960});
            window->titleTxt = Label(bg, "TitleTxt", {620, 64}, {0, 430}, 34, ui::TextAnchor::MiddleCenter);
            window->contentTxt = Label(bg, "ContentTxt", {620, 840}, {0, -30}, 24, ui::TextAnchor::UpperLeft);
            ClosesOnTap(root, window);
          }};
}

engine::Template MakeMoveMessageTemplate() {
  return {"MoveMessage", [](GameObject& root) {
            auto* window = root.AddComponent<MoveMessage>();
            // Until the text is measured the line spans the band, so that a line that does not
            // scroll (an empty text) can still be tapped away.
            root.sizeDelta = {ui::Canvas::referenceWidth, 48};
            // Fully transparent, yet it still catches the pointer, which is what makes the whole
            // line tappable.
            Fill(&root, {0, 0, 0, 0});
            auto* text = Label(root, "MsgTxt", {ui::Canvas::referenceWidth, 48}, {}, 28,
                               ui::TextAnchor::MiddleCenter, kWhite);
            text->horizontalOverflow = ui::HorizontalWrapMode::Overflow;
            window->msgTxt = text;
            ClosesOnTap(root, window);
          }};
}

engine::Template MakeKeyInNameTemplate() {
  return {"KeyInName", [](GameObject& root) {
            auto* window = root.AddComponent<KeyInName>();
            GameObject& bg = Panel(Dimmer(root), {600, 520});
            window->titleTxt = Label(bg, "TitleTxt", {560, 64}, {0, 210}, 34, ui::TextAnchor::MiddleCenter);
            window->helpTxt = Label(bg, "HelpTxt", {540, 120}, {0, 100}, 24, ui::TextAnchor::UpperLeft);
            GameObject* field = Box(bg, "Input", {480, 72}, {0, -20});
            Fill(field, kWhite);
            auto* input = field->AddComponent<ui::InputField>();
            // 460 units inside a field of 480, which leaves a margin of 10 on either side of the
            // typed text.
            input->textComponent = Label(*field, "Text", {460, 72}, {}, 28, ui::TextAnchor::MiddleLeft);
            window->input = input;
            // Unlike the close button, this one gets no listener here; the window receives the
            // button itself.
            window->okBtn = CaptionButton(bg, "OkBtn", {-130, -190}, "确定");
            CaptionButton(bg, "CloseBtn", {130, -190}, "关闭")->onClick.AddPersistentListener([w = Ref<KeyInName>(window)] {
              if (w) w->OnClick();
            });
          }};
}

}  // namespace state
