// The title bar: waking as the singleton, the balances, and the state service's redraw hook.
#include "shell/title_panel.h"

#include <string>

#include "state/pub_data.h"

namespace shell {

void TitlePanel::Awake() {
  if (pd != nullptr && pd != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  pd = this;
  state::PubData::initGlodGemHook = [] {
    if (pd) pd->InitGlodGem();
  };
}

void TitlePanel::Start() { InitGlodGem(); }

void TitlePanel::OnDestroy() {
  if (pd != this) return;
  pd = nullptr;
  state::PubData::initGlodGemHook = nullptr;
}

void TitlePanel::InitGlodGem() {
  const auto& player = state::PubData::playerEntity;
  if (!player) return;
  if (glodTxt) glodTxt->text = std::to_string(player->glod);
  if (gemTxt) gemTxt->text = std::to_string(player->gem);
}

}  // namespace shell
