// The system screen's object tree, built into the main screen's panel MainCanvas/Content/SysSetPanel:
//
//   SysPanel                         SysPanel; fills the panel
//     IdRow       uidTxt (read only), copyBtn            OnCopyID
//     NameRow     unameTxt, reNameBtn                    OnReName
//     SaveRow     mtTxt (seconds to the autosave), saveBtn with timeTxt   OnSave
//     loadPanel   loadTxt, loadBtn                       OnLoad (shown when the server allows restores)
//     HelpRow     helpTxt, helpBtn                       OnHelp
//     ggTxt                                              the day's adverts
//     MusicRow    BGMusic: musicBtn with onPanel / offPanel
//     btnInJoin                                          the chat-group join link
//   SysSettings (a root)             MusicManager with its AudioSource, InJoinCommunicationGroup
#pragma once

#include "engine/object.h"

namespace shell {

// `attackPanel` is the battle panel (a restore is refused while it is shown).
engine::GameObject* BuildSysPanel(engine::GameObject* panel, engine::GameObject* attackPanel);

}  // namespace shell
