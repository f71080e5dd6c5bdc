// The story scene's controller: a new player reads a short typed dialogue between the informant and
// the hero before the main scene loads; a returning player passes straight on.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "shell/typed_dialogue.h"

namespace shell {

class DlalogSystem : public TypedDialogue {
 public:
  engine::Ref<engine::ui::Image> leftImage, rightImage;
  std::string face01 = "PlayerHeadImg/Player001";
  std::string face02 = "Story/face02";
  engine::Ref<engine::GameObject> dlalogPanel;
  engine::Ref<engine::GameObject> dpanel;
  engine::Ref<engine::ui::Slider> objProcessBar;
  engine::Ref<engine::ui::Text> processTxt;
  std::string tname = "小侠客";

  void Awake() override;
  void OnEnable() override;
  engine::Routine StartLoading();
  void OnClickShowNext();

  // The load has been asked for; later taps do nothing.
  bool loading() const { return loading_; }

 protected:
  void ShowPortraits(const std::string& line) override;

 private:
  void BeginLoading();
  bool loading_ = false;
};

void BuildStoryScene();

}  // namespace shell
