// The application's only top-level window: the menu bar, the tab strip and one timer page
// per tab, and the chrono engine that runs the timers of every page. It turns menu commands
// and keys into engine operations, runs the display and tick timers, and is the host side of
// the engine's ITimer, IGuiMenu and IGuiAlarm. It holds the session store: it opens it, takes
// up an interrupted session or begins a new one, and tells it of tabs added, closed and
// chosen and of Quit; each page tells it the rest. Each tab shows its athlete's run-state
// mark; the overview shows every athlete at once.
#pragma once

#include "shell/IMessagePreview.h"
#include "shell/controls/SPVTabCtrl.h"
#include "shell/controls/StateMarks.h"
#include "shell/dialogs/overview/OverviewHost.h"
#include "timing/ChronoEngine.h"
#include "timing/IGuiAlarm.h"
#include "timing/IGuiMenu.h"
#include "timing/ITimer.h"

#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class CMainView;
class SessionStore;
struct PageRecord;
struct SessionRecord;
struct WallTime;
enum class Silent; // MainView.h

class CMainFrame : public Object,
                   public virtual ITimer,
                   public virtual IGuiMenu,
                   public virtual IGuiAlarm,
                   public IMessagePreview,
                   public OverviewHost {
    PACELOT_OBJECT(CMainFrame)
public:
    // Window timers of the frame.
    static constexpr UINT_PTR kDisplayTimer = 2;
    static constexpr UINT_PTR kTickTimer = 3;
    static constexpr UINT kTickPeriod = 1000;
    // The tabs of pages with an alarm to answer flash on this timer.
    static constexpr UINT_PTR kFlashTimer = 4;
    static constexpr UINT kFlashPeriod = 500;
    // Each alarm sounds this many times as its box comes up.
    static constexpr int kAlarmTones = 3;

    static InterfacePtr<CMainFrame> Create();
    ~CMainFrame() override;

    // The frame window over rect, of the instance's window class; null on failure.
    HWND CreateFrameWindow(const RECT& rect, const String& caption);
    // Destroys the window if it is still there.
    void DestroyFrameWindow();
    HWND Window() const { return window_; }

    // Adds a page whose timer is of that kind; Silent::Yes skips the parameters dialog, which
    // only a chronometer's page asks for. A cancelled dialog, or any failure while the page
    // is built, adds nothing.
    void AddPage(Silent silent, TimerKind kind = TimerKind::Chronometer);
    // Shows an alarm of the page in a box over whatever tab is in front, with its tone, and
    // flashes the page's tab until the box is answered; alarms that come meanwhile wait.
    void PresentAlarm(CMainView& page, const String& text);
    InterfacePtr<ChronoEngine> GetEngine();

    // ITimer: the display timer.
    void Start(LONG period) override;
    void Stop() override;
    // IGuiMenu
    void SetCommandState(DWORD code, bool enabled, bool marked) override;
    // IGuiAlarm: an alarm of no page, presented as the pages' are, under the product name.
    // The pages present their timers' alarms themselves, with their names.
    void Raise(DWORD code, const String& text) override;
    // IMessagePreview: number and arrow keys become engine commands.
    bool PreviewMessage(const MSG& msg) override;

    // OverviewHost (MainFrameOverview.cpp): the athletes are the tabs, in their order. The
    // commands are the ones the keys and menus give a page, on any page.
    int AthleteCount() override;
    AthleteGlance Glance(int index) override;
    int ActiveAthlete() override;
    void Command(int index, AthleteCommand command) override;
    void StartAll() override;
    bool CanStartAll() override;
    HIMAGELIST StateMarkImages() override;

    // For tests and the simulator.
    static CMainFrame* FromWindow(HWND window);
    int ActiveIndex() const { return activeIndex_; }
    int PageCount() const;
    InterfacePtr<CMainView> Page(int index) const;
    HMENU MenuPopup() const { return menuPopup_; }
    HMENU ActionPopup() const { return actionPopup_; }
    HWND TabStripWindow() const { return tabStrip_.GetSafeHwnd(); }
    // How many times the menu bar has been built.
    int MenuBarBuilds() const { return menuBarBuilds_; }
    // Whether the tab is lit, as its flashing has it now.
    bool TabLit(int index) const;
    // The alarms waiting behind the box on screen.
    std::size_t AlarmsWaiting() const { return alarms_.size(); }
    SessionStore& Store() const { return *store_; }
    LONGLONG SessionId() const { return sessionId_; }
    // Writes what the start held back (SessionStore::HoldWrites); the message loop calls it
    // once idle, which is once the first frame is shown.
    void WriteHeldChanges();

private:
    CMainFrame();

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    LRESULT OnCreate();
    void OnDestroy();
    void OnActivate();
    LRESULT OnNotify(const NMHDR& header);
    void OnTimer(UINT_PTR id);
    void OnHotKey(LPARAM lParam);
    void OnActivateInstance();
    LRESULT BuildMenuBar();

    // The session (MainFrameSession.cpp).
    void OpenSession();
    void TakeUpSession(const SessionRecord& record);
    void TakeUpPage(const PageRecord& stored, const WallTime& now);
    void FinishSession();
    void ExportResults();
    // Messages wait until the action that caused them has returned.
    void Notice(const String& text);
    void NoticeStoreFailure();
    void ShowNotice();

    // Commands (MainFrameCommands.cpp).
    bool OnCommand(UINT command);
    void ShowHelp();
    void OnHelpEnded(DWORD exitCode, HANDLE opener);
    void SayHelpCannotOpen();
    void ShowAbout();
    void ChooseLanguage();
    void ConfirmQuit();
    void EditActiveParameters();
    void NextActiveShowMode();

    // The overview and the run states (MainFrameOverview.cpp).
    void ShowOverview();
    // After anything that may change a run state or the set of tabs: each tab shows its
    // athlete's mark, and Start all is enabled when it can start any stopwatch.
    void ShowStates();
    ChronoState StateOf(CMainView& page);

    // The codes after the first three groups: the other kinds, the split, the duration
    // editor and the fifth item.
    void SetKindCommandState(DWORD code, bool enabled, bool marked);
    void EditDuration();
    void RestartOrEditAlarms();
    void RestartActiveCountDown();

    // Alarms (MainFrameAlarms.cpp).
    struct PendingAlarm {
        InterfacePtr<CMainView> page; // null for an alarm of no page
        String caption;
        String message;
    };
    void QueueAlarm(PendingAlarm alarm);
    void ShowAlarms();
    bool HasAlarm(const CMainView* page) const;
    void FlashTabs();
    // The stored daily alarms, to every clock page or to one.
    void GiveAlarmsToClocks();
    void GiveAlarms(CMainView& page);
    void EditAlarms();

    // Keys (MainFrameKeys.cpp).
    bool PreviewEditorKey(UINT key);
    bool PreviewCommandKey(UINT key);
    void FocusActiveSplits();

    // Tabs (MainFrameTabs.cpp).
    String NextPageTitle(TimerKind kind) const;
    // Gives a built page its window, its tab and its timer, as the last tab, and shows it;
    // false (the page given up) on failure.
    bool PlacePage(CMainView& page);
    bool AttachPage(CMainView& page, int index);
    // Shows the tab's page; ActivateTab also tells the store.
    void SelectTab(int index);
    void ActivateTab(int index);
    void CloseActiveTab();
    void ClosePages();
    RECT PageRect(int top) const;
    void ShowPage(CMainView& page, int top);
    void SetTabStripHeight(int height);
    InterfacePtr<CMainView> ActivePage() const;

    HWND window_ = nullptr;
    HWND menuBar_ = nullptr;
    HMENU menuPopup_ = nullptr;
    HMENU actionPopup_ = nullptr;
    CSPVTabCtrl tabStrip_;
    int activeIndex_ = -1;
    int titleCounter_ = 0;
    UINT_PTR displayTimer_ = 0;
    UINT_PTR tickTimer_ = 0;
    InterfacePtr<ChronoEngine> engine_;
    StateMarks stateMarks_;
    // The overview covers the page: the display timer does not run for it.
    bool overviewOpen_ = false;
    // While the overview is open: each tab's page and timer, in tab order.
    std::vector<std::pair<InterfacePtr<CMainView>, InterfacePtr<ChronoBase>>> glanced_;
    int menuBarBuilds_ = 0;
    std::unique_ptr<SessionStore> store_;
    LONGLONG sessionId_ = 0;
    std::deque<String> notices_;
    String helpPath_;
    // The kind the menus were last set for, from the engine's marks.
    TimerKind menuKind_ = TimerKind::Chronometer;
    std::deque<PendingAlarm> alarms_;
    // The page whose alarm box is open, while one is.
    std::optional<PendingAlarm> shownAlarm_;
    UINT_PTR flashTimer_ = 0;
    bool flashLit_ = false; // the help page last asked for, to name it when it cannot be opened
};
