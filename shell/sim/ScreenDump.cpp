/*
 * Builds one JSON object for the whole screen: foreground caption, sound count, soft keys, then
 * the tree of windows. Each window is written by a recursive call that closes its object after its
 * children, so the output nests as the windows do.
 */
#include "shell/sim/ScreenDump.h"

#include "platform/harness/WindowTree.h"
#include "platform/shelllib/ShellState.h"
#include "shell/sim/ControlState.h"

#include <vector>

namespace shell::sim {

namespace {

using platform::harness::WindowNode;

std::u16string CaptionOf(HWND window) {
    // Zeroed, so no window or no caption gives an empty text; longer captions are cut to 255
    // characters.
    WCHAR buffer[256] = {};
    if (window != nullptr) {
        GetWindowTextW(window, buffer, static_cast<int>(std::size(buffer)));
    }
    return buffer;
}

void DescribeWindow(const WindowNode& node, Json& json) {
    json.BeginObject();
    json.Key("class").Value(std::u16string_view(node.className));
    json.Key("id").Value(node.id);
    json.Key("text").Value(std::u16string_view(node.text));
    json.Key("rect").BeginArray();
    json.Value(static_cast<int>(node.rect.left)).Value(static_cast<int>(node.rect.top));
    // Position is followed by size: left 10 and right 110 give a width of 100.
    json.Value(static_cast<int>(node.rect.right - node.rect.left));
    json.Value(static_cast<int>(node.rect.bottom - node.rect.top));
    json.EndArray();
    json.Key("focus").Value(node.focused);
    // Both add members to this window's still open object, so they must run before it is ended.
    DescribePlatformControl(node.handle, node.className, json);
    DescribeApplicationControl(node.handle, json);
    json.Key("children").BeginArray();
    for (const WindowNode& child : node.children) {
        // A hidden window takes its whole subtree out of the dump, whatever its children's own
        // flags.
        if (child.visible) {
            DescribeWindow(child, json);
        }
    }
    json.EndArray();
    json.EndObject();
}

} // namespace

std::string DescribeScreen(unsigned sounds) {
    Json json;
    json.BeginObject();
    json.Key("caption").Value(std::u16string_view(CaptionOf(GetForegroundWindow())));
    json.Key("sounds").Value(static_cast<int>(sounds));
    json.Key("softkeys").BeginArray();
    for (const platform::shelllib::SoftKeyState& key : platform::shelllib::VisibleSoftKeys()) {
        json.Value(std::u16string_view(key.text));
    }
    json.EndArray();
    json.Key("windows").BeginArray();
    for (const WindowNode& node : platform::harness::WindowTree()) {
        if (node.visible) {
            DescribeWindow(node, json);
        }
    }
    json.EndArray();
    json.EndObject();
    return json.Text();
}

} // namespace shell::sim
