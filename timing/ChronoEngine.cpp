/*
 * Finds timers by identifier, passes commands to them, and keeps the menu and the shared host
 * timer in step with the current one. The table answers lookups and the vector serves the walks,
 * so CreateTimer and Remove must change both. A new timer is only stored: InitDisplay gives it its
 * first display and Select makes it current. Commands call the host, which may call back in, so
 * walks go over a copy and a local reference holds the timer being served.
 */
#include "timing/ChronoEngine.h"

#include "collections/Dictionary.h"
#include "runtime/TypeRegistry.h"
#include "text/Box.h"
#include "timing/Chronometer.h"
#include "timing/CommandCode.h"
#include "timing/CountDown.h"
#include "timing/SimpleWatch.h"

#include <vector>

PACELOT_DEFINE_CLASS(ChronoEngine, Object, "1C651C73-FF34-48E1-9E68-EE6A68A2B210")

namespace {} // namespace

ChronoEngine::ChronoEngine() : timers_(Dictionary::Create()) {}

// The timers let go of the host's interfaces, which hold the host's pages alive.
ChronoEngine::~ChronoEngine() {
    for (InterfacePtr<ChronoBase>& timer : Snapshot()) {
        // Clearing the collections is not enough: a timer still referenced elsewhere would keep
        // its interfaces, so each is disposed first.
        timer->Dispose();
    }
    timers_->Clear();
    inOrder_.clear();
}

// ---- Commands

void ChronoEngine::StartPause() {
    if (InterfacePtr<ChronoBase> timer = Current(); !timer.IsEmpty()) {
        timer->StartPause();
        timer->UpdateCommands();
    }
}

void ChronoEngine::StopReset() {
    if (InterfacePtr<ChronoBase> timer = Current(); !timer.IsEmpty()) {
        timer->StopReset(Force::No);
        timer->UpdateCommands();
    }
}

void ChronoEngine::Split() {
    if (InterfacePtr<ChronoBase> timer = Current(); !timer.IsEmpty()) {
        // No menu update follows, because a split leaves the run state unchanged.
        timer->Split();
    }
}

void ChronoEngine::Key(LONG code) {
    if (InterfacePtr<ChronoBase> timer = Current(); !timer.IsEmpty()) {
        timer->Key(code);
    }
}

void ChronoEngine::ToggleEdit() {
    InterfacePtr<ChronoBase> timer = Current();
    if (timer.IsEmpty()) {
        return;
    }
    timer->StopReset(Force::Yes);
    // Tested by class, because GetKind answers CountDownEditing while the editor is open.
    if (InterfacePtr<CountDown> countDown = TryClassCast<CountDown>(timer); !countDown.IsEmpty()) {
        if (countDown->IsEditing()) {
            countDown->LeaveEdit();
        } else {
            countDown->EnterEdit();
        }
    }
    timer->UpdateCommands();
}

// ---- Commands to any timer

template <class Command> void ChronoEngine::CommandTimer(LONG id, Command command) {
    InterfacePtr<ChronoBase> timer = Get(id);
    if (timer.IsEmpty()) {
        return;
    }
    command(*timer);
    if (id == currentId_) {
        timer->UpdateCommands();
    } else {
        RestoreHostTimer(*timer);
    }
}

// The steps start and stop the shared host timer whichever timer takes them.
void ChronoEngine::RestoreHostTimer(ChronoBase& commanded) {
    InterfacePtr<ChronoBase> current = Current();
    if (!current.IsEmpty() && current.Get() != &commanded) {
        // Setting the same value again fits the host timer to the current timer: if that one runs,
        // ticks resume after another timer's pause stopped them; if it is paused, ticks begun by
        // another timer's start are stopped.
        current->SetActive(current->IsActive());
    }
}

void ChronoEngine::StartPauseTimer(LONG id) {
    CommandTimer(id, [](ChronoBase& timer) { timer.StartPause(); });
}

void ChronoEngine::StopResetTimer(LONG id) {
    CommandTimer(id, [](ChronoBase& timer) { timer.StopReset(Force::No); });
}

void ChronoEngine::SplitTimer(LONG id) {
    InterfacePtr<ChronoBase> timer = Get(id);
    if (!timer.IsEmpty()) {
        timer->Split();
    }
}

// ---- Start all

void ChronoEngine::StartAll() {
    std::vector<InterfacePtr<ChronoBase>> starting;
    for (InterfacePtr<ChronoBase>& timer : Snapshot()) {
        if (timer->CanStartTogether()) {
            starting.push_back(timer);
        }
    }
    if (starting.empty()) {
        return;
    }
    // One reading serves all: with 20000, a cleared timer gets 20000 as its reference, and one
    // started at 1000 and paused at 4000 gets 17000, so it goes on from 3000.
    Time reading = starting.front()->ReadClock();
    for (InterfacePtr<ChronoBase>& timer : starting) {
        timer->StartTogether(reading);
    }
    if (InterfacePtr<ChronoBase> current = Current(); !current.IsEmpty()) {
        // Each start also started the shared host timer, which must stop again if the current
        // timer is not running.
        current->SetActive(current->IsActive());
        current->UpdateCommands();
    }
    UpdateStartAll();
}

bool ChronoEngine::CanStartAll() {
    for (InterfacePtr<ChronoBase>& timer : Snapshot()) {
        if (timer->CanStartTogether()) {
            return true;
        }
    }
    return false;
}

void ChronoEngine::UpdateStartAll() {
    InterfacePtr<ChronoBase> current = Current();
    if (current.IsEmpty()) {
        return;
    }
    if (InterfacePtr<IGuiMenu> menu = current->GetMenu(); !menu.IsEmpty()) {
        menu->SetCommandState(CommandCode::StartAll, CanStartAll(), false);
    }
}

// ---- Timers

LONG ChronoEngine::CreateTimer(LONG kind, ITimer* hostTimer, IGuiCounterLabel* counterLabel,
                               IGuiButton* button, IGuiMenu* menu, IGuiSplitList* splitList,
                               IGuiAlarm* alarmPresenter) {
    // Advanced before the kind is checked: from 1 the first timer gets 2, an unknown kind uses up
    // 3, and the next timer gets 4. The value 0 thus stays free to mean no timer.
    ++lastId_;
    InterfacePtr<ChronoBase> timer =
        MakeTimer(static_cast<TimerKind>(kind), hostTimer, counterLabel, button, menu, splitList,
                  alarmPresenter);
    if (timer.IsEmpty()) {
        return -1;
    }
    // Get and Remove box the identifier anew for each lookup, so the table has to match keys by
    // value, not by object.
    timers_->Add(Box(lastId_), timer);
    // Identifiers only grow, so the new timer goes last.
    inOrder_.push_back(timer);
    return lastId_;
}

InterfacePtr<ChronoBase> ChronoEngine::MakeTimer(TimerKind kind, ITimer* hostTimer,
                                                 IGuiCounterLabel* counterLabel, IGuiButton* button,
                                                 IGuiMenu* menu, IGuiSplitList* splitList,
                                                 IGuiAlarm* alarmPresenter) {
    switch (kind) {
    case TimerKind::Chronometer:
        return MakeObject<Chronometer>(hostTimer, counterLabel, button, menu, splitList,
                                       alarmPresenter);
    case TimerKind::CountDown:
        return MakeObject<CountDown>(hostTimer, counterLabel, button, menu, splitList,
                                     alarmPresenter);
    case TimerKind::Clock:
        return MakeObject<SimpleWatch>(hostTimer, counterLabel, button, menu, splitList,
                                       alarmPresenter);
    // CountDownEditing ends here too: it is a condition a count-down takes on, not a kind to
    // create.
    default:
        return {};
    }
}

void ChronoEngine::InitDisplay(LONG id) {
    InterfacePtr<ChronoBase> timer = Get(id);
    if (timer.IsEmpty()) {
        return;
    }
    switch (timer->GetKind()) {
    case TimerKind::Chronometer:
        timer->ShowDigits(DisplayDigits{});
        break;
    case TimerKind::CountDown:
        ClassCast<CountDown>(timer)->EnterEdit();
        break;
    case TimerKind::Clock:
        // A clock runs at once.
        timer->StartPause();
        timer->ShowDigits();
        break;
    default:
        return;
    }
    timer->UpdateCommands();
}

void ChronoEngine::StartFrom(LONG id, ChronoState state, Time elapsed, Time lastSplit) {
    InterfacePtr<ChronoBase> timer = Get(id);
    if (timer.IsEmpty()) {
        return;
    }
    timer->StartFrom(state, elapsed, lastSplit);
    if (id == currentId_) {
        timer->UpdateCommands();
    }
}

void ChronoEngine::Remove(LONG id) {
    InterfacePtr<Int32> key = Box(id);
    InterfacePtr<ChronoBase> timer = TryClassCast<ChronoBase>(timers_->Item(key));
    if (timer.IsEmpty()) {
        return;
    }
    // Dispose drops the host timer without stopping it; selecting another timer beforehand has
    // done that through SetActive.
    timer->Dispose();
    timers_->Remove(key);
    // currentId_ stays as it is: if the removed timer was current, its identifier finds nothing
    // from now on, as no later timer receives it.
    std::erase(inOrder_, timer);
}

LONG ChronoEngine::CurrentId() {
    return currentId_;
}

void ChronoEngine::Select(LONG id) {
    // The old timer must go first: both share one host timer, so deactivating it last would stop
    // the ticks the new one had just started.
    if (InterfacePtr<ChronoBase> previous = Current(); !previous.IsEmpty()) {
        previous->SetActive(false);
    }
    currentId_ = id;
    if (InterfacePtr<ChronoBase> timer = Current(); !timer.IsEmpty()) {
        timer->SetActive(true);
        timer->UpdateCommands();
    }
}

InterfacePtr<ChronoBase> ChronoEngine::Current() {
    return Get(currentId_);
}

InterfacePtr<ChronoBase> ChronoEngine::Get(LONG id) {
    return TryClassCast<ChronoBase>(timers_->Item(Box(id)));
}

std::vector<InterfacePtr<ChronoBase>> ChronoEngine::Snapshot() const {
    // The copy holds a reference to each timer, so one removed during a walk lives until the walk
    // ends, and one added is first served by the next walk.
    return inOrder_;
}

InterfacePtr<IEnumerator> ChronoEngine::Timers() {
    return timers_->GetEnumerator();
}

// Each timer's own class decides what its tick does (not GetKind: a count-down being edited
// is still a count-down), without a type test per timer.
void ChronoEngine::Tick() {
    for (InterfacePtr<ChronoBase>& timer : Snapshot()) {
        timer->OnEngineTick();
    }
}
