// The scrolling line: sizing to its text, the "WordsRoll" tween, and closing with its panel.
#include "state/windows/move_message.h"

#include "engine/log.h"
#include "engine/tween.h"
#include "state/windows/window_host.h"

namespace state {

void MoveMessage::Start() {
  msgPanel = CurrentMoveMsgPanel();
  if (!Parent) Parent = go().parent();
  if (!msgTxt) {
    engine::Log::Error("MoveMessage: the line has no label; it does not scroll");
    return;
  }
  msgTxt->text = msg;
  const float w = msgTxt->preferredWidth();
  // An empty text measures 0 and does not scroll: the line and its band stay until tapped.
  if (w <= 0 || Speed <= 0) return;
  const float band = Parent ? Parent->sizeDelta.x : 0;
  go().sizeDelta.x = w;
  msgTxt->go().sizeDelta.x = w;
  go().localPosition = {(band + w) / 2, 0, 0};
  engine::Ref<MoveMessage> self(this);
  engine::DOLocalMoveX(&go(), -(band + w) / 2, w / static_cast<float>(Speed))
      ->SetEase(engine::Ease::Linear)
      ->SetId("WordsRoll")
      ->OnComplete([self] {
        if (self) self->Close();
      });
}

void MoveMessage::OnClick() {
  // The tween would otherwise still complete in this frame and close a second time.
  engine::Tweens::Kill(gameObject());
  Close();
}

void MoveMessage::Close() {
  if (msgPanel) msgPanel->SetActive(false);
  engine::GameObject::Destroy(gameObject());
}

}  // namespace state
