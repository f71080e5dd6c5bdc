// The main scene's start-up components: UserCheck (registration or the daily notice), Loading (the
// start-up error label) and MainScenes (the advertising SDK's identifiers), plus the builder that
// puts them and the server client into the main scene.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/text.h"
#include "state/pub_forms.h"

namespace shell {

class UserCheck : public engine::Component {
 public:
  // A player created in this run is registered, any other asks for the daily notice.
  void Start() override;
  // The registration form; sets the default name and the device id first and saves the player.
  static state::Form RegFormData();
};

class Loading : public engine::Component {
 public:
  static inline Loading* pd = nullptr;
  engine::Ref<engine::ui::Text> loadTxt;

  void OnError(const std::string& text);

  void Awake() override;
  void OnDestroy() override;
};

// Holds the advertising SDK's identifiers; nothing reads them, as no advert is ever requested.
class MainScenes : public engine::Component {
 public:
  static inline MainScenes* instance = nullptr;
  std::string appid;
  std::string appkey;

  void Awake() override;
  void OnDestroy() override;
};

// Adds the server client (kept across loads), the loading label under `canvas`, UserCheck and
// MainScenes to the scene being built.
void BuildMainSceneStartUp(engine::GameObject* canvas);

}  // namespace shell
