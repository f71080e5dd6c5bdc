// The notice (title with a 30-second countdown, content, close on tap) and the close-game notice,
// which counts 5 seconds and then ends the game.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/text.h"

namespace state {

// The fields and the title countdown both notices share.
class CountdownNotice : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> titleTxt;
  engine::Ref<engine::ui::Text> contentTxt;
  std::string title;
  std::string content;
  // Whole-second countdown; -1 until the window starts.
  float atotalTime = -1;
  float aintervalTime = 1;

 protected:
  // Starts the count at `seconds` and shows the content.
  void StartCount(float seconds);
  // Shows title + "(" + count + ")", then advances the count one frame.
  void TickTitle();
};

class Notice : public CountdownNotice {
 public:
  void Start() override;
  void Update() override;
  void OnClick();
};

class NoticeCloseApp : public CountdownNotice {
 public:
  void Start() override;
  void Update() override;
  // Closes the window and quits the game.
  void OnClick();
};

}  // namespace state
