/*
 * Keeps two lists for the whole process, open requests and message boxes: recording appends,
 * taking moves the list out and leaves an empty one, so an entry is handed out once. Soft keys are
 * not recorded but read from the visible menu bar at each call.
 */
#include "platform/shelllib/ShellState.h"

#include "platform/shelllib/MenuBar.h"

#include <utility>

namespace platform::shelllib {

namespace {

struct Records {
    std::vector<OpenRequest> opened;
    std::vector<ShownMessageBox> messageBoxes;
};

Records& Recorded() {
    static Records records;
    return records;
}

} // namespace

std::array<SoftKeyState, 2> VisibleSoftKeys() {
    std::array<SoftKeyState, 2> shown;
    // Without a bar, or for an absent key, the default entry stays: empty text, not enabled.
    if (const MenuBar* bar = VisibleMenuBar()) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const SoftKey& key = bar->keys[i];
            if (key.present) {
                shown[i] = SoftKeyState{key.text, key.enabled};
            }
        }
    }
    return shown;
}

std::vector<OpenRequest> TakeOpenRequests() {
    return std::exchange(Recorded().opened, {});
}

void RecordOpenRequest(OpenRequest request) {
    Recorded().opened.push_back(std::move(request));
}

std::vector<ShownMessageBox> TakeShownMessageBoxes() {
    return std::exchange(Recorded().messageBoxes, {});
}

void RecordShownMessageBox(ShownMessageBox box) {
    Recorded().messageBoxes.push_back(std::move(box));
}

} // namespace platform::shelllib
