// TitlePanel: the title bar's gold and gem balances.
#pragma once

#include "engine/object.h"
#include "engine/ui/text.h"

namespace shell {

// Scene singleton. While it exists the state service's title redraw (PubData::RefTitle) reaches it.
class TitlePanel : public engine::Component {
 public:
  static inline TitlePanel* pd = nullptr;

  engine::Ref<engine::ui::Text> glodTxt;
  engine::Ref<engine::ui::Text> gemTxt;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The player's gold and gems as whole numbers.
  void InitGlodGem();
};

}  // namespace shell
