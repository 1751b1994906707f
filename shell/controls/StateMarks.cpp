#include "shell/controls/StateMarks.h"

#include "res/resource.h"
#include "resources/ResourceManager.h"

namespace {

// The order of the marks in the picture.
enum Image { Idle, Running, Paused, Stopped, Count };

constexpr std::string_view kNames[Count] = {"idle", "running", "paused", "stopped"};
// The picture's background, which the marks are drawn over and which is never drawn.
constexpr COLORREF kTransparent = RGB(255, 0, 255);

} // namespace

StateMarks::~StateMarks() {
    Release();
}

void StateMarks::Load() {
    Release();
    list_ = ResourceManager::LoadImageList(MAKEINTRESOURCEW(IDB_STATE_MARKS), kSize, 0,
                                           kTransparent, IMAGE_BITMAP, 0);
}

void StateMarks::Release() {
    if (list_ != nullptr) {
        ImageList_Destroy(list_);
        list_ = nullptr;
    }
}

int StateMarks::ImageOf(ChronoState state) {
    switch (state) {
    case ChronoState::Running:
        return Running;
    case ChronoState::Paused:
        return Paused;
    case ChronoState::Stopped:
        return Stopped;
    default:
        return Idle;
    }
}

std::string_view StateMarks::NameOfImage(int image) {
    return image >= 0 && image < Count ? kNames[image] : std::string_view();
}
