// The timer page: its construction, its dialog window and messages, the time display and the
// splits.
#include "shell/MainView.h"

#include "res/resource.h"
#include "resources/ProcessResourceModule.h"
#include "resources/ResourceManager.h"
#include "runtime/Exceptions.h"
#include "runtime/TypeRegistry.h"
#include "shell/MainFrame.h"
#include "shell/ShellMessages.h"
#include "shell/dialogs/athlete/ParametersDialog.h"
#include "shell/window/Reflection.h"
#include "timing/CountDown.h"

#include <string>
#include <string_view>

// A page lives in stages. Create builds it without a window, CreatePageWindow makes its dialog and
// StartProcedure ties the two together. The frame then makes an engine timer, handing the page
// over as its display, and stores the id through SetTimerId. From then on digits arrive through
// SetDigits and splits through StartSeries and AddSplit, which both draw and record them. Dispose
// ends it by dropping the frame and destroying the window.
PACELOT_DEFINE_CLASS(CMainView, Object, "7315F1FF-537F-45C6-8107-FB7749AD4BBE", IGuiCounterLabel,
                     IGuiButton, IGuiSplitList, IGuiAlarm, IDisposable)

namespace {

constexpr int kPageWidth = 176;
constexpr int kDigitsHeight = 52;
constexpr int kCounterHeight = 18;
constexpr int kHeaderHeight = 19;
constexpr int kMeasuredItemHeight = 10;
constexpr DWORD kTreeStyles = TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS;
constexpr DWORD kPageDialogFlags = SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN;
// The cells of the time columns are drawn centred.
constexpr DWORD kCentredFormat = 1;
// Thrown by Create and compared by IsCancelledCreation, so both must keep using this one constant.
constexpr const WCHAR* kCreationCancelled = u"Creation annulé";

// The position is the column number: InsertColumns also uses it to pick the width, and
// OnReloadTexts to find the header item again.
constexpr UINT kColumnTexts[] = {IDS_COLUMN_SPLITS, IDS_COLUMN_TIME, IDS_COLUMN_DELTA};

// A bitmap of the executable's own resources, whatever the language.
HBITMAP ApplicationBitmap(UINT id) {
    return static_cast<HBITMAP>(LoadImageW(ResourceManager::ApplicationModule(),
                                           MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, 0));
}

// "S12": a node's label and number. Built by hand: the number has no grouping, and going
// through the locale's number format for each of thousands of splits is what taking up a
// long session would spend most of its time on.
String NodeLabel(std::u16string_view prefix, LONG number) {
    std::u16string label(prefix);
    for (char digit : std::to_string(number)) {
        label.push_back(static_cast<char16_t>(digit));
    }
    return String(label.c_str());
}

// The page being created, until its dialog's first message binds it.
CMainView* creating = nullptr;

} // namespace

// The page comes back without a window or a timer; the frame adds both in PlacePage. Throws if the
// user cancels the parameters dialog, which is shown only for Silent::No.
InterfacePtr<CMainView> CMainView::Create(CMainFrame* frame, Silent silent, const String& title,
                                          TimerKind kind) {
    InterfacePtr<CMainView> page(new CMainView(frame, title));
    page->kind_ = kind;
    AthleteProfile::LoadDefaults(page->profile_);
    if (silent == Silent::No && page->EditParameters() != IDOK) {
        // The page never had a window, so its references back to the frame go here.
        page->frame_ = nullptr;
        ThrowException(kCreationCancelled);
    }
    // A silent page has not passed through EditParameters, which would have set the rate, and
    // SetDigits needs it for the counter.
    page->profile_.energyRate = AthleteProfile::EstimateRate(page->profile_);
    page->counter_.SetShowMode(page->counter_.GetShowMode());
    return page;
}

// Recognised by the message text alone, so no other exception may carry the same text.
bool CMainView::IsCancelledCreation(IException* exception) {
    return exception->GetMessage() == String(kCreationCancelled);
}

CMainView::CMainView(CMainFrame* frame, const String& title) : frame_(frame) {
    profile_.name = title;
}

// The page owns the list font, which CreateListFont makes while the dialog is initialised; a page
// that never had a window has none to delete.
CMainView::~CMainView() {
    if (listFont_ != nullptr) {
        DeleteObject(listFont_);
    }
}

// Returns null if the template cannot be loaded or the dialog cannot be made; PlacePage then
// disposes of the page.
HWND CMainView::CreatePageWindow(HWND parent) {
    HINSTANCE module = ProcessResourceModule::Get();
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(IDD_TIMER_PAGE), RT_DIALOG);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    if (loaded == nullptr) {
        return nullptr;
    }
    // The dialog gets messages before the create call returns, so StartProcedure finds its page
    // here. Clearing it again afterwards matters when creation fails before any message has come.
    creating = this;
    HWND window =
        CreateDialogIndirectParamW(module, static_cast<LPCDLGTEMPLATEW>(LockResource(loaded)),
                                   parent, &CMainView::StartProcedure, 0);
    creating = nullptr;
    return window;
}

// Another dialog may keep something else in DWLP_USER, so the value is read as a page only if the
// window runs this class's procedure. The result is also null once WM_NCDESTROY has cleared the
// slot.
CMainView* CMainView::FromWindow(HWND window) {
    if (window == nullptr || GetWindowLongPtrW(window, DWLP_DLGPROC) !=
                                 reinterpret_cast<LONG_PTR>(&CMainView::Procedure)) {
        return nullptr;
    }
    return reinterpret_cast<CMainView*>(GetWindowLongPtrW(window, DWLP_USER));
}

HWND CMainView::SplitsWindow() const {
    return window_ != nullptr ? GetDlgItem(window_, IDC_SPLITS) : nullptr;
}

HWND CMainView::Tree() const {
    return splits_.Tree();
}

// Serves only the first message: it binds window and page, puts Procedure in its own place and
// passes the message on, so that nothing is lost.
INT_PTR CALLBACK CMainView::StartProcedure(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    CMainView* page = creating;
    if (page == nullptr) {
        return FALSE;
    }
    creating = nullptr;
    // Set here, not from the result of the create call, because OnInitDialog already looks up the
    // controls through window_.
    page->window_ = window;
    SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(page));
    SetWindowLongPtrW(window, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(&CMainView::Procedure));
    return Procedure(window, message, wParam, lParam);
}

INT_PTR CALLBACK CMainView::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* page = reinterpret_cast<CMainView*>(GetWindowLongPtrW(window, DWLP_USER));
    if (page == nullptr) {
        return FALSE;
    }
    // Handling WM_DESTROY can release the reference that Dispose took. This one keeps the page
    // alive until the procedure has finished with it.
    InterfacePtr<CMainView> keep(page);
    INT_PTR result = FALSE;
    bool handled = false;
    RunDroppingExceptions("CMainView::OnMessage",
                          [&] { handled = page->OnMessage(message, wParam, lParam, result); });
    // Stands outside the guarded call, so the dialog is set up even if OnInitDialog throws.
    if (message == WM_INITDIALOG) {
        SHINITDLGINFO info{SHIDIM_FLAGS, window, kPageDialogFlags};
        SHInitDialog(&info);
    }
    // The last message a window receives. With the slot cleared, a stray later call finds no page,
    // and window_ no longer names a dead window.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, DWLP_USER, 0);
        page->window_ = nullptr;
    }
    return handled ? result : FALSE;
}

// Returns whether the message was handled; result counts only then, and Procedure answers FALSE
// otherwise.
bool CMainView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (message) {
    case WM_INITDIALOG:
        OnInitDialog();
        result = FALSE;
        return true;
    case WM_SIZE:
        // Only the height is passed on, since the page is laid out at the fixed width kPageWidth.
        OnSize(HIWORD(lParam));
        return true;
    case WM_RELOADTEXTS:
        OnReloadTexts();
        return true;
    case WM_SHOWWINDOW:
        // A hidden page keeps no off-screen images; it is painted whole when shown again.
        if (wParam == FALSE) {
            digits_.ReleaseBuffer();
            counter_.ReleaseBuffer();
            splits_.ReleaseImages();
        }
        // Reported as unhandled, so the dialog's default handling still takes place; the same goes
        // for WM_DESTROY below.
        return false;
    case WM_DESTROY:
        OnDestroy();
        return false;
    default:
        break;
    }
    LRESULT answer = 0;
    if (!shell::ReflectNotification(window_, message, wParam, lParam, answer)) {
        return false;
    }
    // A colour message answers with the brush itself; the others through DWLP_MSGRESULT.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        result = answer;
        // A null brush counts as unhandled, which leaves the control its default colours.
        return answer != 0;
    }
    SetWindowLongPtrW(window_, DWLP_MSGRESULT, answer);
    result = TRUE;
    return true;
}

// The order matters: the header and the tree are reached through splits_, so it is attached before
// either is used, and the columns exist before the page is first sized.
void CMainView::OnInitDialog() {
    digits_.Attach(GetDlgItem(window_, IDC_DIGITS));
    HWND list = GetDlgItem(window_, IDC_SPLITS);
    splits_.Attach(list);
    SetWindowLongPtrW(list, GWL_STYLE, GetWindowLongPtrW(list, GWL_STYLE) & ~WS_VSCROLL);
    counter_.Attach(GetDlgItem(window_, IDC_COUNTER));
    header_.Attach(splits_.Header());
    header_.SetPictures(ApplicationBitmap(IDB_HEADER_FILL),
                        ApplicationBitmap(IDB_HEADER_SEPARATOR));
    InsertColumns();
    HWND tree = Tree();
    SetWindowLongPtrW(tree, GWL_STYLE, GetWindowLongPtrW(tree, GWL_STYLE) | kTreeStyles);
    splits_.SetBackground(ApplicationBitmap(IDB_SPLITS_BACK));
    CreateListFont();
    // No series exists yet. StartSeries sets the node, and must run before AddSplit or
    // CollapseSeries can refer to it.
    seriesNode_ = nullptr;
    seriesNumber_ = 1;
    splits_.SetHeaderHeight(kHeaderHeight);
    splits_.SetItemHeight(kMeasuredItemHeight);
    // A clock measures no effort.
    if (kind_ == TimerKind::Clock) {
        ShowWindow(counter_.Window(), SW_HIDE);
    }
}

void CMainView::InsertColumns() {
    HWND header = splits_.Header();
    for (int i = 0; i < static_cast<int>(std::size(kColumnTexts)); ++i) {
        String text = ResourceManager::GetString(kColumnTexts[i]);
        HDITEMW item{};
        item.mask = HDI_WIDTH | HDI_TEXT | HDI_FORMAT;
        item.cxy = columns_.Widths()[static_cast<std::size_t>(i)];
        // The structure asks for a writable pointer, but inserting only reads the text.
        // SendMessageW returns after the header has taken its copy, so the local string lives long
        // enough.
        item.pszText = const_cast<LPWSTR>(text.GetBuffer());
        item.fmt = HDF_LEFT;
        SendMessageW(header, HDM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
}

void CMainView::CreateListFont() {
    LOGFONTW font{};
    // A negative height asks for the height of the characters themselves, without the internal
    // leading a positive one would include.
    font.lfHeight = -12;
    font.lfWeight = FW_BOLD;
    font.lfPitchAndFamily = FF_SWISS;
    std::u16string_view face = u"Nina";
    // Copies the letters without a terminator; the zeroed structure supplies it.
    std::copy(face.begin(), face.end(), font.lfFaceName);
    listFont_ = CreateFontIndirectW(&font);
    columns_.SetFont(font);
    SendMessageW(Tree(), WM_SETFONT, reinterpret_cast<WPARAM>(listFont_), TRUE);
    SendMessageW(splits_.Header(), WM_SETFONT, reinterpret_cast<WPARAM>(listFont_), TRUE);
}

// Digits on top, counter at the bottom, splits in between. With a height of 268 the splits get 268
// - 52 - 18 = 198, or 216 on a clock, whose counter is hidden and so may lie under the list.
void CMainView::OnSize(int height) {
    int counterHeight = kind_ == TimerKind::Clock ? 0 : kCounterHeight;
    MoveWindow(digits_.Window(), 0, 0, kPageWidth, kDigitsHeight, TRUE);
    MoveWindow(splits_.Window(), 0, kDigitsHeight, kPageWidth,
               height - kDigitsHeight - counterHeight, TRUE);
    MoveWindow(counter_.Window(), 0, height - kCounterHeight, kPageWidth, kCounterHeight, TRUE);
    columns_.Refit();
}

void CMainView::OnReloadTexts() {
    HWND header = splits_.Header();
    for (int i = 0; i < static_cast<int>(std::size(kColumnTexts)); ++i) {
        String text = ResourceManager::GetString(kColumnTexts[i]);
        HDITEMW item{};
        // With only the text in the mask, the header keeps the widths the columns have been fitted
        // to.
        item.mask = HDI_TEXT;
        item.pszText = const_cast<LPWSTR>(text.GetBuffer());
        SendMessageW(header, HDM_SETITEMW, i, reinterpret_cast<LPARAM>(&item));
    }
    counter_.SetShowMode(counter_.GetShowMode());
    counter_.Invalidate();
}

// Gives back the reference Dispose took. If the window is destroyed in another way, for instance
// along with its parent, disposing_ is false and the count is left alone.
void CMainView::OnDestroy() {
    if (disposing_) {
        disposing_ = false;
        Release();
    }
}

INT_PTR CMainView::EditParameters() {
    CParametersDialog dialog(profile_);
    // A page still being built has no window: the dialog then belongs to the frame, so that
    // it comes up over the frame and the frame waits for it.
    HWND owner = window_ != nullptr || !frame_ ? window_ : frame_->Window();
    INT_PTR result = dialog.DoModal(owner);
    // The profile is replaced only on OK; after any other result it is neither changed nor
    // recorded.
    if (result == IDOK) {
        profile_ = dialog.Profile();
        // The rate depends on the values just edited, and is worked out before RecordProfile so
        // that the two agree.
        profile_.energyRate = AthleteProfile::EstimateRate(profile_);
        RecordProfile();
    }
    return result;
}

void CMainView::NextShowMode() {
    counter_.NextShowMode();
    RecordProfile();
}

// The timer is looked up once and kept, sparing the refreshes a search. The frame must therefore
// pass 0 when the engine removes the timer, as it does on closing a page; a page without a frame
// keeps no timer either.
void CMainView::SetTimerId(LONG id) {
    timerId_ = id;
    timer_ = frame_ && id != 0 ? frame_->GetEngine()->Get(id).Get() : nullptr;
}

InterfacePtr<ChronoBase> CMainView::OwnTimer() const {
    return InterfacePtr<ChronoBase>(timer_);
}

// Asked at every refresh: the timer's kind spares the other kinds the class cast.
Time CMainView::Elapsed(ChronoBase& timer) const {
    if (timer.GetKind() != TimerKind::CountDown) {
        return timer.GetTime();
    }
    if (InterfacePtr<CountDown> countDown = TryClassCast<CountDown>(&timer)) {
        // A count-down's time is what remains: with a duration of 5:00 and 3:20 left, 1:40 has
        // elapsed.
        return countDown->GetDuration() - timer.GetTime();
    }
    return timer.GetTime();
}

// Null asks the page to fetch the digits from its own timer, as SelectTab does to bring a newly
// shown page up to date. Without a timer such a call changes nothing.
void CMainView::SetDigits(const BYTE* digits) {
    InterfacePtr<ChronoBase> timer = OwnTimer();
    // Declared outside the branch because digits may point into it until the display has been
    // given them.
    DisplayDigits fetched{};
    if (digits == nullptr) {
        if (!timer) {
            return;
        }
        fetched = timer->GetDigits();
        digits = fetched.data();
    }
    digits_.SetDigits(digits);
    if (timer && kind_ != TimerKind::Clock) {
        LONGLONG elapsed = Elapsed(*timer).GetTotalMilliseconds();
        counter_.SetValue(AthleteProfile::EnergyCounter(profile_.energyRate, elapsed));
    }
    counter_.Invalidate();
    digits_.Invalidate();
}

// Texts sent here or to SetSecondText change nothing on the page.
void CMainView::SetText(const String&) {}

void CMainView::SetSecondText(const String&) {}

HTREEITEM CMainView::InsertNode(HTREEITEM parent, const String& text) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = parent;
    insert.hInsertAfter = TVI_ROOT;
    // The structure is zeroed, so both image fields name image 0, selected or not.
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<LPWSTR>(text.GetBuffer());
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(Tree(), TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void CMainView::SetTimeCell(HTREEITEM node, int column, Time time, bool withHundredths) {
    String text = time.ToShortString(withHundredths);
    // Noted before the columns are refitted in ShowSplit, so that the new time counts in their
    // widths.
    columns_.NoteTime(text);
    shell::TreeListCell cell{};
    cell.mask = TLCF_TEXT | TLCF_FORMAT;
    cell.column = column;
    cell.text = const_cast<LPWSTR>(text.GetBuffer());
    cell.format = kCentredFormat;
    splits_.SetCell(node, cell);
}

// A new split (with a new series when the series' label is given) comes into view, and the
// columns make room for it.
void CMainView::ShowSplit(HTREEITEM split, const String& label, const String* seriesLabel) {
    SendMessageW(Tree(), TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(split));
    columns_.NoteLabel(split, 1, label.Length());
    if (seriesLabel != nullptr) {
        columns_.NoteLabel(seriesNode_, 0, seriesLabel->Length());
    }
    // Refitted once, after the times and labels of the new rows have all been noted.
    columns_.Refit();
}

// Split numbers start again with each series while series numbers run on: the third series is
// "+T3" and its first split "S1". That split has no predecessor, so its delta cell stays empty and
// an empty Time is recorded as the delta.
void CMainView::StartSeries(Time time) {
    splitNumber_ = 1;
    String seriesLabel = NodeLabel(u"+T", seriesNumber_);
    seriesNode_ = InsertNode(TVI_ROOT, seriesLabel);
    String label = NodeLabel(u"S", splitNumber_);
    HTREEITEM split = InsertNode(seriesNode_, label);
    SetTimeCell(split, 1, time, true);
    // Expanded only now, because a tree node without children cannot be opened.
    SendMessageW(Tree(), TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(seriesNode_));
    ShowSplit(split, label, &seriesLabel);
    lastSplit_ = time;
    ++seriesNumber_;
    // Recorded before the number goes up, so that the stored number matches the label on the
    // screen.
    RecordSplit(splitNumber_, time, Time());
    ++splitNumber_;
}

// Adds to the series opened last, and takes the delta from the caller instead of working it out
// from lastSplit_. The first one after StartSeries is "S2".
void CMainView::AddSplit(Time time, Time delta, bool withHundredths) {
    String label = NodeLabel(u"S", splitNumber_);
    HTREEITEM split = InsertNode(seriesNode_, label);
    SetTimeCell(split, 1, time, withHundredths);
    SetTimeCell(split, 2, delta, withHundredths);
    ShowSplit(split, label);
    lastSplit_ = time;
    RecordSplit(splitNumber_, time, delta);
    ++splitNumber_;
}

// Folds only the current series; CollapseAll folds every one.
void CMainView::CollapseSeries() {
    SendMessageW(Tree(), TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(seriesNode_));
}

// A new run begins: the earlier runs fold away, and their last split is no longer the run's.
void CMainView::CollapseAll() {
    lastSplit_.reset();
    HWND tree = Tree();
    auto next = [&](UINT relation, HTREEITEM from) {
        return reinterpret_cast<HTREEITEM>(
            SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(from)));
    };
    // Walks the top level only: the first root, then its siblings. The splits below them need no
    // visit, as they vanish with their series.
    for (HTREEITEM root = next(TVGN_ROOT, nullptr); root != nullptr; root = next(TVGN_NEXT, root)) {
        SendMessageW(tree, TVM_EXPAND, TVE_COLLAPSE, reinterpret_cast<LPARAM>(root));
    }
    columns_.Refit();
}

void CMainView::Raise(DWORD, const String& text) {
    // RecordState takes the state before the change. No command was given here from which it could
    // be read, so it is named outright: a timer that raises its alarm was running.
    RecordState(ChronoState::Running);
    String label = kind_ == TimerKind::Clock
                       ? ResourceManager::GetString(IDS_CLOCK_ALARM) + u" " + text
                       : ResourceManager::GetString(IDS_COUNTDOWN_ALARM);
    // Dispose clears frame_, so an alarm that still arrives afterwards is not presented.
    if (frame_) {
        frame_->PresentAlarm(*this, label);
    }
}

// Letting go of the frame breaks the cycle of references between the two. The extra reference
// carries the page through the destruction of its window, and OnDestroy releases it. Without a
// window there is no WM_DESTROY to do that, so none is taken. disposing_ must be set before
// DestroyWindow, which sends the message before it returns.
void CMainView::Dispose() {
    frame_ = nullptr;
    if (window_ != nullptr) {
        AddRef();
        disposing_ = true;
        DestroyWindow(window_);
    }
}
