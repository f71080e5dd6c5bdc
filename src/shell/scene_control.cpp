// The title scene's controller and its builder.
#include "shell/scene_control.h"

#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/ui/canvas.h"
#include "platform/account_sdk.h"
#include "shell/scene_loading.h"
#include "state/content.h"
#include "state/pub_data.h"
#include "state/start_up.h"
#include "state/windows/window_host.h"
#include "state/windows/window_layout.h"

namespace shell {
namespace {

using engine::GameObject;
using engine::Log;
using state::PubData;
namespace ui = engine::ui;

// Runs the title screen: the save, the account SDK with its play-time check, login and logout, and
// the load of the next scene. Start wires the buttons, then calls Init before ToAntiAddiction, so
// the handler is registered when the check begins. The check's codes reach OnAntiAddiction, which
// sets PubData::isPlayGame, and TapStart reads that flag before it loads. The handler and the show
// methods find the controller through pd and do nothing when it is null. UserAnswer carries an SDK
// reply to the login coroutine, which waits on its done flag.
struct UserAnswer {
  bool done = false;
  std::optional<platform::SdkUser> user;
  std::optional<platform::SdkError> error;
};

platform::UserCallback Into(const std::shared_ptr<UserAnswer>& answer) {
  // The closure shares ownership of the answer, so a reply that comes after the waiting coroutine
  // is gone still has somewhere valid to write.
  return [answer](const std::optional<platform::SdkUser>& user, const std::optional<platform::SdkError>& error) {
    answer->done = true;
    answer->user = user;
    answer->error = error;
  };
}

void LogSdkError(const platform::SdkError& e) {
  Log::Info("encounter exception:" + std::to_string(e.code) + " message:" + e.message);
}

void SetShown(const engine::Ref<ui::Button>& button, bool shown) {
  if (auto* b = button.get()) b->go().SetActive(shown);
}

}  // namespace

void SceneControl::Awake() {
  // The first controller keeps the slot and a later one destroys its own object.
  if (pd && pd != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
}

void SceneControl::OnDestroy() {
  // A duplicate destroyed by Awake never held the slot, so its end must not clear the first
  // controller's entry.
  if (pd == this) pd = nullptr;
}

void SceneControl::Start() {
  // Fighters' gauges grow per frame, so this cap sets the pace of battles.
  engine::Application::targetFrameRate = 50;
  if (auto* t = verTxt.get()) t->text = state::Content::VERSION;
  // The program reads or creates the save before the first scene (a save it cannot read stops it
  // there with a message); a title scene started without it does the same here.
  if (!PubData::playerEntity) {
    // An empty string means success. On failure the return leaves the buttons unwired and the SDK
    // unstarted while the program quits.
    if (std::string why = state::LoadOrCreatePlayer(); !why.empty()) {
      Log::Error(why);
      engine::Application::Quit();
      return;
    }
  }
  // The listeners hold a Ref and test it on each click, because a click may come when the
  // controller no longer exists.
  engine::Ref<SceneControl> self(this);
  if (auto* b = startBtn.get()) b->onClick.AddListener([self] {
      if (self) self->TapStart();
    });
  if (auto* b = loginBtn.get()) b->onClick.AddListener([self] {
      if (self) self->StartCoroutine(self->TapLogin());
    });
  if (auto* b = logoutBtn.get()) b->onClick.AddListener([self] {
      if (self) self->TapLogout();
    });
  Init();
  ToAntiAddiction();
}

void SceneControl::Init() {
  const platform::Settings& s = state::Content::settings();
  platform::SdkBootstrap bootstrap;
  bootstrap.clientId = s.sdkClientId;
  bootstrap.clientToken = s.sdkClientToken;
  bootstrap.serverUrl = s.sdkServerUrl;
  platform::AccountSdk::Init(bootstrap);
  platform::AntiAddictionConfig config;
  config.useLogin = true;
  config.showSwitchAccount = false;
  // The bootstrap and the play-time module take the same client id, so one settings value serves
  // both.
  config.gameId = s.sdkClientId;
  platform::AccountSdk::InitAntiAddiction(config, &SceneControl::OnAntiAddiction);
}

void SceneControl::ToAntiAddiction() {
  const std::string id = PubData::playerEntity ? PubData::playerEntity->meid.value_or("") : "";
  platform::AccountSdk::StartAntiAddiction(id);
}

void SceneControl::OnAntiAddiction(int code, const std::string& message) {
  if (!pd) return;
  // Code 500 allows play and swaps the buttons. The three refusals clear the flag and store the
  // reason for TapStart, but leave the buttons as they are: after 1030 a tap on start shows that
  // code's message. Other codes change neither flag nor buttons.
  switch (code) {
    case 500:
      PubData::isPlayGame = true;
      ShowLogin();
      break;
    case 1030:
      PubData::isPlayGame = false;
      PubData::playGameMsg = "用户当前无法进行游戏";
      break;
    case 1050:
      PubData::isPlayGame = false;
      PubData::playGameMsg = "按防沉迷政策 , 您的游戏时长被限制";
      break;
    case 9002:
      PubData::isPlayGame = false;
      PubData::playGameMsg = "实名过程中点击了关闭实名窗";
      break;
    default: break;
  }
  const std::string line = "code: " + std::to_string(code) + " error Message: " + message;
  Log::Info(line);
  PubData::CreateMessage(line, -1);
}

void SceneControl::ShowLogin() {
  if (!pd) return;
  SetShown(pd->loginBtn, false);
  SetShown(pd->startBtn, true);
  SetShown(pd->logoutBtn, true);
}

void SceneControl::ShowLogout() {
  if (!pd) return;
  SetShown(pd->loginBtn, true);
  SetShown(pd->startBtn, false);
  SetShown(pd->logoutBtn, false);
}

void SceneControl::TapStart() {
  // Read on each tap, so a refusal that arrives after ShowLogin has shown the start button still
  // stops the load.
  if (!PubData::isPlayGame) {
    PubData::CreateMessage(PubData::playGameMsg, -1);
    return;
  }
  // One load is enough: a second tap would ask the engine for another.
  if (auto* b = startBtn.get()) b->interactable = false;
  if (auto* bar = objProcessBar.get()) bar->go().SetActive(true);
  if (auto* t = processTxt.get()) t->go().SetActive(true);
  StartCoroutine(StartLoading());
}

engine::Routine SceneControl::StartLoading() { return LoadNextScene(objProcessBar, processTxt); }

// Asks for the current user first: one who is already signed in goes straight to the play-time
// check, and the login is opened only when there is none. Neither wait has a time limit, so
// without a reply the coroutine stays suspended.
engine::Routine SceneControl::TapLogin() {
  auto current = std::make_shared<UserAnswer>();
  platform::AccountSdk::GetCurrentUser(Into(current));
  // Named awaiters: GCC 12 destroys a lambda temporary inside a co_await expression twice.
  engine::WaitUntil currentAnswered([current] { return current->done; });
  co_await currentAnswered;
  // The error is looked at before the user, because a failed query must not be taken for "not
  // logged in" and open the login.
  if (current->error) {
    LogSdkError(*current->error);
    co_return;
  }
  if (current->user) {
    Log::Info("已登录");
    ToAntiAddiction();
    co_return;
  }
  Log::Info("当前未登录哦");
  // A fresh answer is needed: done is already true in the first one, so waiting on it would end at
  // once.
  auto login = std::make_shared<UserAnswer>();
  platform::AccountSdk::Login(Into(login));
  engine::WaitUntil loginAnswered([login] { return login->done; });
  co_await loginAnswered;
  if (login->error) {
    LogSdkError(*login->error);
    co_return;
  }
  Log::Info("login sucess:" + login->user->nickname);
  Log::Info("objectId：" + login->user->objectId);
}

void SceneControl::TapLogout() {
  platform::AccountSdk::ExitAntiAddiction();
  // Brings the login button back at once, without waiting for a code from the SDK.
  ShowLogout();
}

void BuildTitleScene() {
  using namespace state::layout;
  const engine::Color gold = engine::Color::From32({235, 198, 136, 255});
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<ui::Canvas>();
  Fill(Box(*canvas, "BG", kFullCanvas), engine::Color::From32({22, 46, 44, 255}));
  Label(*canvas, "TitleTxt", {600, 200}, {0, 300}, 120, ui::TextAnchor::MiddleCenter, gold)->text = "江湖";

  auto button = [&](const char* name, engine::Vec2 pos, const char* caption) {
    GameObject* o = Box(*canvas, name, {320, 96}, pos);
    Fill(o, engine::Color::From32(PubData::buttonColor));
    Label(*o, "Text", {320, 96}, {}, 40, ui::TextAnchor::MiddleCenter, kWhite)->text = caption;
    return AddButton(*o);
  };
  auto* control = canvas->AddComponent<SceneControl>();
  control->startBtn = button("startBtn", {0, -180}, "开始游戏");
  control->loginBtn = button("loginBtn", {0, -310}, "登录");
  // Login and logout share one position, so only one of them may be visible at a time. Logout
  // starts hidden, and ShowLogin and ShowLogout swap the two.
  control->logoutBtn = button("logoutBtn", {0, -310}, "注销");
  control->logoutBtn->go().SetActive(false);

  GameObject* bar = Box(*canvas, "objProcessBar", {560, 28}, {0, -450});
  Fill(bar, engine::Color{0, 0, 0, 0.5f}, false);
  GameObject* fill = Box(*bar, "Fill", {560, 28});
  auto* fillImage = Fill(fill, gold, false);
  fillImage->type = ui::ImageType::Filled;
  auto* slider = bar->AddComponent<ui::Slider>();
  slider->fillImage = fillImage;
  // The bar only reports progress, so the player must not be able to move it.
  slider->interactable = false;
  control->objProcessBar = slider;
  // The bar and its label stay hidden until TapStart shows them.
  bar->SetActive(false);
  ui::Text* progress = Label(*canvas, "processTxt", {200, 48}, {0, -400}, 32, ui::TextAnchor::MiddleCenter, kWhite);
  progress->text = "0%";
  progress->go().SetActive(false);
  control->processTxt = progress;

  control->verTxt = Label(*canvas, "verTxt", {200, 44}, {240, -610}, 28, ui::TextAnchor::MiddleRight, gold);
  state::BuildWindowHost(canvas);
}

}  // namespace shell
