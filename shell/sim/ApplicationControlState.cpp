/*
 * Adds to a window's JSON object what an application control shows. The window is offered to each
 * control class in turn, and the first that recognises it has its state read and written as
 * members; a window none of them knows adds nothing. The caller has already opened the object and
 * closes it afterwards, so the helpers write only keys with their values and balance the arrays
 * they begin.
 */
#include "shell/MainView.h"
#include "shell/controls/CounterDisplay.h"
#include "shell/controls/DigitDisplay.h"
#include "shell/controls/SPVTabCtrl.h"
#include "shell/controls/StateMarks.h"
#include "shell/controls/splits/TreeListCtrl.h"
#include "shell/dialogs/overview/AthleteList.h"
#include "shell/sim/ControlState.h"

namespace shell::sim {

namespace {

// Texts and state names go into two arrays instead of one object a tab, so a reader matches them
// by position.
void DescribeTabs(const CSPVTabCtrl& strip, Json& json) {
    json.Key("tabs").BeginArray();
    for (const String& text : strip.TabTexts()) {
        json.Value(std::u16string_view(text.GetBuffer(), static_cast<std::size_t>(text.Length())));
    }
    json.EndArray();
    json.Key("states").BeginArray();
    for (int image : strip.TabImages()) {
        json.Value(StateMarks::NameOfImage(image));
    }
    json.EndArray();
    json.Key("selected").Value(strip.SelectedIndex());
}

// The view borrows the string's buffer, so the string has to outlive it.
std::u16string_view View(const String& text) {
    return std::u16string_view(text.GetBuffer(), static_cast<std::size_t>(text.Length()));
}

void DescribeAthletes(const CAthleteList& list, Json& json) {
    json.Key("athletes").BeginArray();
    for (std::size_t i = 0; i < list.Rows().size(); ++i) {
        const AthleteRow& row = list.Rows()[i];
        json.BeginObject();
        json.Key("name").Value(View(row.name));
        json.Key("state").Value(StateMarks::NameOfImage(row.mark));
        json.Key("time").Value(row.time.View());
        json.Key("split").Value(row.split.View());
        // A selection that matches no index, such as -1, leaves every row false.
        json.Key("selected").Value(static_cast<int>(i) == list.Selected());
        json.EndObject();
    }
    json.EndArray();
}

// Rows are written flat, in the order the list gives them; level carries the depth instead of
// nested arrays.
void DescribeRows(const CTreeListCtrl& list, Json& json) {
    json.Key("rows").BeginArray();
    for (const TreeListRowState& row : list.DescribeRows()) {
        json.BeginObject();
        json.Key("level").Value(row.level);
        json.Key("cells").BeginArray();
        for (const std::u16string& cell : row.cells) {
            json.Value(std::u16string_view(cell));
        }
        json.EndArray();
        json.Key("expanded").Value(row.expanded);
        json.EndObject();
    }
    json.EndArray();
}

const char16_t* KindName(TimerKind kind) {
    switch (kind) {
    case TimerKind::CountDown:
        return u"count-down";
    case TimerKind::Clock:
        return u"clock";
    // Whatever is neither count-down nor clock is named a chronometer, so a new kind needs its own
    // case to be told apart.
    default:
        return u"chronometer";
    }
}

} // namespace

void DescribeApplicationControl(HWND window, Json& json) {
    if (const CMainView* page = CMainView::FromWindow(window)) {
        json.Key("kind").Value(std::u16string_view(KindName(page->Kind())));
    } else if (const CSPVTabCtrl* strip = CSPVTabCtrl::FromWindow(window)) {
        DescribeTabs(*strip, json);
    } else if (const CDigitDisplay* digits = CDigitDisplay::FromWindow(window)) {
        String text = digits->DigitsText();
        json.Key("digits").Value(
            std::u16string_view(text.GetBuffer(), static_cast<std::size_t>(text.Length())));
    } else if (const CCounterDisplay* counter = CCounterDisplay::FromWindow(window)) {
        String shown = counter->ShownText();
        json.Key("shown").Value(
            std::u16string_view(shown.GetBuffer(), static_cast<std::size_t>(shown.Length())));
    } else if (const CTreeListCtrl* list = CTreeListCtrl::FromContainer(window)) {
        DescribeRows(*list, json);
    } else if (const CAthleteList* athletes = CAthleteList::FromWindow(window)) {
        DescribeAthletes(*athletes, json);
    }
}

} // namespace shell::sim
