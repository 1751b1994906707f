// The frame's alarms: each in a box over whatever tab is in front, with its tones, its page's
// tab flashing until it is answered, the next waiting behind it; and the clocks' daily
// alarms, from the settings to every clock page.
#include "shell/MainFrame.h"

#include "collections/ArrayListImpl.h"
#include "res/resource.h"
#include "resources/ResourceManager.h"
#include "runtime/Exceptions.h"
#include "runtime/TypeRegistry.h"
#include "shell/MainView.h"
#include "shell/ShellMessages.h"
#include "shell/dialogs/alarms/AlarmsDialog.h"
#include "text/Box.h"
#include "timing/Alarm.h"
#include "timing/SimpleWatch.h"

namespace {

// MessageBeep's "simple beep": the system's default sound.
constexpr UINT kDefaultBeep = 0xFFFFFFFF;
constexpr LONGLONG kMillisecondsPerMinute = 60'000;

String TimeOfDayNow() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return String::Format(u"{0:D2}:{1:D2}:{2:D2}", Box(static_cast<LONG>(now.wHour)),
                          Box(static_cast<LONG>(now.wMinute)), Box(static_cast<LONG>(now.wSecond)));
}

// The alarms a clock is given: those switched on, each with its time as its text.
InterfacePtr<ArrayList> ClockAlarms(const shell::DailyAlarms& stored) {
    InterfacePtr<ArrayList> alarms = ArrayListImpl::Create();
    for (const shell::DailyAlarm& daily : stored) {
        if (!daily.on) {
            continue;
        }
        InterfacePtr<Alarm> alarm = MakeObject<Alarm>();
        alarm->SetTime(Time(daily.minutes * kMillisecondsPerMinute));
        alarm->SetText(shell::TimeOfDayText(daily.minutes));
        alarms->Add(alarm);
    }
    return alarms;
}

} // namespace

void CMainFrame::Raise(DWORD, const String& text) {
    String message = String::Format(ResourceManager::GetString(IDS_ALARM_MESSAGE), Box(text),
                                    Box(TimeOfDayNow()));
    QueueAlarm(PendingAlarm{nullptr, ResourceManager::GetString(IDS_PRODUCT_NAME), message});
}

void CMainFrame::PresentAlarm(CMainView& page, const String& text) {
    String message = String::Format(ResourceManager::GetString(IDS_ALARM_MESSAGE), Box(text),
                                    Box(TimeOfDayNow()));
    QueueAlarm(PendingAlarm{InterfacePtr<CMainView>(&page), page.AthleteName(), message});
}

bool CMainFrame::TabLit(int index) const {
    const CSPVTabItem* item = tabStrip_.GetItem(index);
    return item != nullptr && item->IsLit();
}

// The engine raises alarms from inside its tick: the box waits until the tick is done. A
// count-down that ran out has stopped the one display timer, whichever tab is in front: the
// timer in front takes it back, and its commands follow its state (a count-down in front
// that ran out offers "Start" / "Reset").
void CMainFrame::QueueAlarm(PendingAlarm alarm) {
    if (InterfacePtr<ChronoBase> current = engine_->Current()) {
        current->SetActive(true);
        current->UpdateCommands();
    }
    ShowStates();
    alarms_.push_back(std::move(alarm));
    if (flashTimer_ == 0) {
        flashTimer_ = SetTimer(window_, kFlashTimer, kFlashPeriod, nullptr);
        flashLit_ = false;
        FlashTabs();
    }
    PostMessageW(window_, WM_SHOWALARM, 0, 0);
}

// One box at a time: an alarm that comes while a box is open waits for it to be answered.
void CMainFrame::ShowAlarms() {
    if (shownAlarm_) {
        return;
    }
    while (!alarms_.empty()) {
        shownAlarm_ = std::move(alarms_.front());
        alarms_.pop_front();
        for (int tone = 0; tone < kAlarmTones; ++tone) {
            MessageBeep(kDefaultBeep);
        }
        MessageBoxW(window_, shownAlarm_->message.GetBuffer(), shownAlarm_->caption.GetBuffer(),
                    MB_OK);
        shownAlarm_.reset();
        FlashTabs();
    }
}

bool CMainFrame::HasAlarm(const CMainView* page) const {
    if (shownAlarm_ && shownAlarm_->page.Get() == page) {
        return true;
    }
    for (const PendingAlarm& alarm : alarms_) {
        if (alarm.page.Get() == page) {
            return true;
        }
    }
    return false;
}

// Lights the tabs of the pages with an alarm on every other period; with none left the
// flashing ends and every tab is put out.
void CMainFrame::FlashTabs() {
    bool any = shownAlarm_.has_value() || !alarms_.empty();
    for (int i = 0; i < PageCount(); ++i) {
        InterfacePtr<CMainView> page = Page(i);
        tabStrip_.SetItemLit(i, any && flashLit_ && HasAlarm(page.Get()));
    }
    if (!any && flashTimer_ != 0) {
        KillTimer(window_, flashTimer_);
        flashTimer_ = 0;
    }
}

void CMainFrame::GiveAlarmsToClocks() {
    for (int i = 0; i < PageCount(); ++i) {
        GiveAlarms(*Page(i));
    }
}

// SetAlarms counts the alarms already past today as gone off: an alarm whose time passed
// while the program was not running is not raised late.
void CMainFrame::GiveAlarms(CMainView& page) {
    if (page.Kind() != TimerKind::Clock) {
        return;
    }
    InterfacePtr<SimpleWatch> clock = TryClassCast<SimpleWatch>(engine_->Get(page.TimerId()).Get());
    if (clock) {
        clock->SetAlarms(ClockAlarms(shell::LoadDailyAlarms()));
    }
}

void CMainFrame::EditAlarms() {
    CAlarmsDialog dialog(shell::LoadDailyAlarms());
    if (dialog.DoModal(GetActiveWindow(), 0) == IDOK) {
        GiveAlarmsToClocks();
    }
}
