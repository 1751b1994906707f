/*
 * Edits a UTF-16 string around two positions, the caret and the anchor, which are equal when
 * nothing is selected. Both must stay within the text: Select cuts them to its length, and the
 * other operations finish by collapsing them onto a valid position. Insertion and both erasures
 * deal with the selection first.
 */
#include "platform/controls/EditText.h"

#include <algorithm>
#include <limits>

namespace platform::controls {

void EditText::Assign(std::u16string_view text) {
    text_ = text;
    Collapse(0);
}

void EditText::SetLimit(std::size_t limit) {
    // Half the largest value leaves room for the sum in Insert, which could wrap round with the
    // full maximum.
    limit_ = limit == 0 ? std::numeric_limits<std::size_t>::max() / 2 : limit;
}

void EditText::Select(std::size_t start, std::size_t end) {
    if (start == std::numeric_limits<std::size_t>::max()) {
        anchor_ = caret_;
        return;
    }
    anchor_ = std::min(start, text_.size());
    caret_ = std::min(end, text_.size());
}

bool EditText::Insert(std::u16string_view text) {
    // The selection counts as already gone: with limit 5, five characters and two selected, one
    // more gives 3 + 1 = 4 and fits.
    std::size_t remaining = text_.size() - (SelectionEnd() - SelectionStart());
    if (remaining + text.size() > limit_) {
        return false;
    }
    EraseSelection();
    text_.insert(caret_, text);
    Collapse(caret_ + text.size());
    return true;
}

bool EditText::EraseBackward() {
    if (HasSelection()) {
        EraseSelection();
        return true;
    }
    if (caret_ == 0) {
        return false;
    }
    text_.erase(caret_ - 1, 1);
    Collapse(caret_ - 1);
    return true;
}

bool EditText::EraseForward() {
    if (HasSelection()) {
        EraseSelection();
        return true;
    }
    if (caret_ == text_.size()) {
        return false;
    }
    text_.erase(caret_, 1);
    return true;
}

void EditText::MoveLeft() {
    // With a selection the caret goes to its left edge without a further step.
    Collapse(HasSelection() ? SelectionStart() : (caret_ == 0 ? 0 : caret_ - 1));
}

void EditText::MoveRight() {
    Collapse(HasSelection() ? SelectionEnd() : std::min(caret_ + 1, text_.size()));
}

void EditText::MoveHome() {
    Collapse(0);
}

void EditText::MoveEnd() {
    Collapse(text_.size());
}

void EditText::EraseSelection() {
    std::size_t start = SelectionStart();
    text_.erase(start, SelectionEnd() - start);
    Collapse(start);
}

void EditText::Collapse(std::size_t position) {
    caret_ = position;
    anchor_ = position;
}

} // namespace platform::controls
