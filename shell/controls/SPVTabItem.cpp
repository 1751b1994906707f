/*
 * Stores a tab's text and discards both cached widths when it changes, so the next layout measures
 * again.
 */
#include "shell/controls/SPVTabItem.h"

CSPVTabItem::CSPVTabItem(const String& text, int image, const String& tipText)
    : image_(image), text_(text), tipText_(tipText) {}

void CSPVTabItem::SetText(const String& text) {
    text_ = text;
    ForgetTextWidths();
}

void CSPVTabItem::ForgetTextWidths() {
    textWidths_[0] = -1;
    textWidths_[1] = -1;
}
