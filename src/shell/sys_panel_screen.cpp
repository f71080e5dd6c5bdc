// The system screen's layout: one row per task, label on the left, field in the middle, button on
// the right. Canvas units; the panel fills the content area (720 x 1060).
#include "shell/sys_panel_screen.h"

#include <string>

#include "engine/audio.h"
#include "engine/ui/input_field.h"
#include "shell/sys_panel.h"
#include "state/content.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace shell {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;
using namespace state::layout;

// Builds the settings screen from code and wires it to SysPanel. Row, Field and RowButton make the
// repeated parts, and BuildSysPanel stacks the rows, stores their fields in the component and ties
// the buttons to its handlers. The panel is kept inactive meanwhile, so SysPanel wakes with its
// references filled. Music and group joining sit on a separate root object, so they do not depend
// on the panel being shown.
const Color kButton = Color::From32(state::PubData::buttonColor);
const Color kRow = Color::From32(state::PubData::otherColor);

GameObject* Row(GameObject& parent, const std::string& name, float y, const std::string& caption) {
  // Rows are 80 high and placed 100 apart, which leaves a gap of 20.
  GameObject* row = Box(parent, name, {680, 80}, {0, y});
  Fill(row, kRow, false);
  // Offsets count from the row's centre: the label covers -330 to -180, the field -180 to 150 and
  // the button 175 to 325, within the row's 340 to each side. A wider field would run into the
  // label.
  Label(*row, "Label", {150, 80}, {-255, 0}, 28, ui::TextAnchor::MiddleCenter)->text = caption;
  return row;
}

ui::InputField* Field(GameObject& row, const std::string& name, int limit) {
  GameObject* box = Box(row, name, {330, 64}, {-15, 0});
  Fill(box, kWhite);
  auto* field = box->AddComponent<ui::InputField>();
  field->characterLimit = limit;
  auto* text = Label(*box, "Text", {310, 64}, {}, 28, ui::TextAnchor::MiddleLeft);
  // A long text stays on one line instead of wrapping out of the 64-high box.
  text->horizontalOverflow = ui::HorizontalWrapMode::Overflow;
  field->textComponent = text;
  return field;
}

template <class Fn>
ui::Button* RowButton(GameObject& row, const std::string& name, const std::string& caption, Fn onClick,
                      ui::Text** label = nullptr) {
  GameObject* o = Box(row, name, {150, 64}, {250, 0});
  Fill(o, kButton);
  ui::Text* text = Label(*o, "Text", {150, 64}, {}, 28, ui::TextAnchor::MiddleCenter, kWhite);
  text->text = caption;
  // Hands the caption out to a caller that changes it later, as the save button's is by
  // ShowSaveTime.
  if (label) *label = text;
  ui::Button* button = AddButton(*o);
  button->onClick.AddPersistentListener(onClick);
  return button;
}

}  // namespace

GameObject* BuildSysPanel(GameObject* panel, GameObject* attackPanel) {
  GameObject* root = Box(*panel, "SysPanel", panel->sizeDelta);
  // Fields first, component after: it wakes when the tab first opens, with every field set.
  const bool shown = panel->activeSelf();
  // shown must be read before this, or the last step would leave an open panel hidden.
  panel->SetActive(false);
  auto* sys = root->AddComponent<SysPanel>();
  Ref<SysPanel> s(sys);
  // Turns a handler into a listener that holds a Ref and does nothing once the component is gone.
  const auto call = [s](void (SysPanel::*handler)()) {
    return [s, handler] {
      if (s) (s.get()->*handler)();
    };
  };
  Label(*root, "TitleTxt", {680, 70}, {0, 480}, 40, ui::TextAnchor::MiddleCenter)->text = "系统";

  GameObject* id = Row(*root, "IdRow", 390, "账号");
  ui::InputField* uid = Field(*id, "uidTxt", 0);
  uid->readOnly = true;
  sys->uidTxt = uid;
  RowButton(*id, "copyBtn", "复制", call(&SysPanel::OnCopyID));

  GameObject* name = Row(*root, "NameRow", 290, "昵称");
  // Room for more than a name may hold: the rename says why a name is too long.
  sys->unameTxt = Field(*name, "unameTxt", 24);
  RowButton(*name, "reNameBtn", "改名", call(&SysPanel::OnReName));

  GameObject* save = Row(*root, "SaveRow", 190, "自动存档");
  sys->mtTxt = Label(*save, "mtTxt", {330, 64}, {-15, 0}, 28, ui::TextAnchor::MiddleLeft);
  ui::Text* timeTxt = nullptr;
  RowButton(*save, "saveBtn", "存档", call(&SysPanel::OnSave), &timeTxt);
  sys->timeTxt = timeTxt;

  GameObject* load = Row(*root, "loadPanel", 90, "读档账号");
  auto* loadField = Field(*load, "loadTxt", 20);
  // Letters can be typed here; OnLoad then answers with its message about digits.
  loadField->contentType = ui::InputField::ContentType::Standard;
  sys->loadTxt = loadField;
  RowButton(*load, "loadBtn", "读档", call(&SysPanel::OnLoad));
  // Hidden until SysPanel::OnEnable finds IsRead at 1. The component sits on root, not on this
  // row, so it still runs while the row is hidden.
  load->SetActive(false);
  sys->loadPanel = load;

  GameObject* help = Row(*root, "HelpRow", -10, "帮助/兑换");
  sys->helpTxt = Field(*help, "helpTxt", 32);
  RowButton(*help, "helpBtn", "确定", call(&SysPanel::OnHelp));

  sys->ggTxt = Label(*root, "ggTxt", {680, 60}, {0, -110}, 28, ui::TextAnchor::MiddleCenter);

  GameObject* music = Row(*root, "MusicRow", -210, "背景音乐");
  GameObject* musicBtn = Box(*music, "musicBtn", {150, 64}, {250, 0});
  Fill(musicBtn, kButton);
  auto* bg = musicBtn->AddComponent<BGMusic>();
  // Both captions lie in the same place; BGMusic::ShowState shows one and hides the other.
  GameObject* on = Box(*musicBtn, "onPanel", {150, 64});
  Label(*on, "Text", {150, 64}, {}, 28, ui::TextAnchor::MiddleCenter, kWhite)->text = "开";
  GameObject* off = Box(*musicBtn, "offPanel", {150, 64});
  Label(*off, "Text", {150, 64}, {}, 28, ui::TextAnchor::MiddleCenter, kWhite)->text = "关";
  bg->onPanel = on;
  bg->offPanel = off;
  AddButton(*musicBtn)->onClick.AddPersistentListener([b = Ref<BGMusic>(bg)] {
    if (b) b->OnClick();
  });

  GameObject* join = Box(*root, "btnInJoin", {400, 72}, {0, -320});
  Fill(join, kButton);
  Label(*join, "Text", {400, 72}, {}, 28, ui::TextAnchor::MiddleCenter, kWhite)->text = "加入QQ群";
  // Gets no listener here; InJoinCommunicationGroup::Start adds it.
  ui::Button* joinButton = AddButton(*join);

  sys->attackPanel = attackPanel;
  // A panel that was open wakes SysPanel here, so the references it reads must be set above.
  panel->SetActive(shown);

  // The music and the chat-group link work from the scene's start, before the tab first opens.
  GameObject* settings = GameObject::Create("SysSettings");
  auto* audio = settings->AddComponent<engine::AudioSource>();
  audio->clip = "Music/bg";
  audio->loop = true;
  // This root is not deactivated while it is built. Both components do their setup in Start, not
  // Awake, which leaves time to fill audio, btnInJoin and Key after adding them.
  settings->AddComponent<MusicManager>()->audio = audio;
  auto* group = settings->AddComponent<InJoinCommunicationGroup>();
  group->btnInJoin = joinButton;
  group->Key = state::Content::QQ_GROUP_KEY();
  return root;
}

}  // namespace shell
