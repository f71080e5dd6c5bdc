// The window that tells a player why the game cannot start (a save it cannot read, above all): a
// player who starts it from a desktop launcher never sees standard error.
#pragma once

#include <string>

namespace app {

// Builds the scene that shows the message: "FailureCanvas" with the panel "BG", its "TitleTxt",
// "MessageTxt" (the message as it is, no markup) and "CloseBtn", which ends the game.
void BuildStartFailureScene(const std::string& message);

}  // namespace app
