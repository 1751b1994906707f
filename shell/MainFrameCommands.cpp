// The frame's commands from the soft-key menus, and the engine-facing interfaces.
#include "shell/MainFrame.h"

#include "res/resource.h"
#include "resources/ResourceManager.h"
#include "runtime/Exceptions.h"
#include "shell/MainView.h"
#include "shell/ShellMessages.h"
#include "shell/dialogs/AboutDialog.h"
#include "shell/dialogs/language/LanguageDialog.h"
#include "system/ApplicationSettings.h"
#include "system/File.h"
#include "timing/CommandCode.h"

#include <optional>

namespace {

// The show command of the help request, as the handheld's shell has it.
constexpr int kHelpShowCommand = 12;

// The help page of the language of the resource module, or of the application module.
String HelpFile(ResourceManager::Modules modules) {
    // The identifier goes between the two fixed parts as it stands, so a module whose string is
    // "en" yields help_en.htm.
    return String(u"help_") + ResourceManager::GetString(IDS_LANGUAGE_ID, modules) + u".htm";
}

// "LangID" as stored now (empty when it is not stored); nothing when the key cannot be
// opened.
std::optional<String> StoredLanguage() {
    // Stays without a value if the lambda throws before the assignment, which lets the caller tell
    // a failed read from a language that is simply not stored.
    std::optional<String> value;
    RunDroppingExceptions("CMainFrame::ChooseLanguage", [&] {
        ApplicationSettings::CreateKey();
        value = ApplicationSettings::ReadString(u"LangID", String());
    });
    return value;
}

} // namespace

// Handles commands in two stages: those in the first switch work with no tab open, those in the
// second act on the active page. False sends the message on to DefWindowProcW through Procedure.
bool CMainFrame::OnCommand(UINT command) {
    switch (command) {
    case ID_NEW_CHRONOMETER:
        AddPage(Silent::No);
        return true;
    case ID_NEW_COUNTDOWN:
        AddPage(Silent::Yes, TimerKind::CountDown);
        return true;
    case ID_NEW_CLOCK:
        AddPage(Silent::Yes, TimerKind::Clock);
        return true;
    case ID_HELP:
        ShowHelp();
        return true;
    case ID_ABOUT:
        ShowAbout();
        return true;
    case ID_LANGUAGE:
        ChooseLanguage();
        return true;
    case ID_QUIT:
    case ID_QUIT_BACK:
    case IDOK:
        ConfirmQuit();
        return true;
    case ID_CLOSE_TAB:
        CloseActiveTab();
        return true;
    case ID_ALL_ATHLETES:
        ShowOverview();
        return true;
    case ID_START_ALL:
        StartAll();
        return true;
    case ID_EXPORT_RESULTS:
        ExportResults();
        return true;
    default:
        break;
    }
    // The cases below use the active page or its index, and some of the methods they call
    // dereference ActivePage() unchecked, so this test has to stay ahead of them.
    InterfacePtr<CMainView> page = ActivePage();
    if (!page) {
        return false;
    }
    switch (command) {
    case ID_START:
        Command(activeIndex_, AthleteCommand::StartPause);
        return true;
    case ID_STOP:
        Command(activeIndex_, AthleteCommand::StopReset);
        return true;
    case ID_SPLIT:
        Command(activeIndex_, AthleteCommand::Split);
        return true;
    case ID_PARAMETERS:
        EditActiveParameters();
        return true;
    case ID_MEASURE_UNIT:
        page->NextShowMode();
        return true;
    case ID_EDIT_DURATION:
        EditDuration();
        return true;
    case ID_RESTART_OR_ALARMS:
        RestartOrEditAlarms();
        return true;
    default:
        return false;
    }
}

// Needs an active page, which OnCommand has checked. The page records the duration after the
// engine has switched, whichever way the switch went.
void CMainFrame::EditDuration() {
    engine_->ToggleEdit();
    ActivePage()->RecordDuration();
    ShowStates();
}

// Chooses by the active page's kind, while the item's caption follows menuKind_; the two must
// agree for the menu to do what it says.
void CMainFrame::RestartOrEditAlarms() {
    if (ActivePage()->Kind() == TimerKind::Clock) {
        EditAlarms();
    } else {
        RestartActiveCountDown();
    }
}

// The next round of an interval: back to the full duration and off again, in one command.
void CMainFrame::RestartActiveCountDown() {
    InterfacePtr<ChronoBase> timer = engine_->Current();
    if (!timer || timer->GetKind() != TimerKind::CountDown) {
        return;
    }
    // A running or paused count-down stops, then resets; a stopped one resets.
    for (int step = 0; step < 2 && timer->GetState() != ChronoState::Cleared; ++step) {
        // From running, the first pass stops and the second resets; from stopped, one pass resets
        // and the state test ends the loop; from cleared, no pass runs. The limit of two keeps the
        // loop finite even if a command leaves the state unchanged.
        Command(activeIndex_, AthleteCommand::StopReset);
    }
    Command(activeIndex_, AthleteCommand::StartPause);
}

void CMainFrame::ShowHelp() {
    String folder = ResourceManager::ApplicationDirectory();
    String file = HelpFile(ResourceManager::Modules::ResourceFirst);
    // Falls back to the application module's own language when the folder has no page for the
    // current one. The fallback is not looked for here; if it cannot be opened, the failure is
    // reported further on.
    if (!File::Exists(folder + u"\\" + file)) {
        file = HelpFile(ResourceManager::Modules::ApplicationOnly);
    }
    // Kept in a member because OnHelpEnded may have to name the file long after this method has
    // returned.
    helpPath_ = folder + u"\\" + file;
    SHELLEXECUTEINFOW info{};
    info.cbSize = 60;
    // Asks the shell to hand back the process handle, which this program must then close. The
    // handle can be null even on success, and then there is no exit code to wait for.
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = window_;
    info.lpVerb = u"open";
    info.lpFile = helpPath_.GetBuffer();
    info.lpDirectory = folder.GetBuffer();
    info.nShow = kHelpShowCommand;
    if (!ShellExecuteExW(&info)) {
        SayHelpCannotOpen();
    } else if (info.hProcess != nullptr &&
               !WatchProcessExit(info.hProcess, window_, WM_HELPENDED)) {
        // Once the watch is set up, the handle belongs to OnHelpEnded, which closes it. If the
        // watch fails, no such message will come, so it is closed here and the exit code goes
        // unnoticed.
        CloseHandle(info.hProcess);
    }
}

// The opener can start and still fail (no browser, no handler for the file): only its
// exit code tells.
void CMainFrame::OnHelpEnded(DWORD exitCode, HANDLE opener) {
    CloseHandle(opener);
    if (exitCode != 0) {
        SayHelpCannotOpen();
    }
}

// Names the file with the desktop's separators, so that the user can open it by hand.
void CMainFrame::SayHelpCannotOpen() {
    String text =
        ResourceManager::GetString(IDS_HELP_CANNOT_OPEN) + u"\n" + helpPath_.Replace(u'\\', u'/');
    String caption = ResourceManager::GetString(IDS_PRODUCT_NAME);
    MessageBoxW(window_, text.GetBuffer(), caption.GetBuffer(), MB_OK);
}

void CMainFrame::ShowAbout() {
    CAboutDialog about;
    about.DoModal(GetActiveWindow(), 0);
}

void CMainFrame::ChooseLanguage() {
    // Read before the dialog opens, since the dialog may change the stored value and the
    // comparison needs the old one. Without a readable old value, no reload is attempted.
    std::optional<String> before = StoredLanguage();
    CLanguageDialog dialog;
    if (dialog.DoModal(GetActiveWindow(), 0) == IDOK && before) {
        std::optional<String> after = StoredLanguage();
        if (after && *after != *before) {
            // Must come before WM_RELOADTEXTS: BuildMenuBar takes the bar from the current
            // resource module and passes the message on to each page, so the old language would
            // otherwise be loaded again.
            ResourceManager::Reload();
            SendMessageW(window_, WM_RELOADTEXTS, 0, 0);
        }
    }
    SendMessageW(window_, WM_RELOADTEXTS, 0, 0);
}

void CMainFrame::ConfirmQuit() {
    SetFocus(window_);
    String question = ResourceManager::GetString(IDS_QUIT_QUESTION);
    String caption = ResourceManager::GetString(IDS_PRODUCT_NAME);
    if (MessageBoxW(window_, question.GetBuffer(), caption.GetBuffer(),
                    MB_ICONQUESTION | MB_OKCANCEL) == IDOK) {
        // Finishes the session while the pages still exist, because closing the window leads to
        // OnDestroy, which closes them. WM_CLOSE itself is not handled in OnMessage, so a close
        // that arrives another way does not pass through here.
        FinishSession();
        // Posted rather than sent, so that this command handler returns before the window is
        // destroyed.
        PostMessageW(window_, WM_CLOSE, 0, 0);
    }
}

void CMainFrame::EditActiveParameters() {
    InterfacePtr<CMainView> page = ActivePage();
    page->EditParameters();
    // The tab holds its own text, so a name changed in the parameters dialog has to be copied to
    // it.
    tabStrip_.GetItem(activeIndex_)->SetText(page->AthleteName());
    tabStrip_.UpdateLayout();
    // The strip draws the new text only when it is repainted.
    InvalidateRect(tabStrip_.GetSafeHwnd(), nullptr, TRUE);
}

void CMainFrame::Start(LONG period) {
    // Comes before the overview test so that a timer already running is ended even when no new one
    // may start. It also lets a new period replace the old one.
    Stop();
    if (overviewOpen_) {
        return;
    }
    displayTimer_ = SetTimer(window_, kDisplayTimer, static_cast<UINT>(period), nullptr);
}

void CMainFrame::Stop() {
    // Zero means that no display timer is running, so a repeated Stop does nothing.
    if (displayTimer_ != 0) {
        KillTimer(window_, displayTimer_);
        displayTimer_ = 0;
    }
}

namespace {

// Pairs a command code with the string resource that the menu item shows for it.
struct CaptionRule {
    DWORD code;
    UINT text;
};

// Start, pause and resume share one menu item, ID_START; the code the engine sends picks its
// caption.
constexpr CaptionRule kStartCaptions[] = {{CommandCode::Start, IDS_START},
                                          {CommandCode::Pause, IDS_PAUSE},
                                          {CommandCode::Resume, IDS_RESUME}};
constexpr CaptionRule kStopCaptions[] = {{CommandCode::Stop, IDS_STOP},
                                         {CommandCode::Reset, IDS_RESET}};

// A code belongs to a group when it has all of the group's bits. For example, 0x2020205 masked
// with kStartGroup leaves 0x2020000, which is no match, but masked with kStopGroup it leaves
// 0x2020200, which is.
constexpr DWORD kNewGroup = 0x2010100;
constexpr DWORD kStartGroup = 0x2020100;
constexpr DWORD kStopGroup = 0x2020200;

void Enable(HMENU menu, UINT command, bool enabled) {
    EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

// Reads the item's type first and writes it back with the new text, because MIIM_TYPE sets both
// together and a blank type would lose the item's own flags.
void SetCaption(HMENU menu, UINT command, UINT text) {
    String caption = ResourceManager::GetString(text);
    // Only receives the old caption, which is then replaced, so it does not matter if a longer one
    // is cut off.
    WCHAR buffer[64] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_TYPE;
    info.dwTypeData = buffer;
    info.cch = static_cast<UINT>(std::size(buffer));
    if (!GetMenuItemInfoW(menu, command, FALSE, &info)) {
        return;
    }
    info.fMask = MIIM_TYPE;
    // The structure wants a writable pointer, but setting an item only reads the text, and the
    // menu keeps its own copy, so caption may go out of scope afterwards.
    info.dwTypeData = const_cast<LPWSTR>(caption.GetBuffer());
    info.cch = static_cast<UINT>(caption.Length());
    SetMenuItemInfoW(menu, command, FALSE, &info);
}

// Sets the check mark and the enabled state for whatever code arrives; a code not in the table
// leaves the caption as it was.
template <std::size_t N>
void ApplyButtonState(HMENU menu, UINT command, DWORD code, bool enabled, bool marked,
                      const CaptionRule (&captions)[N]) {
    CheckMenuItem(menu, command, MF_BYCOMMAND | (marked ? MF_CHECKED : MF_UNCHECKED));
    Enable(menu, command, enabled);
    for (const CaptionRule& rule : captions) {
        if (rule.code == code) {
            SetCaption(menu, command, rule.text);
        }
    }
}

} // namespace

// The engine sends the kind rows first, then the buttons: the marked kind row says which
// kind the menus are being set for.
void CMainFrame::SetCommandState(DWORD code, bool enabled, bool marked) {
    // Compared exactly and ahead of the group masks, so this code can never be taken for a member
    // of a group.
    if (code == CommandCode::StartAll) {
        Enable(actionPopup_, ID_START_ALL, enabled);
    } else if ((code & kNewGroup) == kNewGroup) {
        Enable(menuPopup_, ID_NEW_CHRONOMETER, enabled);
        if (marked) {
            menuKind_ = TimerKind::Chronometer;
        }
    } else if ((code & kStartGroup) == kStartGroup) {
        ApplyButtonState(actionPopup_, ID_START, code, enabled, marked, kStartCaptions);
    } else if ((code & kStopGroup) == kStopGroup) {
        ApplyButtonState(actionPopup_, ID_STOP, code, enabled, marked, kStopCaptions);
    } else {
        SetKindCommandState(code, enabled, marked);
    }
}

// Takes the codes that match no group, one by one; a code it does not know changes nothing.
void CMainFrame::SetKindCommandState(DWORD code, bool enabled, bool marked) {
    switch (code) {
    case CommandCode::ChooseCountDown:
        Enable(menuPopup_, ID_NEW_COUNTDOWN, enabled);
        if (marked) {
            menuKind_ = TimerKind::CountDown;
        }
        break;
    case CommandCode::ChooseClock:
        Enable(menuPopup_, ID_NEW_CLOCK, enabled);
        if (marked) {
            menuKind_ = TimerKind::Clock;
        }
        // A clock shows no counter whose unit could change.
        Enable(actionPopup_, ID_MEASURE_UNIT, !marked);
        break;
    case CommandCode::Split:
        Enable(actionPopup_, ID_SPLIT, enabled);
        break;
    case CommandCode::EditDuration:
        CheckMenuItem(actionPopup_, ID_EDIT_DURATION,
                      MF_BYCOMMAND | (marked ? MF_CHECKED : MF_UNCHECKED));
        Enable(actionPopup_, ID_EDIT_DURATION, enabled);
        break;
    case CommandCode::FifthItem:
        Enable(actionPopup_, ID_RESTART_OR_ALARMS, enabled);
        // Relies on menuKind_ from the kind rows sent earlier. If this code came before them, the
        // caption would be the one for the previous kind. Every kind but the clock gets the
        // restart caption.
        SetCaption(actionPopup_, ID_RESTART_OR_ALARMS,
                   menuKind_ == TimerKind::Clock ? IDS_ALARMS : IDS_RESTART);
        break;
    default:
        break;
    }
}
