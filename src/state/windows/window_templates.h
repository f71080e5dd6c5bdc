// The templates of the shared windows: their object trees, labels and button bindings.
//
// Names, for tests and players:
//   Message(Clone)/ConTxt                                tap the text to close
//   Notice(Clone), NoticeCloseApp(Clone), Explain(Clone) tap anywhere to close; BG/TitleTxt, BG/ContentTxt
//   Conform(Clone), ConformRed(Clone)                    BG/TitleTxt, BG/ConTxt, BG/OkBtn, BG/CancelBtn
//   MoveMessage(Clone)/MsgTxt                            tap the line to close
//   KeyInName(Clone)                                     BG/TitleTxt, BG/HelpTxt, BG/Input, BG/OkBtn, BG/CloseBtn
#pragma once

#include "engine/object.h"

namespace state {

engine::Template MakeMessageTemplate();
engine::Template MakeNoticeTemplate();
engine::Template MakeNoticeCloseAppTemplate();
engine::Template MakeConformTemplate();
engine::Template MakeConformRedTemplate();
engine::Template MakeExplainTemplate();
engine::Template MakeMoveMessageTemplate();
engine::Template MakeKeyInNameTemplate();

}  // namespace state
