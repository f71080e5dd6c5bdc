// A one-line text entry (names, codes, account ids): focus, typing, character limit, content type.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::ui {

// A press on the field selects and focuses it; typed text, Backspace and Enter then reach it
// through the event system; Enter, Escape (back to the text at focus) or selecting something else
// ends the edit, which runs onEndEdit. The limit counts characters (code points), not bytes.
class InputField : public Selectable, public ISubmitHandler {
 public:
  enum class ContentType { Standard, IntegerNumber };

  int characterLimit = 0;  // 0: no limit
  ContentType contentType = ContentType::Standard;
  bool readOnly = false;
  // The label that shows the text, and what is shown instead while the text is empty.
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Setting the text applies the content type and the limit, as typing would, and notifies.
  void SetText(std::string_view value) { Assign(value, true); }
  void SetTextWithoutNotify(std::string_view value) { Assign(value, false); }

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  // Keyboard input for the focused field (the event system calls these).
  void ProcessTextInput(std::string_view utf8);
  void ProcessKey(Key key);

  void Awake() override { UpdateLabel(); }
  void OnDisable() override;
  void OnSelect(BaseEventData& eventData) override;
  void OnDeselect(BaseEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  // The characters of `value` that may follow `current` (content type and limit applied).
  std::string Filter(std::string current, std::string_view value) const;
  void Assign(std::string_view value, bool notify);
  void UpdateLabel();
  std::string text_;
  std::string original_;
  bool focused_ = false;
};

}  // namespace engine::ui
