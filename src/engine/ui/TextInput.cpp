/*
 * Edits one line of UTF-8 text at a caret that is kept as a byte offset. A press starts the edit
 * and places the caret; each frame then inserts what was typed, applies one editing key, refreshes
 * the label and reports a change. Return, Escape or becoming unusable clears the selection, and
 * OnDeselected or OnDisable ends the edit through EndEdit. The caret has to stand at the start of
 * a character or at the end of the text, so it moves by NextCharacter and PreviousCharacter.
 */
#include "engine/ui/TextInput.h"

#include "engine/content/Class.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Ui.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr double BlinkSeconds = 1;

bool StartsCharacter(char byte) {
    // Bytes of the form 10xxxxxx continue a character: in C3 A9, the two bytes of an accented e,
    // only C3 starts one.
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

bool IsControlCode(char byte) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control codes
    // without the cast.
    return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
}

std::size_t NextCharacter(std::string_view text, std::size_t byte) {
    do {
        ++byte;
    } while (byte < text.size() && !StartsCharacter(text[byte]));
    // At the end of the text the loop has already stepped one too far, and this brings it back.
    return std::min(byte, text.size());
}

std::size_t PreviousCharacter(std::string_view text, std::size_t byte) {
    while (byte > 0) {
        --byte;
        if (StartsCharacter(text[byte])) {
            break;
        }
    }
    return byte;
}

} // namespace

void TextInput::Describe(Class<TextInput>& type) {
    type.Base<Control>();
    type.Field("text", &TextInput::text);
    type.Field("maxLength", &TextInput::maxLength);
    type.Field("label", &TextInput::label).Required();
    type.Field("placeholder", &TextInput::placeholder);
    type.Field("caret", &TextInput::caret);
    type.Field("onChange", &TextInput::ValueChanged);
    type.Field("onEndEdit", &TextInput::EditEnded);
    type.Action("SetText", &TextInput::SetText);
}

void TextInput::SetText(std::string_view value) {
    if (text != value) {
        SetTextWithoutNotify(value);
        ValueChanged.Invoke(text);
    }
}

void TextInput::SetTextWithoutNotify(std::string_view value) {
    text = value;
    // The old offset could lie beyond the new text or inside one of its characters.
    caretByte = text.size();
    Show();
}

void TextInput::OnDeselected() {
    EndEdit();
}

void TextInput::OnEnable() {
    Control::OnEnable();
    Show();
}

void TextInput::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void TextInput::OnFrame() {
    if (!editing) {
        return;
    }
    // Compared once after all edits, so a frame with several typed characters notifies once, and
    // so does an Escape that restores the text.
    const std::string before = text;
    const bool usable = IsUsable();
    if (usable) {
        Insert(Input::TypedText());
        ApplyEditingKeys();
    }
    Show();
    if (text != before) {
        ValueChanged.Invoke(text);
    }
    // Comes after ValueChanged, so listeners hear of the last change before the edit is given up.
    if (!usable || Input::KeyDown(KeyCode::Return) || Input::KeyDown(KeyCode::Escape)) {
        Ui::SetSelected(nullptr);
    }
}

void TextInput::OnPointerDown(PointerEvent& event) {
    const std::optional<Vector2> point = label->GetRect().ScreenToLocal(event.position);
    if (!Accepts(event) || !point) {
        return;
    }
    // A further press while editing only moves the caret, and Escape still returns to the text
    // from before the first one.
    if (!std::exchange(editing, true)) {
        textBeforeEdit = text;
        Input::SetTyping(true);
    }
    const float distance = point->x - label->GetRect().LocalRect().x;
    for (caretByte = 0; caretByte < text.size(); caretByte = NextCharacter(text, caretByte)) {
        // The sum is twice the middle of the character. For one from 20 to 30, a press at 24 stops
        // before it, as 50 > 48, and a press at 26 goes on past it.
        if (label->DistanceTo(caretByte) + label->DistanceTo(NextCharacter(text, caretByte)) > 2 * distance) {
            break;
        }
    }
    Show();
}

void TextInput::Insert(std::string_view typed) {
    for (std::size_t at = 0; at < typed.size(); at = NextCharacter(typed, at)) {
        const bool printable = StartsCharacter(typed[at]) && !IsControlCode(typed[at]);
        // Counted again for each character, since the text grows in this loop. The limit is in
        // characters, while the caret advances in bytes.
        if (printable && std::ranges::count_if(text, StartsCharacter) < maxLength) {
            const std::string_view character = typed.substr(at, NextCharacter(typed, at) - at);
            text.insert(caretByte, character);
            caretByte += character.size();
        }
    }
}

void TextInput::ApplyEditingKeys() {
    // At either end the neighbour is the caret itself, so Backspace at the start and Delete at the
    // end erase nothing.
    const std::size_t previous = PreviousCharacter(text, caretByte);
    const std::size_t next = NextCharacter(text, caretByte);
    if (Input::KeyTyped(KeyCode::Backspace)) {
        text.erase(previous, caretByte - previous);
        caretByte = previous;
    } else if (Input::KeyTyped(KeyCode::Delete)) {
        text.erase(caretByte, next - caretByte);
    } else if (Input::KeyTyped(KeyCode::LeftArrow)) {
        caretByte = previous;
    } else if (Input::KeyTyped(KeyCode::RightArrow)) {
        caretByte = next;
    } else if (Input::KeyTyped(KeyCode::Home)) {
        caretByte = 0;
    } else if (Input::KeyTyped(KeyCode::End)) {
        caretByte = text.size();
    } else if (Input::KeyDown(KeyCode::Escape)) {
        SetTextWithoutNotify(textBeforeEdit);
    }
}

void TextInput::EndEdit() {
    // Being deselected and then disabled still reports the end of the edit only once.
    if (std::exchange(editing, false)) {
        Input::SetTyping(false);
        Show();
        EditEnded.Invoke(text);
    }
}

void TextInput::Show() {
    // Has to come before DistanceTo, which measures the text that the label holds.
    label->SetText(text);
    if (placeholder) {
        placeholder->SetActive(text.empty() && !editing);
    }
    // The label slides to the left as far as it must to keep the caret in view.
    const float caretX = editing ? label->DistanceTo(caretByte) : 0;
    // In a label 200 wide, a caret at 260 shifts it by -60 and one at 150 leaves it at 0. Outside
    // an edit the text shows from its start.
    label->GetRect().SetAnchoredPosition({std::min(0.0F, label->GetRect().Width() - caretX), 0});
    if (caret) {
        caret->SetAnchoredPosition({caretX, 0});
        // Shown for the first 0.6 of each second.
        caret->Object().SetActive(editing && std::fmod(Time::RealNow(), BlinkSeconds) < BlinkSeconds * 0.6);
    }
}

} // namespace Engine
