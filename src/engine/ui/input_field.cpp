// InputField: validation, focus and keyboard handling.
#include "engine/ui/input_field.h"

#include "engine/ui/utf8.h"

namespace engine::ui {

// Starting from the text already there makes the limit and the minus rule cover old and new
// characters together. Unwanted characters are dropped one by one instead of rejecting the whole
// value: for IntegerNumber, "a1-2" after an empty text gives "12".
std::string InputField::Filter(std::string current, std::string_view value) const {
  size_t count = CodePointCount(current);
  for (char32_t cp : DecodeUtf8(value)) {
    // Checked before appending, so text already over a lowered limit is kept but cannot grow.
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    // One line only: line breaks and other control characters never enter the text.
    if (cp < 0x20 || cp == 0x7F) continue;
    if (contentType == ContentType::IntegerNumber) {
      // The caret is always at the end, so a minus sign is allowed only as the first character.
      bool digit = cp >= U'0' && cp <= U'9';
      bool leadingMinus = cp == U'-' && current.empty();
      if (!digit && !leadingMinus) continue;
    }
    AppendUtf8(current, cp);
    ++count;
  }
  return current;
}

void InputField::Assign(std::string_view value, bool notify) {
  std::string next = Filter("", value);
  // Compared after filtering, so a value that filters down to the present text neither touches the
  // label nor notifies.
  if (next == text_) return;
  text_ = std::move(next);
  UpdateLabel();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
  if (Text* label = textComponent.get()) {
    // Typed markup must show as the characters entered, not take effect as tags.
    label->richText = false;
    label->text = text_;
  }
  if (Graphic* p = placeholder.get()) p->enabled = text_.empty();
}

void InputField::ActivateInputField() {
  // One press can arrive through both OnSelect and OnPointerDown. The focus check keeps a repeated
  // call from replacing the text that Escape restores.
  if (focused_ || !IsActive() || !IsInteractable()) return;
  focused_ = true;
  original_ = text_;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that ends the edit again, for instance by disabling
  // the field, does not run onEndEdit twice.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::ProcessTextInput(std::string_view utf8) {
  if (!focused_ || readOnly) return;
  std::string next = Filter(text_, utf8);
  if (next == text_) return;
  text_ = std::move(next);
  UpdateLabel();
  onValueChanged.Invoke(text_);
}

void InputField::ProcessKey(Key key) {
  if (!focused_) return;
  switch (key) {
    case Key::Backspace:
      if (readOnly || !PopLastCodePoint(text_)) return;
      UpdateLabel();
      onValueChanged.Invoke(text_);
      return;
    case Key::Enter:
      DeactivateInputField();
      return;
    case Key::Escape:
      // The text at focus is put back without filtering. Listeners hear of a change only if there
      // was one, and the onEndEdit that follows carries the restored text.
      if (text_ != original_) {
        text_ = original_;
        UpdateLabel();
        onValueChanged.Invoke(text_);
      }
      DeactivateInputField();
      return;
    case Key::Left:
    case Key::Right:
    case Key::Up:
    case Key::Down:
      return;  // no caret movement: the caret stays at the end
  }
}

void InputField::OnDisable() {
  // Disabling the field in the middle of an edit still reports onEndEdit, with the text typed so
  // far.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnSelect(BaseEventData& eventData) {
  Selectable::OnSelect(eventData);
  ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
  DeactivateInputField();
  Selectable::OnDeselect(eventData);
}

// Enter ends the edit without touching the selection, so a press must be able to focus a field
// that is still selected.
void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) { ActivateInputField(); }

}  // namespace engine::ui
