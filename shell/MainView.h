// The content of one tab: one athlete's stopwatch, a child dialog of the frame with large
// picture digits, the splits list and the energy counter. It holds the athlete's profile and
// is the GUI side of its timer (IGuiCounterLabel, IGuiButton, IGuiSplitList); the timer
// itself lives in the frame's engine, known here by its identifier. Once it records, it tells
// the session store what happens to it: its profile, its runs, its splits and its state.
//
// Files: MainView.cpp (construction, window, display, splits), MainViewSession.cpp (what the
// page tells the store, and how it takes up what the store kept).
#pragma once

#include "athlete/AthleteProfile.h"
#include "runtime/CoreInterfaces.h"
#include "runtime/ExceptionInterfaces.h"
#include "shell/SplitColumns.h"
#include "shell/controls/CounterDisplay.h"
#include "shell/controls/DigitDisplay.h"
#include "shell/controls/splits/PictureHeader.h"
#include "shell/controls/splits/TreeListCtrl.h"
#include "timing/ChronoState.h"
#include "timing/IGuiAlarm.h"
#include "timing/IGuiButton.h"
#include "timing/IGuiCounterLabel.h"
#include "timing/IGuiSplitList.h"

#include <optional>

class ChronoBase;
class CMainFrame;
class SessionStore;
struct PageRecord;
struct ProfileRecord;
struct WallTime;
class ChronoBase;

// Whether a new page is built silently, from the stored default profile alone, or after
// the parameters dialog.
enum class Silent { No, Yes };

class CMainView : public Object,
                  public virtual IGuiCounterLabel,
                  public virtual IGuiButton,
                  public virtual IGuiSplitList,
                  public virtual IGuiAlarm,
                  public virtual IDisposable {
    PACELOT_OBJECT(CMainView)
public:
    // Builds the page of a timer of that kind from the stored default profile; unless silent,
    // the parameters dialog runs first, and cancelling it throws.
    static InterfacePtr<CMainView> Create(CMainFrame* frame, Silent silent, const String& title,
                                          TimerKind kind = TimerKind::Chronometer);
    // Builds the page of a stored athlete: its profile and its energy unit.
    static InterfacePtr<CMainView> Create(CMainFrame* frame, const ProfileRecord& stored,
                                          TimerKind kind);
    // The page of a page window, or nullptr.
    static CMainView* FromWindow(HWND window);
    // True for the exception by which Create says that the parameters dialog was cancelled.
    static bool IsCancelledCreation(IException* exception);
    ~CMainView() override;

    // The page dialog, a hidden child of parent; null on failure.
    HWND CreatePageWindow(HWND parent);
    HWND Window() const { return window_; }
    // The window that takes the focus for the splits list.
    HWND SplitsWindow() const;

    // Runs the parameters dialog for this athlete; IDOK when accepted.
    INT_PTR EditParameters();
    // The "Measure unit" command.
    void NextShowMode();

    // Chronometer, count-down or clock: the kind the page's timer was made as.
    TimerKind Kind() const { return kind_; }
    LONG TimerId() const { return timerId_; }
    // The page's stopwatch, kept at hand for the refreshes; 0 lets it go once the engine has
    // removed it.
    void SetTimerId(LONG id);
    const String& AthleteName() const { return profile_.name; }
    const AthleteProfile& Profile() const { return profile_; }
    const CCounterDisplay& Counter() const { return counter_; }
    // The time of the latest split in the list, until a new run begins (CollapseAll).
    std::optional<Time> LastSplit() const { return lastSplit_; }

    // IGuiCounterLabel: null digits reads them from the page's timer.
    void SetDigits(const BYTE* digits) override;
    // IGuiButton: the page has no buttons.
    void SetText(const String& text) override;
    void SetSecondText(const String& text) override;
    // IGuiSplitList
    void StartSeries(Time time) override;
    void AddSplit(Time time, Time delta, bool withHundredths) override;
    void CollapseAll() override;
    // IGuiAlarm: the frame presents the alarm with the page's name; a count-down that ran
    // out records that it stopped.
    void Raise(DWORD code, const String& text) override;
    // IDisposable: lets go of the frame and destroys the window.
    void Dispose() override;

    // The session (MainViewSession.cpp). The page's profile and unit as the store keeps them.
    ProfileRecord StoredProfile() const;
    // From now on the page tells store what happens to it, as the page pageId; runId is its
    // current run (0: none) and runCount its runs so far.
    void BeginRecording(SessionStore& store, LONGLONG pageId, LONGLONG runId, LONG runCount);
    LONGLONG PageId() const { return pageId_; }
    // After a command to the page's timer that found it in state before: a run that began
    // and any change of state.
    void RecordState(ChronoState before);
    // After the duration editor of a count-down closed: its new duration.
    void RecordDuration();
    // Lists the stored runs and splits as they were taken and puts the timer back in its
    // state; a running one counts the time since its last change (never less than nothing
    // when the clock went back). Then records as the stored page.
    void TakeUp(SessionStore& store, const PageRecord& stored, const WallTime& now);

private:
    CMainView(CMainFrame* frame, const String& title);

    static INT_PTR CALLBACK StartProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);
    void OnInitDialog();
    void OnSize(int height);
    void OnReloadTexts();
    void OnDestroy();
    void InsertColumns();
    void CreateListFont();

    HTREEITEM InsertNode(HTREEITEM parent, const String& text);
    void SetTimeCell(HTREEITEM node, int column, Time time, bool withHundredths);
    void ShowSplit(HTREEITEM split, const String& label, const String* seriesLabel = nullptr);
    HWND Tree() const;
    // Folds the newest series.
    void CollapseSeries();
    void RecordProfile();
    void RecordTimer(ChronoBase& timer);
    // The time the timer has run: a count-down's is its duration less what remains.
    Time Elapsed(ChronoBase& timer) const;
    // What the store keeps beside the state: a count-down's duration in milliseconds.
    LONGLONG Extra(ChronoBase& timer) const;
    InterfacePtr<ChronoBase> OwnTimer() const;
    void RecordSplit(LONG number, Time time, Time delta);

    HWND window_ = nullptr;
    HTREEITEM seriesNode_ = nullptr;
    LONG seriesNumber_ = 1;
    LONG splitNumber_ = 1;
    std::optional<Time> lastSplit_;
    CDigitDisplay digits_;
    HFONT listFont_ = nullptr;
    shell::CTreeListCtrl splits_;
    SplitColumns columns_{splits_, {54, 58, 58}};
    shell::CPictureHeader header_;
    LONG timerId_ = 0;
    ChronoBase* timer_ = nullptr; // the engine holds it while timerId_ names it
    TimerKind kind_ = TimerKind::Chronometer;
    InterfacePtr<CMainFrame> frame_;
    CCounterDisplay counter_;
    AthleteProfile profile_;
    // The session store while the page records, else null; the frame owns it.
    SessionStore* store_ = nullptr;
    LONGLONG pageId_ = 0;
    LONGLONG runId_ = 0;
    LONG runCount_ = 0;
    // Dispose takes a reference that the window's WM_DESTROY gives back; a window destroyed
    // some other way (with its parent) has none to give back.
    bool disposing_ = false;
};
