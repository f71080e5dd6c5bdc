// The system screen: the account id and its copy, the name and the rename, the manual backup and the
// restore, the help and code box, the day's advert count and the seconds to the next autosave; and
// the small components of its settings: the background music, the music switch, and the chat-group
// join link.
#pragma once

#include <string>

#include "engine/audio.h"
#include "engine/object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace shell {

class SysPanel : public engine::Component {
 public:
  // The scene singleton, set when the screen is first shown.
  static inline SysPanel* pd = nullptr;

  engine::Ref<engine::ui::InputField> uidTxt;
  engine::Ref<engine::ui::InputField> unameTxt;
  engine::Ref<engine::ui::InputField> helpTxt;
  engine::Ref<engine::ui::InputField> loadTxt;
  engine::Ref<engine::GameObject> loadPanel;
  engine::Ref<engine::GameObject> attackPanel;
  engine::Ref<engine::ui::Text> mtTxt;
  engine::Ref<engine::ui::Text> ggTxt;
  engine::Ref<engine::ui::Text> timeTxt;
  float autoSaveTime = 1, aintervalTime = 1;

  void Awake() override;
  // Each showing: the restore controls by the account's restore switch, and the texts.
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowSaveTime(int time);
  // The restore of a downloaded archive; true when the save was replaced.
  bool ExpZip();
  // The OK of the rename confirm: the cost is checked now and taken when the server accepts.
  void DoReName();
  // The OK of the restore confirm.
  void OnLoadUserInfo();

  void OnSave();
  void OnLoad();
  void OnHelp();
  void OnReName();
  void OnCopyID();
  void InitUserMsg();

  // True while a battle or an arena match is on screen: a restore is refused then.
  bool InBattle() const;

 private:
  void RedrawAutoSaveSeconds();
  // What the confirm windows were opened for: the name and the account id checked then are the ones
  // sent, whatever the fields hold by the time OK is tapped.
  std::string pendingName_;
  std::string pendingLoadId_;
};

class MusicManager : public engine::Component {
 public:
  static inline MusicManager* pd = nullptr;
  engine::Ref<engine::AudioSource> audio;

  void Start() override;
  void OnDestroy() override;
  // Plays while the music switch is on, else pauses.
  void OnMusicClick();
};

class BGMusic : public engine::Component {
 public:
  engine::Ref<engine::GameObject> onPanel;
  engine::Ref<engine::GameObject> offPanel;

  void OnEnable() override;
  void OnClick();

 private:
  void ShowState();
};

class InJoinCommunicationGroup : public engine::Component {
 public:
  static inline InJoinCommunicationGroup* pd = nullptr;
  engine::Ref<engine::ui::Button> btnInJoin;
  std::string Key;

  void Start() override;
  void OnDestroy() override;
  // Opens the chat app's group-join link for `key`; on failure explains how to join by hand.
  bool joinQQGroup(const std::string& key);
};

}  // namespace shell
