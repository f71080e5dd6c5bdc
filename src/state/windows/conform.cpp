// The confirm window's type dispatch and the important notice.
#include "state/windows/conform.h"

#include <map>

#include "engine/engine.h"
#include "engine/log.h"
#include "state/pub_data.h"

namespace state {
namespace {

// One action per confirm type, shared by all windows. The first call also registers a reset hook,
// once, that empties the map so stored closures do not survive an engine reset.
std::map<int, std::function<void()>>& Actions() {
  static std::map<int, std::function<void()>> actions;
  static const bool resetHooked = [] {
    engine::Engine::AddResetHook([] { actions.clear(); });
    return true;
  }();
  (void)resetHooked;
  return actions;
}

// The range test relies on the numbering of ConformType: a value placed between DelSkill and
// LoadUserInfo counts as a screen action too.
bool IsScreenAction(int type) {
  return (type >= ConformType::DelSkill && type <= ConformType::LoadUserInfo) || type == ConformType::AddPower;
}

}  // namespace

void ConformActions::Set(int type, std::function<void()> action) { Actions()[type] = std::move(action); }

void ConformActions::Clear(int type) { Actions().erase(type); }

bool ConformActions::Has(int type) {
  auto& actions = Actions();
  auto it = actions.find(type);
  return it != actions.end() && it->second;
}

bool ConformActions::Run(int type) {
  auto& actions = Actions();
  auto it = actions.find(type);
  // An empty function stored through Set counts as no action, as in Has; calling it would throw
  // std::bad_function_call.
  if (it == actions.end() || !it->second) return false;
  // A copy: the action may open or close the screen that set it.
  auto action = it->second;
  action();
  return true;
}

void Conform::Start() {
  if (titleTxt) titleTxt->text = title;
  if (conTxt) conTxt->text = content;
}

void Conform::OnOK() {
  if (type >= ConformType::FirstAdvert && type <= ConformType::LastAdvert) {
    PubData::CreateNotice("友情提示", "广告即将上线 , 广告上线后开放 , 谢谢!");
  } else if (IsScreenAction(type) && !ConformActions::Run(type)) {
    engine::Log::Warning("Conform: the screen that answers confirm type " + std::to_string(type) +
                         " is not open; the window closes without acting");
  }
  engine::GameObject::Destroy(gameObject());
}

// Cancelling runs no action and leaves the registered one in place.
void Conform::OnCencel() { engine::GameObject::Destroy(gameObject()); }

void ConformRed::Start() {
  if (titleTxt) titleTxt->text = title;
  if (conTxt) conTxt->text = content;
}

void ConformRed::OnOK() { engine::GameObject::Destroy(gameObject()); }

void ConformRed::OnCencel() { engine::GameObject::Destroy(gameObject()); }

}  // namespace state
