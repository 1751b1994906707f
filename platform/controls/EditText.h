// The text of a single-line edit with its caret and selection, apart from any window: the
// selection runs from the anchor to the caret, and typing replaces it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::controls {

class EditText {
public:
    static constexpr std::size_t kDefaultLimit = 30000;

    const std::u16string& Text() const { return text_; }
    std::size_t Caret() const { return caret_; }
    std::size_t SelectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    std::size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    bool HasSelection() const { return caret_ != anchor_; }
    std::size_t Limit() const { return limit_; }

    // Replaces the whole text and puts the caret at its start; the limit holds for typing only.
    void Assign(std::u16string_view text);
    // 0 sets the largest limit; a shorter limit does not cut the present text.
    void SetLimit(std::size_t limit);
    // Positions past the end stand for the end; a start of -1 (SIZE_MAX) removes the
    // selection and keeps the caret.
    void Select(std::size_t start, std::size_t end);

    // Replaces the selection by the text; false (nothing changes) when the limit forbids.
    bool Insert(std::u16string_view text);
    // Removes the selection, else the character before (Backspace) or after (Delete) the
    // caret; false when there was nothing to remove.
    bool EraseBackward();
    bool EraseForward();

    void MoveLeft();
    void MoveRight();
    void MoveHome();
    void MoveEnd();

private:
    void EraseSelection();
    void Collapse(std::size_t position);

    std::u16string text_;
    std::size_t caret_ = 0;
    std::size_t anchor_ = 0;
    std::size_t limit_ = kDefaultLimit;
};

} // namespace platform::controls
