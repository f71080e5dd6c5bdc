// The typing shared by the story dialogue and the one-line dialogue of the main scene: a line is
// typed one character per textSpeed seconds; a tap can ask for the rest of the line at once.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/text.h"

namespace shell {

class TypedDialogue : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> showText;
  std::vector<std::string> textList;
  int index = 0;
  float textSpeed = 0.1f;
  bool textFinished = true;
  bool cacelTyping = false;

  // Types textList[index]: every character but the last one textSpeed apart, then the whole line,
  // and moves index on. Nothing when index is past the list.
  engine::Routine SetTextUI();

 protected:
  virtual void ShowPortraits(const std::string&) {}
};

}  // namespace shell
