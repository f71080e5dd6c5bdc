// The main scene's start-up components.
#include "shell/main_scene_start_up.h"

#include <exception>

#include "engine/log.h"
#include "server/net_work_utils.h"
#include "state/content.h"
#include "state/pub_data.h"
#include "state/utils.h"
#include "state/windows/window_layout.h"

namespace shell {

using engine::GameObject;
using state::PubData;

// Nothing thrown as a std::exception here leaves the component: a missing player record or server
// client ends in the log, and the scene keeps running.
void UserCheck::Start() {
  try {
    if (!PubData::isFirst) {
      PubData::GetNotice();
      return;
    }
    // The form is built before the client is checked, so the default name and device id are saved
    // even when no registration can be sent.
    state::Form form = RegFormData();
    if (!server::NetWorkUtils::pd) throw std::runtime_error("this scene has no server client");
    server::NetWorkUtils::pd->Register(form);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("UserCheck: ") + e.what());
  }
}

// The record is changed first because the form copies its values from it: UserName and UserCpuNo
// must carry the new name and device id. Throws when no player is loaded.
state::Form UserCheck::RegFormData() {
  if (!PubData::playerEntity) throw std::runtime_error("no player record is loaded");
  state::PlayerEntity& p = *PubData::playerEntity;
  p.meName = "无名氏";
  p.meCpuSer = state::Utils::InitDeviceID();
  state::Form form;
  form["Area"] = PubData::area;
  form["RVersion"] = std::string(state::Content::VERSION);
  form["UserID"] = p.meid;
  form["UserName"] = p.meName;
  form["UserPhone"] = p.mePhone;
  form["UserCpuNo"] = p.meCpuSer;
  form["UserPID"] = std::string();
  PubData::SavePlayerData();
  return form;
}

void Loading::Awake() {
  // The first instance wins. A duplicate returns before it reaches the error hook, which therefore
  // stays bound to the first.
  if (pd && pd != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
  // The callback holds a Ref and tests it on each call, so an error reported after this component
  // is gone is dropped.
  engine::Ref<Loading> self(this);
  server::NetWorkUtils::loadingOnError = [self](const std::string& text) {
    if (self) self->OnError(text);
  };
}

void Loading::OnDestroy() {
  // A duplicate that is being destroyed must not clear the hook of the live instance.
  if (pd != this) return;
  pd = nullptr;
  server::NetWorkUtils::loadingOnError = nullptr;
}

void Loading::OnError(const std::string& text) {
  if (auto* t = loadTxt.get()) t->text = text;
}

void MainScenes::Awake() {
  // Same single-instance rule as in Loading: a second object removes itself and leaves the
  // identifiers unread.
  if (instance && instance != this) {
    GameObject::Destroy(gameObject());
    return;
  }
  instance = this;
  appid = state::Content::settings().adAppId;
  appkey = state::Content::settings().adAppKey;
}

void MainScenes::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BuildMainSceneStartUp(GameObject* canvas) {
  using namespace state::layout;
  // The client is built ahead of UserCheck, whose Start gives up with a logged error when
  // NetWorkUtils::pd is null.
  server::BuildNetWorkUtils();
  // Just above the tab bar, clear of the windows that open in the middle.
  GameObject* loading = Box(*canvas, "Loading", {680, 60}, {0, -490});
  auto* label = Label(*loading, "loadTxt", {680, 60}, {}, 28, engine::ui::TextAnchor::MiddleCenter,
                      engine::Color::From32({255, 10, 0, 255}));
  // The label only shows text, so it must not catch clicks meant for what lies under it.
  label->raycastTarget = false;
  loading->AddComponent<Loading>()->loadTxt = label;
  GameObject::Create("UserCheck")->AddComponent<UserCheck>();
  GameObject::Create("MainScenes")->AddComponent<MainScenes>();
}

}  // namespace shell
