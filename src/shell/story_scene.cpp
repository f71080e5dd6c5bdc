// The story scene.
#include "shell/story_scene.h"

#include "engine/ui/canvas.h"
#include "shell/scene_loading.h"
#include "state/pub_data.h"
#include "state/windows/window_layout.h"

namespace shell {

namespace ui = engine::ui;
using engine::GameObject;
using state::PubData;

// Plays a two-speaker dialogue on a first run and then loads the next scene; on other runs it
// loads at once. Awake chooses by PubData::isFirst and clears the line list, so it has to run
// before OnEnable fills the list and starts the first line. Taps go to OnClickShowNext, which
// moves on, flips the typing flag, or ends the dialogue once index equals the list's size. Both
// ways out go through BeginLoading, whose loading_ flag makes later taps do nothing.
void DlalogSystem::Awake() {
  if (!PubData::isFirst) {
    if (auto* panel = dpanel.get()) panel->SetActive(false);
    BeginLoading();
    return;
  }
  index = 0;
  textFinished = true;
  if (auto* left = leftImage.get()) left->sprite = face01;
  if (auto* right = rightImage.get()) right->sprite = face02;
  textList.clear();
}

void DlalogSystem::OnEnable() {
  if (!PubData::isFirst || loading_) return;
  const char* const pairs[][2] = {
      {"包打听：哎 , 英雄留步 , 听说了吗?", "：听说什么?"},
      {"包打听：江湖令复出了!!!", "：江湖令??? 就是<江湖令出风云起>那个江湖令?"},
      {"包打听：没错 , 看来你也是内行人 , 各路英雄都在集结前往云顶山了 , 你去不去?", "：江湖令在哪里呢?"},
      {"包打听：每次江湖令出都将引起腥风血雨 , 同时也是一番奇遇啊.", "：江湖令什么的不感兴趣 , 奇遇展开了说?"},
      {"包打听：据说江湖令中有不为人知的秘密和绝世武学 , 去的途中也有机会获得其他武学秘籍!!!",
       "：^_^ 真的吗? 武学秘籍我感兴趣啊 , 什么时候启程?"},
      {"包打听：我这里有秘密聚集联络点 , 看你这么有缘 , 500金币卖给你 , 如何?",
       "：500金币? 小意思 , 你跟我一起回去取 , 顺便我叫上几个小伙伴..."},
  };
  // Six pairs become 12 lines, the teller's at even indexes and the player's at odd ones, so the
  // dialogue is over at index 12. tname is joined in here and must have its value by now; the
  // replies start with the colon that follows it.
  for (const auto& pair : pairs) {
    textList.emplace_back(pair[0]);
    textList.push_back(tname + pair[1]);
  }
  StartCoroutine(SetTextUI());
}

void DlalogSystem::ShowPortraits(const std::string& line) {
  ui::Image* left = leftImage.get();
  ui::Image* right = rightImage.get();
  // The three tests run in turn and a later match overrides an earlier one. They search the whole
  // line, so a name inside the spoken text counts too. This first test leaves the sprite alone,
  // while the other two also set it.
  if (line.find(tname) != std::string::npos) {
    if (left) left->go().SetActive(true);
    if (right) right->go().SetActive(false);
  }
  if (line.find("包打听") != std::string::npos) {
    if (left) left->go().SetActive(false);
    if (right) {
      right->go().SetActive(true);
      right->sprite = face02;
    }
  }
  if (line.find("小侠客") != std::string::npos) {
    if (left) {
      left->go().SetActive(true);
      left->sprite = face01;
    }
    if (right) right->go().SetActive(false);
  }
}

void DlalogSystem::OnClickShowNext() {
  if (loading_) return;
  // Checked before the typing state, so a tap with index at the end leaves the dialogue whatever
  // the typing flags say.
  if (index == static_cast<int>(textList.size())) {
    if (auto* panel = dlalogPanel.get()) panel->SetActive(false);
    // With index 0 and an empty list the end test above would hold again; loading_ is what keeps
    // the next tap from getting that far.
    index = 0;
    textList.clear();
    BeginLoading();
    return;
  }
  if (!textFinished) {
    // While a line is being typed, a tap only flips this flag, so a second SetTextUI never starts
    // beside the running one. A second tap during the same line flips it back.
    cacelTyping = !cacelTyping;
    return;
  }
  // The next line waits until the flag is down again.
  if (!cacelTyping) StartCoroutine(SetTextUI());
}

// Once asked for, the load is never asked for again: a second tap in the same frame, or one on
// what is left of the story panel, would otherwise start a second load of the same scene.
void DlalogSystem::BeginLoading() {
  loading_ = true;
  StartCoroutine(StartLoading());
}

// Not a coroutine itself: the bar and label appear during the call, and the routine handed back is
// LoadNextScene's.
engine::Routine DlalogSystem::StartLoading() {
  if (auto* bar = objProcessBar.get()) bar->go().SetActive(true);
  if (auto* t = processTxt.get()) t->go().SetActive(true);
  return LoadNextScene(objProcessBar, processTxt);
}

void BuildStoryScene() {
  using namespace state::layout;
  const engine::Color gold = engine::Color::From32({235, 198, 136, 255});
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<ui::Canvas>();
  Fill(Box(*canvas, "BG", kFullCanvas), engine::Color::From32({22, 46, 44, 255}));
  GameObject* story = Box(*canvas, "dpanel", kFullCanvas);

  // The whole panel takes the tap that moves the dialogue on.
  GameObject* dialogue = Box(*story, "dlalogPanel", kFullCanvas);
  Fill(dialogue, engine::Color{0, 0, 0, 0});
  auto* left = Fill(Box(*dialogue, "leftImage", {320, 400}, {-180, -60}), kWhite, false);
  auto* right = Fill(Box(*dialogue, "rightImage", {320, 400}, {180, -60}), kWhite, false);
  GameObject* box = Box(*dialogue, "TextBG", {680, 300}, {0, -420});
  Fill(box, engine::Color{0, 0, 0, 0.72f}, false);
  ui::Text* line = Label(*box, "showText", {630, 260}, {}, 32, ui::TextAnchor::UpperLeft, kWhite);

  // The bar and its label hang on the canvas, not on the story panel, so they can still be seen
  // after that panel is hidden.
  GameObject* bar = Box(*canvas, "objProcessBar", {560, 28}, {0, -450});
  Fill(bar, engine::Color{0, 0, 0, 0.5f}, false);
  auto* fillImage = Fill(Box(*bar, "Fill", {560, 28}), gold, false);
  fillImage->type = ui::ImageType::Filled;
  auto* slider = bar->AddComponent<ui::Slider>();
  slider->fillImage = fillImage;
  slider->interactable = false;
  bar->SetActive(false);
  ui::Text* progress = Label(*canvas, "processTxt", {200, 48}, {0, -400}, 32, ui::TextAnchor::MiddleCenter, kWhite);
  progress->text = "0%";
  progress->go().SetActive(false);

  // The controller also sits on the canvas: hiding dpanel or dlalogPanel leaves its own object
  // active, and it has the load to run after that.
  auto* controller = canvas->AddComponent<DlalogSystem>();
  controller->showText = line;
  controller->leftImage = left;
  controller->rightImage = right;
  controller->dlalogPanel = dialogue;
  controller->dpanel = story;
  controller->objProcessBar = slider;
  controller->processTxt = progress;
  AddButton(*dialogue)->onClick.AddPersistentListener([c = engine::Ref<DlalogSystem>(controller)] {
    if (c) c->OnClickShowNext();
  });
}

}  // namespace shell
