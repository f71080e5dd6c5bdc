// SceneControl: the title scene's controller. It shows the version, makes sure the player record is
// there, starts the account SDK and its play-time check, and offers start, login and logout; start
// loads the next scene and shows the progress.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace shell {

class SceneControl : public engine::Component {
 public:
  static inline SceneControl* pd = nullptr;

  engine::Ref<engine::ui::Button> startBtn;
  engine::Ref<engine::ui::Button> loginBtn;
  engine::Ref<engine::ui::Button> logoutBtn;
  engine::Ref<engine::ui::Slider> objProcessBar;
  engine::Ref<engine::ui::Text> processTxt;
  engine::Ref<engine::ui::Text> verTxt;

  // The SDK bootstrap from the settings, then its play-time module with OnAntiAddiction.
  static void Init();
  // The play-time check for the player's id.
  static void ToAntiAddiction();
  // The check's result: refusal codes stop the start button; every code is logged and toasted.
  // Nothing happens once the title scene is gone.
  static void OnAntiAddiction(int code, const std::string& message);
  // Login hidden, start and logout shown; ShowLogout the opposite.
  static void ShowLogin();
  static void ShowLogout();

  // The buttons.
  void TapStart();
  engine::Routine TapLogin();
  void TapLogout();
  engine::Routine StartLoading();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

// The title scene: canvas, background, title, the three buttons, the progress bar and its label,
// the version, the window layer for toasts, and the controller.
void BuildTitleScene();

}  // namespace shell
