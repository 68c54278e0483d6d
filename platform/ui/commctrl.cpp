/*
 * Implements an up-down, a trackbar, a progress bar, a tab control and an extended combo box as
 * window procedures, with a process-wide image list store and the wrapper classes that send these
 * controls their messages. The up-down, trackbar, progress and tab procedures keep their state in
 * a ControlData subclass attached to the window's row and fetched through Data<T>.
 * RegisterCommonControlClasses pairs each procedure with a factory for that data and a wrapper
 * maker. Wrapper methods pack their arguments into messages, and the procedures clamp, store,
 * repaint and notify the parent. Image list handles are keys into a mutex-guarded table, and
 * bitmap strips are cut into cells using PNG resources found through the registered modules.
 */
#include "platform/ui/commctrl.h"

#include "platform/base/images.h"
#include "platform/ui/user.h"
#include "platform/ui/windowrow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace hv::ui {

std::unique_ptr<ControlData> MakeComboData();                                // combobox.cpp
LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam); // combobox.cpp
// As used below: on true, the three references point at the stored image, selected image and
// indent of the item at index, and the caller reads or writes them in place; on false, the caller
// treats the index as having no item.
bool ComboItemImages(HWND hwnd, int index, int*& image, int*& selectedImage, int*& indent);
// As used below: the address of the window's image list slot, or null when there is none. The
// extended combo box reads and replaces the handle through it.
HIMAGELIST* ComboImageList(HWND hwnd);
void RegisterListViewClass(); // listview.cpp
void RegisterTreeViewClass(); // treeview.cpp
void RegisterToolbarClass();  // toolbar.cpp

namespace {

// Returns the window's control data as T, or null when the window has no row or its data is of
// another type. Because of the dynamic_cast, a message sent to the wrong kind of window falls
// through to the default procedure.
template <class T> T* Data(HWND hwnd) {
    WindowRow* row = Row(hwnd);
    return row ? dynamic_cast<T*>(row->data.get()) : nullptr;
}

// The style is read again on each use, so a changed style applies from the next message on.
DWORD StyleOf(HWND hwnd) {
    return DWORD(::GetWindowLong(hwnd, GWL_STYLE));
}

// ---- image lists ----

struct ImageEntry {
    HICON icon = nullptr; // an icon, or
    UINT bitmap = 0;      // a cell of a strip bitmap (resource id)
    // The cell's position in the strip, counted from 0 along the width, as AddBitmap numbers the
    // cells.
    int cell = 0;
    bool hasKey = false; // pixels of the key colour are transparent
    // Used only when hasKey is set. ImageList_Draw passes it on only when the caller also asks for
    // ILD_TRANSPARENT.
    COLORREF key = 0;
};

// One list holds the cell size given at creation and its images in index order. An index is a
// position in icons, so removing an image moves every later one down by one.
struct ImageListData {
    int cx = 16, cy = 16;
    std::vector<ImageEntry> icons;
};

// Holds every list behind an HIMAGELIST handle and the CImageList wrappers that FromHandle hands
// out. One mutex guards both maps and next.
struct ImageListState {
    std::mutex mutex;
    std::map<HIMAGELIST, std::unique_ptr<ImageListData>> lists;
    // Wrappers stay here per handle and are erased nowhere, so a pointer returned by FromHandle
    // stays valid for the life of the process.
    std::map<HIMAGELIST, std::unique_ptr<CImageList>> wrappers;
    // Each ImageList_Create takes this value as the new handle and adds 0x10 to it, so a destroyed
    // list's handle is not handed out again.
    std::uintptr_t next = 0x2000;
};
ImageListState& Images() {
    static ImageListState* s = new ImageListState; // used until the process ends
    return *s;
}

// ---- up-down ----

struct UpDownData : ControlData {
    // lower starts above upper, so the range is inverted. UpDownStep flips the sign of the step
    // when upper is below lower, which makes the upper arrow count down by default.
    int lower = 100;
    int upper = 0;
    int pos = 0;
    // The buddy's text mirrors pos under UDS_SETBUDDYINT. The handle may be stale, so each user
    // checks IsWindow first.
    HWND buddy = nullptr;
    // Either 10 or 16; UDM_SETBASE refuses any other value.
    int base = 10;
};

// Formats value for the buddy. In base 16 it writes 0x and at least four upper-case hex digits, so
// 255 gives 0x00FF. In base 10, when thousands is set, it puts a comma before each group of three
// digits counted from the right, so -1234567 gives -1,234,567.
std::string FormatPos(const UpDownData& d, int value, bool thousands) {
    char buffer[32];
    if (d.base == 16) {
        std::snprintf(buffer, sizeof buffer, "0x%04X", unsigned(value));
        return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%d", value);
    std::string s = buffer;
    if (!thousands)
        return s;
    // The sign is set aside first so that it is not counted as a digit in the grouping.
    std::string digits = s[0] == '-' ? s.substr(1) : s;
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before digit i when the number of digits from i to the end is a multiple of
        // three. For 7 digits, that is before i = 1 and i = 4. The test i > 0 keeps a comma from
        // leading.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return (s[0] == '-' ? "-" : "") + out;
}

// The position, read from an integer buddy when there is one; false when its text is no number.
bool ReadPos(HWND hwnd, UpDownData& d) {
    // Without UDS_SETBUDDYINT or a live buddy, the stored pos stands and the read counts as a
    // success.
    if (!(StyleOf(hwnd) & UDS_SETBUDDYINT) || !IsWindow(d.buddy))
        return true;
    char buffer[64] = {};
    ::GetWindowText(d.buddy, buffer, sizeof buffer);
    // Commas are dropped so that text FormatPos wrote with grouping reads back: 1,234 becomes
    // 1234.
    std::string digits;
    for (const char* p = buffer; *p; ++p)
        if (*p != ',')
            digits += *p;
    char* end = nullptr;
    // In base 16, strtol accepts the 0x prefix that FormatPos writes.
    long v = std::strtol(digits.c_str(), &end, d.base == 16 ? 16 : 10);
    // Empty text, or any character left after the number, fails the read and leaves pos unchanged.
    if (digits.empty() || *end != 0)
        return false;
    // The range may be stored in either order, so it is ordered before clamping; a number outside
    // it is pulled to the nearer end.
    int lo = std::min(d.lower, d.upper), hi = std::max(d.lower, d.upper);
    d.pos = int(std::clamp<long>(v, lo, hi));
    return true;
}

// Writes pos into an integer buddy, with grouping unless UDS_NOTHOUSANDS is set, and then marks
// the control for repaint.
void WritePos(HWND hwnd, UpDownData& d) {
    if ((StyleOf(hwnd) & UDS_SETBUDDYINT) && IsWindow(d.buddy))
        ::SetWindowText(d.buddy, FormatPos(d, d.pos, !(StyleOf(hwnd) & UDS_NOTHOUSANDS)).c_str());
    TouchWindow(hwnd);
}

// One step of the control as a press of its arrows (delta > 0 is the upper arrow): the parent may
// change or refuse it (UDN_DELTAPOS), then the position moves, the buddy follows and the parent
// hears the scroll. A page step stops at the end of the range instead of wrapping.
void UpDownStep(HWND updown, int delta, bool page) {
    auto* d = Data<UpDownData>(updown);
    if (!d)
        return;
    // The buddy's text is read first, so a value the user typed becomes the base of the step. A
    // failed read keeps the old pos.
    ReadPos(updown, *d);
    // With upper below lower the arrows move the other way: with the default 100 and 0, the upper
    // arrow gives a step of -1.
    int step = d->upper >= d->lower ? delta : -delta;
    NMUPDOWN nm;
    nm.iPos = d->pos;
    nm.iDelta = step;
    // The parent sees the proposed pos and step. The step applied afterwards is nm.iDelta, so a
    // change the parent makes to it is honoured, and a nonzero return cancels the step.
    if (NotifyParent(updown, nm.hdr, UDN_DELTAPOS) != 0)
        return; // the parent refused the change
    // The parent's handler may have destroyed the control, so the data is looked up again rather
    // than reused.
    if ((d = Data<UpDownData>(updown)) == nullptr)
        return;
    int lo = std::min(d->lower, d->upper), hi = std::max(d->lower, d->upper);
    int next = d->pos + nm.iDelta;
    // Out of range: with UDS_WRAP an arrow step jumps to the opposite end, so on 0..9 the position
    // 9 plus 1 gives 0. A page step, or a control without the wrap style, stops at the nearer end.
    if (next < lo || next > hi) {
        if ((StyleOf(updown) & UDS_WRAP) && !page)
            next = next < lo ? hi : lo;
        else
            next = std::clamp(next, lo, hi);
    }
    d->pos = next;
    WritePos(updown, *d);
    // A horizontal control reports through WM_HSCROLL and any other through WM_VSCROLL. The
    // position rides in the 16-bit high word, so only its low 16 bits reach the parent.
    UINT message = (StyleOf(updown) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
    HWND parent = ::GetParent(updown);
    ::SendMessage(parent, message, MAKEWPARAM(SB_THUMBPOSITION, WORD(next)), LPARAM(updown));
    ::SendMessage(parent, message, MAKEWPARAM(SB_ENDSCROLL, WORD(next)), LPARAM(updown));
}

// The step a key gives a control with UDS_ARROWKEYS: one for Up and Down, ten for Page Up and Page
// Down (the page of a desktop spin field); zero for any other key.
constexpr int kUpDownPage = 10;
int UpDownKeyStep(WPARAM key) {
    switch (key) {
    case VK_UP:
        return 1;
    case VK_DOWN:
        return -1;
    case VK_PRIOR:
        return kUpDownPage;
    case VK_NEXT:
        return -kUpDownPage;
    default:
        return 0;
    }
}

// The keys of an enabled control with UDS_ARROWKEYS; false when the key is not the control's.
bool UpDownKey(HWND updown, WPARAM key) {
    int step = UpDownKeyStep(key);
    if (step == 0 || !(StyleOf(updown) & UDS_ARROWKEYS) || !::IsWindowEnabled(updown))
        return false;
    // Any step other than plus or minus one is a page step, which UpDownStep stops at the range
    // end instead of wrapping.
    UpDownStep(updown, step, step != 1 && step != -1);
    return true;
}

// The buddy is subclassed, as the control does it, so that the arrow keys pressed in it reach the
// control. The hook stays with the buddy until the buddy goes; an up-down that lets go of it only
// clears its handle there.
struct BuddyHook {
    // The control that the buddy's keys go to. It is set to null when that control lets go, while
    // the hook stays in place.
    HWND updown = nullptr;
    // The buddy's procedure from before the hook; every message is passed on to it.
    WNDPROC next = nullptr;
};

// Maps each hooked buddy to its hook. An entry is erased only when its buddy receives
// WM_NCDESTROY.
std::map<HWND, BuddyHook>& BuddyHooks() {
    static auto* hooks = new std::map<HWND, BuddyHook>; // used until the process ends
    return *hooks;
}

// Installed as the buddy's procedure. Up, Down, Page Up and Page Down are consumed when the linked
// up-down is live, has UDS_ARROWKEYS and is enabled; every other message goes to the saved
// procedure.
LRESULT BuddyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto it = BuddyHooks().find(hwnd);
    if (it == BuddyHooks().end())
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    // The hook is copied before the erase, so hook.next can still be called with WM_NCDESTROY
    // itself.
    BuddyHook hook = it->second;
    if (message == WM_NCDESTROY)
        BuddyHooks().erase(it);
    else if (message == WM_KEYDOWN && ::IsWindow(hook.updown) && UpDownKey(hook.updown, wParam))
        return 0;
    return ::CallWindowProc(hook.next, hwnd, message, wParam, lParam);
}

// First lets go of any buddy that still points at this control, so one up-down drives at most one
// buddy. Then it links the new buddy, installing the hook on first use. A buddy with no row, or
// the control itself, is only let go.
void HookBuddy(HWND updown, HWND buddy) {
    for (auto& [window, hook] : BuddyHooks())
        if (hook.updown == updown)
            hook.updown = nullptr;
    WindowRow* row = Row(buddy);
    if (!row || buddy == updown)
        return;
    auto it = BuddyHooks().find(buddy);
    // A buddy hooked before keeps its saved procedure and only changes control, so the hook never
    // wraps itself.
    if (it != BuddyHooks().end()) {
        it->second.updown = updown;
        return;
    }
    BuddyHooks()[buddy] = BuddyHook{updown, row->proc};
    row->proc = &BuddyProc;
}

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* d = Data<UpDownData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    // Clamps v to the range, taking its two ends in either order.
    auto clampPos = [&](int v) { return std::clamp(v, std::min(d->lower, d->upper), std::max(d->lower, d->upper)); };
    switch (message) {
    case WM_CREATE:
        // UDS_AUTOBUDDY takes the window just before this one in the z-order as the buddy, and
        // hooks it for the arrow keys.
        if (StyleOf(hwnd) & UDS_AUTOBUDDY) {
            d->buddy = ::GetWindow(hwnd, GW_HWNDPREV);
            HookBuddy(hwnd, d->buddy);
        }
        return 0;
    case WM_DESTROY:
        // Lets go of the buddy so its hook stops sending keys to a control that is going away.
        HookBuddy(hwnd, nullptr);
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    case WM_KEYDOWN:
        if (UpDownKey(hwnd, wParam))
            return 0;
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    // The 16-bit form carries upper in the low word and lower in the high word, each
    // sign-extended. MAKELPARAM(100, WORD(-5)) gives upper 100 and lower -5. The current pos is
    // then pulled into the new range.
    case UDM_SETRANGE:
        d->upper = short(LOWORD(lParam));
        d->lower = short(HIWORD(lParam));
        d->pos = clampPos(d->pos);
        return 0;
    case UDM_SETRANGE32:
        d->lower = int(wParam);
        d->upper = int(lParam);
        d->pos = clampPos(d->pos);
        return 0;
    case UDM_GETRANGE:
        // Packed the way UDM_SETRANGE takes it, with each end cut to 16 bits.
        return LRESULT(MAKELONG(WORD(d->upper), WORD(d->lower)));
    case UDM_GETRANGE32:
        if (wParam)
            *reinterpret_cast<int*>(wParam) = d->lower;
        if (lParam)
            *reinterpret_cast<int*>(lParam) = d->upper;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        int old = d->pos;
        // UDM_SETPOS carries a signed 16-bit value in the low word, and UDM_SETPOS32 carries the
        // whole lParam. The value is clamped, shown in the buddy, and the previous pos is
        // returned.
        d->pos = clampPos(message == UDM_SETPOS ? int(short(LOWORD(lParam))) : int(lParam));
        WritePos(hwnd, *d);
        return old;
    }
    case UDM_GETPOS: {
        bool ok = ReadPos(hwnd, *d);
        // The low word holds pos, and the high word is 1 when the buddy's text was not a number;
        // pos is then the last good value.
        return LRESULT(MAKELONG(WORD(d->pos), WORD(ok ? 0 : 1)));
    }
    case UDM_GETPOS32: {
        bool ok = ReadPos(hwnd, *d);
        if (lParam)
            *reinterpret_cast<BOOL*>(lParam) = ok ? FALSE : TRUE;
        return d->pos;
    }
    case UDM_SETBUDDY: {
        HWND old = d->buddy;
        d->buddy = reinterpret_cast<HWND>(wParam);
        // The previous buddy keeps its hook, but its keys no longer reach this control. The
        // previous handle is returned.
        HookBuddy(hwnd, d->buddy);
        return reinterpret_cast<LRESULT>(old);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(IsWindow(d->buddy) ? d->buddy : nullptr);
    case UDM_SETBASE: {
        // A base other than 10 or 16 is refused with 0, and the base stays as it was.
        if (wParam != 10 && wParam != 16)
            return 0;
        int old = d->base;
        d->base = int(wParam);
        return old;
    }
    case UDM_GETBASE:
        return d->base;
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// ---- trackbar ----

// Where value stands on a channel between the client coordinates low and high, half a thumb clear of
// each end.
int ChannelPosition(int low, int high, int minimum, int maximum, int value) {
    // Half a thumb is kept clear at each end. last is held at no less than first, so a very narrow
    // channel does not run backward.
    int first = low + kTrackbarThumbHalf;
    int last = std::max(first, high - kTrackbarThumbHalf - 1);
    // An empty or inverted range places every value at the start.
    if (maximum <= minimum)
        return first;
    // MulDiv scales with a wide intermediate and rounds. Taking the half thumb as 5, the range 0
    // to 110 gives first 5 and last 104. Value 25 of a 0..100 range then lands at 5 + 25 = 30,
    // since 25 * 99 / 100 rounds to 25.
    return first + ::MulDiv(value - minimum, last - first, maximum - minimum);
}

} // namespace

// Maps value along the client width. The range is read through TBM_GETRANGEMIN and
// TBM_GETRANGEMAX, so a caller with only the handle can use it.
int TrackbarValueX(HWND trackbar, int value) {
    RECT client;
    ::GetClientRect(trackbar, &client);
    int minimum = int(::SendMessage(trackbar, TBM_GETRANGEMIN, 0, 0));
    int maximum = int(::SendMessage(trackbar, TBM_GETRANGEMAX, 0, 0));
    return ChannelPosition(client.left, client.right, minimum, maximum, value);
}

namespace {

struct TrackbarData : ControlData {
    int minimum = 0;
    int maximum = 100;
    int pos = 0;
    // TBM_SETRANGE resets pageSize to a fifth of the range, at least 1.
    int pageSize = 20;
    int lineSize = 1;
    // Kept at 1 or more by TBM_SETTICFREQ; the tick count divides by it.
    int ticFrequency = 1;
    // Ticks set by TBM_SETTIC, in the order added and possibly repeated. They are sorted only when
    // read.
    std::vector<int> tics;
    // A drag of the thumb with the mouse: where on the thumb it was taken (so that the thumb does
    // not jump under the mouse), and whether the press was on the thumb or in the channel.
    bool dragging = false;
    // True from a press until TrackbarEndTrack. It keeps the end of a move from being reported
    // twice.
    bool tracking = false;
    // The press's distance from the thumb's centre, subtracted from later mouse positions.
    int grabOffset = 0;
};

bool IsVertical(HWND trackbar) {
    return StyleOf(trackbar) & TBS_VERT;
}

// The client coordinate along the channel (x, or y of a vertical trackbar) where value stands,
// and the value nearest to such a coordinate.
int TrackbarValueAt(HWND hwnd, const TrackbarData& d, int value) {
    RECT client;
    ::GetClientRect(hwnd, &client);
    return IsVertical(hwnd) ? ChannelPosition(client.top, client.bottom, d.minimum, d.maximum, value)
                            : ChannelPosition(client.left, client.right, d.minimum, d.maximum, value);
}

// The inverse of TrackbarValueAt: the coordinate's share of the span between the minimum's and the
// maximum's spots, scaled to the range and clamped. Using the example above, coordinate 30 gives
// MulDiv(25, 100, 99) = 25.
int TrackbarValueOf(HWND hwnd, const TrackbarData& d, int coordinate) {
    int start = TrackbarValueAt(hwnd, d, d.minimum), end = TrackbarValueAt(hwnd, d, d.maximum);
    // A channel too short to tell values apart yields the minimum.
    if (end <= start)
        return d.minimum;
    int value = d.minimum + ::MulDiv(coordinate - start, d.maximum - d.minimum, end - start);
    return std::clamp(value, d.minimum, std::max(d.minimum, d.maximum));
}

// The user moved the thumb: the new position, then the notification to the parent (the position
// in the high word for the thumb codes, as the parent may read it from there).
void TrackbarNotify(HWND hwnd, UINT code, int pos = 0) {
    UINT message = IsVertical(hwnd) ? WM_VSCROLL : WM_HSCROLL;
    // Other codes carry 0 in the high word. TB_THUMBTRACK at pos 42 sends
    // MAKEWPARAM(TB_THUMBTRACK, 42).
    WORD high = (code == TB_THUMBTRACK || code == TB_THUMBPOSITION) ? WORD(pos) : 0;
    ::SendMessage(::GetParent(hwnd), message, MAKEWPARAM(code, high), LPARAM(hwnd));
}

// Clamps pos into the range and repaints. Nothing is sent, so each caller sends its own
// notification.
void TrackbarMoveTo(HWND hwnd, TrackbarData& d, int pos) {
    d.pos = std::clamp(pos, d.minimum, std::max(d.minimum, d.maximum));
    TouchWindow(hwnd);
}

// The notification a key moves the thumb with: arrow keys by the line size (Left and Up toward the
// minimum), Page Up and Page Down by the page size, Home and End to the ends; none for any other key.
std::optional<UINT> TrackbarKeyCode(int vk) {
    switch (vk) {
    case VK_LEFT:
    case VK_UP:
        return TB_LINEUP;
    case VK_RIGHT:
    case VK_DOWN:
        return TB_LINEDOWN;
    case VK_PRIOR:
        return TB_PAGEUP;
    case VK_NEXT:
        return TB_PAGEDOWN;
    case VK_HOME:
        return TB_TOP;
    case VK_END:
        return TB_BOTTOM;
    default:
        return std::nullopt;
    }
}

// Moves the thumb for a key going down; the key's release ends the move (TB_ENDTRACK).
bool TrackbarKey(HWND hwnd, TrackbarData& d, int vk) {
    const std::optional<UINT> code = TrackbarKeyCode(vk);
    if (!code)
        return false;
    // Steps start from the stored pos and are clamped by TrackbarMoveTo. At pos 95 with page 20 on
    // 0..100, Page Down lands on 100.
    int pos = d.pos;
    switch (*code) {
    case TB_LINEUP:
        pos -= d.lineSize;
        break;
    case TB_LINEDOWN:
        pos += d.lineSize;
        break;
    case TB_PAGEUP:
        pos -= d.pageSize;
        break;
    case TB_PAGEDOWN:
        pos += d.pageSize;
        break;
    case TB_TOP:
        pos = d.minimum;
        break;
    case TB_BOTTOM:
        pos = d.maximum;
        break;
    }
    TrackbarMoveTo(hwnd, d, pos);
    // A key's code is sent with 0 in the high word, so the parent reads the new position from the
    // control.
    TrackbarNotify(hwnd, *code);
    return true;
}

// A press on the thumb takes it (it then follows the mouse); a press in the channel moves the
// thumb a page toward the press. Either way the mouse is held until the release.
void TrackbarPress(HWND hwnd, TrackbarData& d, POINT at) {
    // Taking the focus can run other windows' code, so the next check makes sure the window still
    // exists.
    if (::GetFocus() != hwnd)
        ::SetFocus(hwnd);
    if (!::IsWindow(hwnd))
        return;
    int along = IsVertical(hwnd) ? at.y : at.x;
    int thumb = TrackbarValueAt(hwnd, d, d.pos);
    d.tracking = true;
    // A press within half a thumb of the thumb's centre takes the thumb. In both cases capture is
    // then set, so moves and the release reach this window even outside it.
    d.dragging = std::abs(along - thumb) <= hv::ui::kTrackbarThumbHalf;
    d.grabOffset = d.dragging ? along - thumb : 0;
    ::SetCapture(hwnd);
    if (d.dragging)
        return;
    // A press before the thumb pages toward the minimum with TB_PAGEUP; a press after it pages
    // with TB_PAGEDOWN.
    bool up = along < thumb;
    TrackbarMoveTo(hwnd, d, up ? d.pos - d.pageSize : d.pos + d.pageSize);
    TrackbarNotify(hwnd, up ? TB_PAGEUP : TB_PAGEDOWN);
}

// Only a drag that started on the thumb follows the mouse. A move that maps to the same value
// sends nothing.
void TrackbarDrag(HWND hwnd, TrackbarData& d, POINT at) {
    if (!d.dragging)
        return;
    // The grab offset is removed, so the point of the thumb under the mouse stays under it.
    int along = (IsVertical(hwnd) ? at.y : at.x) - d.grabOffset;
    int pos = TrackbarValueOf(hwnd, d, along);
    if (pos == d.pos)
        return;
    TrackbarMoveTo(hwnd, d, pos);
    TrackbarNotify(hwnd, TB_THUMBTRACK, pos);
}

// The release (or the loss of the mouse, as Escape does) ends the move where the thumb stands.
void TrackbarEndTrack(HWND hwnd, TrackbarData& d) {
    // Both the release and WM_CAPTURECHANGED lead here. The flags are cleared before
    // ReleaseCapture, so a capture change it causes finds tracking false and returns at once.
    if (!d.tracking)
        return;
    bool dragged = d.dragging;
    d.tracking = d.dragging = false;
    if (::GetCapture() == hwnd)
        ::ReleaseCapture();
    // Only a thumb drag ends with TB_THUMBPOSITION and the final pos. A channel press ends with
    // TB_ENDTRACK alone.
    if (dragged)
        TrackbarNotify(hwnd, TB_THUMBPOSITION, d.pos);
    // The parent's TB_THUMBPOSITION handler may have destroyed the control.
    if (::IsWindow(hwnd))
        TrackbarNotify(hwnd, TB_ENDTRACK);
}

LRESULT TrackbarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* d = Data<TrackbarData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    auto clampPos = [&] { d->pos = std::clamp(d->pos, d->minimum, std::max(d->minimum, d->maximum)); };
    switch (message) {
    case WM_GETDLGCODE:
        // Asks the dialog manager to leave the arrow keys to the control.
        return DLGC_WANTARROWS;
    case WM_KEYDOWN:
        if (TrackbarKey(hwnd, *d, int(wParam)))
            return 0;
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    case WM_KEYUP:
        // Releasing any key that TrackbarKey handles closes its move with TB_ENDTRACK.
        if (TrackbarKeyCode(int(wParam))) {
            TrackbarNotify(hwnd, TB_ENDTRACK);
            return 0;
        }
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Coordinates are read as signed 16-bit values, so points left of or above the window
        // arrive negative while the mouse is captured.
        TrackbarPress(hwnd, *d, POINT{short(LOWORD(lParam)), short(HIWORD(lParam))});
        return 0;
    case WM_MOUSEMOVE:
        TrackbarDrag(hwnd, *d, POINT{short(LOWORD(lParam)), short(HIWORD(lParam))});
        return 0;
    case WM_LBUTTONUP:
        TrackbarEndTrack(hwnd, *d);
        return 0;
    case WM_CAPTURECHANGED:
        // Losing the capture to another window ends the move. A capture change that names this
        // window is ignored.
        if (HWND(lParam) != hwnd)
            TrackbarEndTrack(hwnd, *d);
        return 0;
    case TBM_GETPOS:
        return d->pos;
    case TBM_SETPOS:
        // The position comes from lParam, is clamped into the range, and the control repaints.
        d->pos = int(lParam);
        clampPos();
        TouchWindow(hwnd);
        return 0;
    case TBM_SETRANGE:
        d->minimum = short(LOWORD(lParam));
        d->maximum = short(HIWORD(lParam));
        // The page becomes a fifth of the new range, at least 1: 0..100 gives 20 and 0..3 gives 1.
        d->pageSize = std::max(1, (d->maximum - d->minimum) / 5);
        clampPos();
        TouchWindow(hwnd);
        return 0;
    case TBM_SETRANGEMIN:
        // Sets one end only; pageSize and the other end stay as they are. CSliderCtrl::SetRange
        // sends both ends.
        d->minimum = int(lParam);
        clampPos();
        return 0;
    case TBM_SETRANGEMAX:
        d->maximum = int(lParam);
        clampPos();
        return 0;
    case TBM_GETRANGEMIN:
        return d->minimum;
    case TBM_GETRANGEMAX:
        return d->maximum;
    case TBM_SETPAGESIZE: {
        int old = d->pageSize;
        d->pageSize = int(lParam);
        return old;
    }
    case TBM_GETPAGESIZE:
        return d->pageSize;
    case TBM_SETLINESIZE: {
        int old = d->lineSize;
        d->lineSize = int(lParam);
        return old;
    }
    case TBM_GETLINESIZE:
        return d->lineSize;
    case TBM_SETTIC:
        // A tick outside the range is refused with FALSE. One inside is added even if it is
        // already present.
        if (int(lParam) < d->minimum || int(lParam) > d->maximum)
            return FALSE;
        d->tics.push_back(int(lParam));
        return TRUE;
    case TBM_CLEARTICS:
        d->tics.clear();
        return 0;
    case TBM_GETNUMTICS:
        // The count includes both ends. With TBS_AUTOTICKS, 0..100 and frequency 10 give 100 / 10
        // + 1 = 11; without it, the set ticks plus 2.
        if (StyleOf(hwnd) & TBS_NOTICKS)
            return 0;
        if (StyleOf(hwnd) & TBS_AUTOTICKS)
            return (d->maximum - d->minimum) / std::max(1, d->ticFrequency) + 1;
        return LRESULT(d->tics.size() + 2);
    case TBM_SETTICFREQ:
        d->ticFrequency = std::max(1, int(wParam));
        return 0;
    case TBM_GETTIC:
    case TBM_GETTICPOS: {
        // The ticks between the two ends: automatic ones every ticFrequency from the minimum, or
        // the ones set, in value order.
        std::vector<int> tics;
        if (StyleOf(hwnd) & TBS_AUTOTICKS) {
            // Automatic ticks lie strictly inside the range: 0..100 every 25 gives 25, 50 and 75.
            for (int v = d->minimum + d->ticFrequency; v < d->maximum; v += d->ticFrequency)
                tics.push_back(v);
        } else {
            tics = d->tics;
            std::sort(tics.begin(), tics.end());
        }
        int index = int(wParam);
        // Index 0 is the first inner tick, not the minimum. An index past the inner ticks returns
        // -1.
        if (index < 0 || index >= int(tics.size()))
            return -1;
        if (message == TBM_GETTIC)
            return tics[std::size_t(index)];
        // TBM_GETTICPOS answers with the tick's client x coordinate.
        return hv::ui::TrackbarValueX(hwnd, tics[std::size_t(index)]);
    }
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// ---- progress bar ----

struct ProgressData : ControlData {
    int lower = 0;
    int upper = 100;
    int pos = 0;
    int step = 10;
};

LRESULT ProgressProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* d = Data<ProgressData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    auto setPos = [&](int v) {
        int old = d->pos;
        // Positions outside lower..upper are pulled in. With an inverted range, pos is held at
        // lower. The previous pos is returned.
        d->pos = std::clamp(v, d->lower, std::max(d->lower, d->upper));
        TouchWindow(hwnd);
        return old;
    };
    switch (message) {
    case PBM_SETRANGE: {
        // The old range comes back with lower in the low word and upper in the high word, each cut
        // to 16 bits, for both forms of the message.
        LRESULT old = MAKELONG(WORD(d->lower), WORD(d->upper));
        d->lower = short(LOWORD(lParam));
        d->upper = short(HIWORD(lParam));
        // Pulls the current pos into the new range and repaints.
        setPos(d->pos);
        return old;
    }
    case PBM_SETRANGE32: {
        LRESULT old = MAKELONG(WORD(d->lower), WORD(d->upper));
        d->lower = int(wParam);
        d->upper = int(lParam);
        setPos(d->pos);
        return old;
    }
    case PBM_GETRANGE:
        if (lParam) {
            auto* r = reinterpret_cast<PBRANGE*>(lParam);
            r->iLow = d->lower;
            r->iHigh = d->upper;
        }
        // Nonzero wParam returns lower and zero returns upper; a PBRANGE, when one is given,
        // receives both.
        return wParam ? d->lower : d->upper;
    case PBM_SETPOS:
        return setPos(int(wParam));
    case PBM_DELTAPOS:
        // Moves by wParam from the current pos, clamped, and returns the previous pos.
        return setPos(d->pos + int(wParam));
    case PBM_GETPOS:
        return d->pos;
    case PBM_SETSTEP: {
        int old = d->step;
        d->step = int(wParam);
        return old;
    }
    case PBM_STEPIT: {
        // A step past upper starts over from lower and carries the overshoot: range 0..100, pos 95
        // and step 10 give 5.
        int next = d->pos + d->step;
        if (next > d->upper)
            next = d->lower + (next - d->upper); // starts over from the beginning
        return setPos(next);
    }
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// ---- tab control ----

struct TabItem {
    std::string text;
    int image = -1;
    LPARAM param = 0;
};

struct TabData : ControlData {
    std::vector<TabItem> items;
    // current is the selected tab, or -1 for none. focus stays -1 until set, and TCM_GETCURFOCUS
    // falls back to current meanwhile.
    int current = -1;
    int focus = -1;
};

LRESULT TabProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* d = Data<TabData>(hwnd);
    if (!d)
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    // n and index are read for every message, but lParam is used as a TCITEM only by the item
    // messages.
    int n = int(d->items.size());
    int index = int(wParam);
    auto* item = reinterpret_cast<TCITEM*>(lParam);
    switch (message) {
    case TCM_INSERTITEM: {
        if (!item || index < 0)
            return -1;
        // An index past the end appends: inserting at 7 into 3 tabs places the new tab at 3, and 3
        // is returned.
        index = std::min(index, n);
        TabItem t;
        if ((item->mask & TCIF_TEXT) && item->pszText)
            t.text = item->pszText;
        if (item->mask & TCIF_IMAGE)
            t.image = item->iImage;
        if (item->mask & TCIF_PARAM)
            t.param = item->lParam;
        d->items.insert(d->items.begin() + index, t);
        // A tab inserted at or before the selection pushes it right, so the same tab stays
        // selected. The first tab put into an empty control becomes the selection.
        if (d->current >= index)
            ++d->current;
        if (d->current < 0)
            d->current = 0;
        TouchWindow(hwnd);
        return index;
    }
    case TCM_DELETEITEM:
        if (index < 0 || index >= n)
            return FALSE;
        d->items.erase(d->items.begin() + index);
        // Deleting the selected tab leaves none selected. Deleting one before it moves the
        // selection left by one.
        if (d->current == index)
            d->current = -1;
        else if (d->current > index)
            --d->current;
        TouchWindow(hwnd);
        return TRUE;
    case TCM_DELETEALLITEMS:
        d->items.clear();
        d->current = -1;
        TouchWindow(hwnd);
        return TRUE;
    case TCM_GETITEMCOUNT:
        return n;
    case TCM_GETITEM: {
        if (index < 0 || index >= n || !item)
            return FALSE;
        const TabItem& t = d->items[std::size_t(index)];
        if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
            // Copies at most cchTextMax - 1 characters and always ends with a zero, so Settings
            // into a buffer of 5 gives Sett.
            std::size_t len = std::min<std::size_t>(t.text.size(), std::size_t(item->cchTextMax - 1));
            std::memcpy(item->pszText, t.text.data(), len);
            item->pszText[len] = 0;
        }
        if (item->mask & TCIF_IMAGE)
            item->iImage = t.image;
        if (item->mask & TCIF_PARAM)
            item->lParam = t.param;
        return TRUE;
    }
    case TCM_SETITEM: {
        if (index < 0 || index >= n || !item)
            return FALSE;
        TabItem& t = d->items[std::size_t(index)];
        if ((item->mask & TCIF_TEXT) && item->pszText)
            t.text = item->pszText;
        if (item->mask & TCIF_IMAGE)
            t.image = item->iImage;
        if (item->mask & TCIF_PARAM)
            t.param = item->lParam;
        TouchWindow(hwnd);
        return TRUE;
    }
    case TCM_GETCURSEL:
        return d->current;
    case TCM_SETCURSEL: {
        // An out-of-range index is refused with -1 and the selection stays. No notification is
        // sent, unlike user::SelectTab.
        if (index < 0 || index >= n)
            return -1;
        int old = d->current;
        d->current = index;
        TouchWindow(hwnd);
        return old;
    }
    case TCM_GETCURFOCUS:
        return d->focus >= 0 ? d->focus : d->current;
    case TCM_SETCURFOCUS:
        if (index >= 0 && index < n)
            d->focus = index;
        return 0;
    default:
        return ::DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// ---- extended combo box ----

LRESULT ComboExProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Layers the extended combo box messages over ComboBoxProc on the same window. The text, order
    // and item data live in the combo box, and the image, selected image and indent are the
    // per-item values that ComboItemImages exposes.
    auto* item = reinterpret_cast<COMBOBOXEXITEM*>(lParam);
    switch (message) {
    case CBEM_INSERTITEM: {
        if (!item)
            return -1;
        // An item without text is inserted as an empty string, so it still takes its place in the
        // list.
        const char* text = (item->mask & CBEIF_TEXT) && item->pszText ? item->pszText : "";
        LRESULT index = ComboBoxProc(hwnd, CB_INSERTSTRING, WPARAM(item->iItem), LPARAM(text));
        if (index < 0)
            return -1;
        COMBOBOXEXITEM copy = *item;
        // The other fields are applied through CBEM_SETITEM at the index the combo box actually
        // used, which may differ from the one asked for.
        copy.iItem = index;
        ComboExProc(hwnd, CBEM_SETITEM, 0, LPARAM(&copy));
        NMCOMBOBOXEX notify;
        notify.ceItem = copy;
        // The parent is told only after the item's images and data are in place.
        NotifyParent(hwnd, notify.hdr, CBEN_INSERTITEM);
        return index;
    }
    case CBEM_SETITEM: {
        if (!item)
            return FALSE;
        int *image, *selected, *indent;
        if (!ComboItemImages(hwnd, int(item->iItem), image, selected, indent))
            return FALSE;
        if (item->mask & CBEIF_IMAGE)
            *image = item->iImage;
        if (item->mask & CBEIF_SELECTEDIMAGE)
            *selected = item->iSelectedImage;
        if (item->mask & CBEIF_INDENT)
            *indent = item->iIndent;
        if (item->mask & CBEIF_LPARAM)
            ComboBoxProc(hwnd, CB_SETITEMDATA, WPARAM(item->iItem), item->lParam);
        if ((item->mask & CBEIF_TEXT) && item->pszText) {
            // Replace the text in place, keeping the item's other values.
            LRESULT data = ComboBoxProc(hwnd, CB_GETITEMDATA, WPARAM(item->iItem), 0);
            int cur = int(ComboBoxProc(hwnd, CB_GETCURSEL, 0, 0));
            int keepImage = *image, keepSelected = *selected, keepIndent = *indent;
            ComboBoxProc(hwnd, CB_DELETESTRING, WPARAM(item->iItem), 0);
            ComboBoxProc(hwnd, CB_INSERTSTRING, WPARAM(item->iItem), LPARAM(item->pszText));
            ComboBoxProc(hwnd, CB_SETITEMDATA, WPARAM(item->iItem), data);
            // The pointers are fetched again for the reinserted item rather than reused.
            ComboItemImages(hwnd, int(item->iItem), image, selected, indent);
            *image = keepImage, *selected = keepSelected, *indent = keepIndent;
            if (cur == int(item->iItem))
                ComboBoxProc(hwnd, CB_SETCURSEL, WPARAM(cur), 0);
        }
        TouchWindow(hwnd);
        return TRUE;
    }
    case CBEM_GETITEM: {
        if (!item)
            return FALSE;
        int *image, *selected, *indent;
        if (!ComboItemImages(hwnd, int(item->iItem), image, selected, indent))
            return FALSE;
        if ((item->mask & CBEIF_TEXT) && item->pszText && item->cchTextMax > 0) {
            LRESULT len = ComboBoxProc(hwnd, CB_GETLBTEXTLEN, WPARAM(item->iItem), 0);
            // The buffer is one longer than the text, which leaves room for the terminating zero
            // that CB_GETLBTEXT writes.
            std::string text(std::size_t(std::max<LRESULT>(len, 0)) + 1, '\0');
            ComboBoxProc(hwnd, CB_GETLBTEXT, WPARAM(item->iItem), LPARAM(text.data()));
            // At most cchTextMax - 1 characters are copied, and a zero is always written after
            // them.
            std::size_t n = std::min<std::size_t>(std::size_t(len), std::size_t(item->cchTextMax - 1));
            std::memcpy(item->pszText, text.data(), n);
            item->pszText[n] = 0;
        }
        if (item->mask & CBEIF_IMAGE)
            item->iImage = *image;
        if (item->mask & CBEIF_SELECTEDIMAGE)
            item->iSelectedImage = *selected;
        if (item->mask & CBEIF_INDENT)
            item->iIndent = *indent;
        if (item->mask & CBEIF_LPARAM)
            item->lParam = ComboBoxProc(hwnd, CB_GETITEMDATA, WPARAM(item->iItem), 0);
        return TRUE;
    }
    // Passes the delete to the combo box. When that succeeds, it tells the parent with
    // CBEN_DELETEITEM and the deleted index.
    case CB_DELETESTRING: {
        LRESULT r = ComboBoxProc(hwnd, message, wParam, lParam);
        if (r >= 0) {
            NMCOMBOBOXEX notify;
            notify.ceItem.iItem = INT_PTR(wParam);
            NotifyParent(hwnd, notify.hdr, CBEN_DELETEITEM);
        }
        return r;
    }
    case CBEM_SETIMAGELIST: {
        HIMAGELIST* list = ComboImageList(hwnd);
        if (!list)
            return 0;
        // Only the handle is swapped. The old one is returned to the caller and is not destroyed
        // here.
        HIMAGELIST old = *list;
        *list = reinterpret_cast<HIMAGELIST>(lParam);
        TouchWindow(hwnd);
        return reinterpret_cast<LRESULT>(old);
    }
    case CBEM_GETIMAGELIST: {
        HIMAGELIST* list = ComboImageList(hwnd);
        return list ? reinterpret_cast<LRESULT>(*list) : 0;
    }
    case CBEM_GETCOMBOCONTROL:
        return reinterpret_cast<LRESULT>(hwnd); // the model keeps one window for both
    case CBEM_GETEDITCONTROL:
        return 0;
    default:
        // Every other message, plain combo box ones included, goes to the combo box procedure.
        return ComboBoxProc(hwnd, message, wParam, lParam);
    }
}

// The factory stored in each class entry: a new window gets a default-valued data object of type
// T.
template <class T> std::unique_ptr<ControlData> Make() {
    return std::make_unique<T>();
}

} // namespace

// Registers each control class with its procedure, its per-window data factory and its wrapper
// maker, then registers the list view, tree view and toolbar classes.
void RegisterCommonControlClasses() {
    RegisterClassInfo({UPDOWN_CLASS, &UpDownProc, &Make<UpDownData>, &MakeWrapper<CSpinButtonCtrl>});
    RegisterClassInfo({TRACKBAR_CLASS, &TrackbarProc, &Make<TrackbarData>, &MakeWrapper<CSliderCtrl>});
    RegisterClassInfo({PROGRESS_CLASS, &ProgressProc, &Make<ProgressData>, &MakeWrapper<CProgressCtrl>});
    RegisterClassInfo({WC_TABCONTROL, &TabProc, &Make<TabData>, &MakeWrapper<CTabCtrl>});
    RegisterClassInfo({WC_COMBOBOXEX, &ComboExProc, &MakeComboData, &MakeWrapper<CComboBoxEx>});
    RegisterListViewClass();
    RegisterTreeViewClass();
    RegisterToolbarClass();
}

namespace user {

// Moves the trackbar as a finished mouse drag to pos would. It takes the focus, stores the clamped
// position, then sends TB_THUMBTRACK, TB_THUMBPOSITION and TB_ENDTRACK to the parent. It returns
// false when the window is no trackbar or CanReach refuses it.
bool DragTrackbar(HWND trackbar, int pos) {
    auto* d = Data<TrackbarData>(trackbar);
    if (!d || !CanReach(trackbar))
        return false;
    if (::GetFocus() != trackbar)
        ::SetFocus(trackbar);
    // SetFocus can run code that destroys the control, so the data is looked up again.
    if ((d = Data<TrackbarData>(trackbar)) == nullptr)
        return false;
    TrackbarMoveTo(trackbar, *d, pos);
    // The notifications carry the clamped value, so pos 150 on 0..100 reports 100.
    pos = d->pos;
    TrackbarNotify(trackbar, TB_THUMBTRACK, pos);
    TrackbarNotify(trackbar, TB_THUMBPOSITION, pos);
    TrackbarNotify(trackbar, TB_ENDTRACK);
    return true;
}

// Acts as one press of an arrow, with delta > 0 for the upper arrow. The press goes through
// UDN_DELTAPOS and can wrap under UDS_WRAP. A zero delta is refused.
bool ClickSpin(HWND updown, int delta) {
    if (!Data<UpDownData>(updown) || !CanReach(updown) || delta == 0)
        return false;
    UpDownStep(updown, delta, false);
    return true;
}

// Selects a tab as a click would. The parent may refuse through TCN_SELCHANGING; otherwise the
// selection and focus move and TCN_SELCHANGE follows. The result is true for any valid request,
// even one the parent refused.
bool SelectTab(HWND tab, int index) {
    auto* d = Data<TabData>(tab);
    if (!d || !CanReach(tab) || index < 0 || index >= int(d->items.size()))
        return false;
    // Picking the tab that is already selected sends nothing.
    if (index == d->current)
        return true;
    NMHDR hdr;
    if (NotifyParent(tab, hdr, TCN_SELCHANGING) != 0)
        return true; // the parent keeps the current tab
    // The parent's handler may have removed tabs or the control itself, so both are checked again.
    if ((d = Data<TabData>(tab)) == nullptr || index >= int(d->items.size()))
        return true;
    d->current = index;
    d->focus = index;
    TouchWindow(tab);
    NotifyParent(tab, hdr, TCN_SELCHANGE);
    return true;
}

} // namespace user
} // namespace hv::ui

using namespace hv::ui;

// ---- image lists ----

HIMAGELIST ImageList_Create(int cx, int cy, UINT, int, int) {
    // Creates an empty list of cx by cy cells under a new handle. The flags and the two counts are
    // not used.
    auto& s = Images();
    std::lock_guard lock(s.mutex);
    auto handle = reinterpret_cast<HIMAGELIST>(s.next);
    s.next += 0x10;
    auto data = std::make_unique<ImageListData>();
    data->cx = cx;
    data->cy = cy;
    s.lists[handle] = std::move(data);
    return handle;
}

// Returns FALSE for a handle that is unknown, including one already destroyed.
BOOL ImageList_Destroy(HIMAGELIST list) {
    auto& s = Images();
    std::lock_guard lock(s.mutex);
    return s.lists.erase(list) ? TRUE : FALSE;
}

// Appends the icon and returns its index, or -1 for an unknown list or a null icon.
int ImageList_AddIcon(HIMAGELIST list, HICON icon) {
    auto& s = Images();
    std::lock_guard lock(s.mutex);
    auto it = s.lists.find(list);
    if (it == s.lists.end() || !icon)
        return -1;
    // Only the icon handle is stored, as an entry with no bitmap and no key.
    it->second->icons.push_back(ImageEntry{icon});
    return int(it->second->icons.size()) - 1;
}

int ImageList_GetImageCount(HIMAGELIST list) {
    auto& s = Images();
    std::lock_guard lock(s.mutex);
    auto it = s.lists.find(list);
    return it == s.lists.end() ? 0 : int(it->second->icons.size());
}

HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT) {
    auto& s = Images();
    std::lock_guard lock(s.mutex);
    auto it = s.lists.find(list);
    if (it == s.lists.end() || index < 0 || index >= int(it->second->icons.size()))
        return nullptr;
    return it->second->icons[std::size_t(index)].icon;
}

BOOL ImageList_Remove(HIMAGELIST list, int index) {
    auto& s = Images();
    std::lock_guard lock(s.mutex);
    auto it = s.lists.find(list);
    if (it == s.lists.end())
        return FALSE;
    auto& icons = it->second->icons;
    // -1 empties the list. Any other valid index removes one image and moves every later one down
    // by one.
    if (index == -1) {
        icons.clear();
        return TRUE;
    }
    if (index < 0 || index >= int(icons.size()))
        return FALSE;
    icons.erase(icons.begin() + index);
    return TRUE;
}

namespace {
// The module names searched for PNG resources, in the order they were added.
struct ImageModules {
    std::mutex mutex;
    std::vector<std::string> names;
};
ImageModules& Modules() {
    static ImageModules* m = new ImageModules; // used until the process ends
    return *m;
}

// Traces the bitmap to its resource id and decodes the PNG to learn its width. It then appends one
// entry per cx-wide cell, each holding the id and its cell number. A 48-pixel strip in a 16-wide
// list adds cells 0, 1 and 2 and returns the first index.
int AddBitmap(HIMAGELIST list, HBITMAP bitmap, bool hasKey, COLORREF key) {
    UINT id = BitmapResourceId(bitmap);
    if (!id)
        return -1;
    // The decoding runs before the lock is taken. A failed decode still adds a single cell.
    hv::Image image;
    bool decoded = LoadResourceImage(id, image);
    auto& s = Images();
    std::lock_guard lock(s.mutex);
    auto it = s.lists.find(list);
    if (it == s.lists.end())
        return -1;
    // Pixels beyond the last whole cell are dropped, so 40 pixels at 16 wide give 2 cells, and a
    // strip narrower than one cell still gives 1.
    int cells = decoded && it->second->cx > 0 ? std::max(1, image.width / it->second->cx) : 1;
    int first = int(it->second->icons.size());
    for (int i = 0; i < cells; ++i)
        it->second->icons.push_back(ImageEntry{nullptr, id, i, hasKey, key});
    return first;
}
} // namespace

// Adds a module to the search list; a name already present is not added a second time.
void hv::ui::AddImageModule(std::string_view module) {
    auto& m = Modules();
    std::lock_guard lock(m.mutex);
    if (std::find(m.names.begin(), m.names.end(), module) == m.names.end())
        m.names.emplace_back(module);
}

// Tries each registered module in order and stops at the first that has a PNG under id. When none
// has one, image is reset to empty and false is returned.
bool hv::ui::LoadResourceImage(UINT id, hv::Image& image) {
    std::vector<std::string> names;
    {
        auto& m = Modules();
        std::lock_guard lock(m.mutex);
        // The names are copied, so the lock is not held while the resources load.
        names = m.names;
    }
    for (const auto& name : names)
        if (hv::LoadPngResource(name, id, image))
            return true;
    image = hv::Image();
    return false;
}

int ImageList_Add(HIMAGELIST list, HBITMAP bitmap, HBITMAP) {
    return AddBitmap(list, bitmap, false, 0);
}

int ImageList_AddMasked(HIMAGELIST list, HBITMAP bitmap, COLORREF key) {
    return AddBitmap(list, bitmap, true, key);
}

// Index -1 appends instead. A replaced bitmap cell becomes a plain icon entry, without a key.
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon) {
    if (index == -1)
        return ImageList_AddIcon(list, icon);
    auto& s = Images();
    std::lock_guard lock(s.mutex);
    auto it = s.lists.find(list);
    if (it == s.lists.end() || !icon || index < 0 || index >= int(it->second->icons.size()))
        return -1;
    it->second->icons[std::size_t(index)] = ImageEntry{icon};
    return index;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
    auto& s = Images();
    std::lock_guard lock(s.mutex);
    auto it = s.lists.find(list);
    if (it == s.lists.end())
        return FALSE;
    if (cx)
        *cx = it->second->cx;
    if (cy)
        *cy = it->second->cy;
    return TRUE;
}

// Builds a DrawOp under the lock and hands it to RecordDrawOp after the lock is released. The op
// carries the entry's resource and cell, a rectangle of one cell at x, y, and the key when both
// the entry has one and ILD_TRANSPARENT is asked for.
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
    DrawOp op;
    {
        auto& s = Images();
        std::lock_guard lock(s.mutex);
        auto it = s.lists.find(list);
        if (it == s.lists.end() || index < 0 || index >= int(it->second->icons.size()))
            return FALSE;
        const ImageEntry& e = it->second->icons[std::size_t(index)];
        op.kind = DrawOp::Image;
        op.rect = CRect(x, y, x + it->second->cx, y + it->second->cy);
        op.list = list;
        op.image = index;
        // Icons are named by their resource id as well, so both kinds of entry reach RecordDrawOp
        // as resource ids.
        op.resource = e.icon ? IconResourceId(e.icon) : e.bitmap;
        op.cell = e.cell;
        op.hasKey = e.hasKey && (style & ILD_TRANSPARENT) == ILD_TRANSPARENT;
        op.key = e.key;
    }
    RecordDrawOp(dc, op);
    return TRUE;
}

// Builds a list whose cells are cx wide and as tall as the resource image, then adds the whole
// strip, with no key when key is CLR_NONE. It returns null for cx <= 0 or a resource no module
// has.
HIMAGELIST ImageList_LoadBitmap(UINT bitmapId, int cx, int grow, COLORREF key) {
    hv::Image image;
    if (cx <= 0 || !LoadResourceImage(bitmapId, image))
        return nullptr;
    HIMAGELIST list = ImageList_Create(cx, image.height, ILC_COLOR32 | ILC_MASK, 1, grow);
    // This handle is what AddBitmap traces back to bitmapId.
    HBITMAP bitmap = ::LoadBitmap(nullptr, MAKEINTRESOURCE(WORD(bitmapId)));
    int first = key == CLR_NONE ? ImageList_Add(list, bitmap, nullptr) : ImageList_AddMasked(list, bitmap, key);
    // When no cell was added, the list made above is destroyed before returning null.
    if (first < 0) {
        ImageList_Destroy(list);
        return nullptr;
    }
    return list;
}

BOOL ImageList_GetImageInfo(HIMAGELIST list, int index, IMAGEINFO* info) {
    auto& s = Images();
    std::lock_guard lock(s.mutex);
    auto it = s.lists.find(list);
    if (!info || it == s.lists.end() || index < 0 || index >= int(it->second->icons.size()))
        return FALSE;
    const ImageEntry& e = it->second->icons[std::size_t(index)];
    *info = IMAGEINFO();
    // Icon entries have no bitmap and report null here.
    info->hbmImage = e.bitmap ? ::LoadBitmap(nullptr, MAKEINTRESOURCE(WORD(e.bitmap))) : nullptr;
    const int cx = it->second->cx;
    // The rectangle treats the list as one strip: index 2 of a 16 by 16 list gives 32,0 to 48,16.
    // The other fields stay zero.
    info->rcImage = CRect(index * cx, 0, index * cx + cx, it->second->cy);
    return TRUE;
}

// Any list this wrapper already holds is destroyed first.
BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF key) {
    DeleteImageList();
    m_hImageList = ImageList_LoadBitmap(bitmapId, cx, grow, key);
    return m_hImageList != nullptr;
}

BOOL CImageList::GetImageInfo(int index, IMAGEINFO* info) const {
    return ImageList_GetImageInfo(m_hImageList, index, info);
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
    DeleteImageList();
    m_hImageList = ImageList_Create(cx, cy, flags, initial, grow);
    return m_hImageList != nullptr;
}
// Returns FALSE when no list is held, and otherwise destroys the list and clears the handle.
BOOL CImageList::DeleteImageList() {
    if (!m_hImageList)
        return FALSE;
    ImageList_Destroy(m_hImageList);
    m_hImageList = nullptr;
    return TRUE;
}
int CImageList::Add(HICON icon) {
    return ImageList_AddIcon(m_hImageList, icon);
}
int CImageList::Add(CBitmap* bitmap, COLORREF key) {
    return bitmap ? ImageList_AddMasked(m_hImageList, *bitmap, key) : -1;
}
int CImageList::Add(CBitmap* bitmap, CBitmap* mask) {
    return bitmap ? ImageList_Add(m_hImageList, *bitmap, mask ? HBITMAP(*mask) : nullptr) : -1;
}
int CImageList::Replace(int index, HICON icon) {
    return ImageList_ReplaceIcon(m_hImageList, index, icon);
}
BOOL CImageList::Draw(CDC* dc, int index, POINT point, UINT style) {
    return dc ? ImageList_Draw(m_hImageList, index, dc->m_hDC, point.x, point.y, style) : FALSE;
}
int CImageList::GetImageCount() const {
    return ImageList_GetImageCount(m_hImageList);
}
BOOL CImageList::Remove(int index) {
    return ImageList_Remove(m_hImageList, index);
}
// Returns the single wrapper kept for this handle, creating it on the first request. The table
// owns the wrapper, so callers must not delete it. A null handle gives null.
CImageList* CImageList::FromHandle(HIMAGELIST list) {
    if (!list)
        return nullptr;
    auto& s = Images();
    std::lock_guard lock(s.mutex);
    auto& slot = s.wrappers[list];
    if (!slot) {
        slot = std::make_unique<CImageList>();
        slot->m_hImageList = list;
    }
    return slot.get();
}

// ---- wrappers ----

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    // WS_CHILD is always added to the caller's style.
    return CWnd::CreateEx(0, UPDOWN_CLASS, "", style | WS_CHILD, rect, parent, id);
}
void CSpinButtonCtrl::SetRange(short lower, short upper) {
    // upper goes in the low word and lower in the high word, as UpDownProc reads them.
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(WORD(upper), WORD(lower)));
}
void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    SendMessage(UDM_SETRANGE32, WPARAM(lower), LPARAM(upper));
}
void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    // Each 16-bit half is sign-extended back to an int.
    LRESULT r = SendMessage(UDM_GETRANGE);
    lower = short(HIWORD(r));
    upper = short(LOWORD(r));
}
void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    SendMessage(UDM_GETRANGE32, WPARAM(&lower), LPARAM(&upper));
}
int CSpinButtonCtrl::SetPos(int pos) {
    // Only the low 16 bits of pos travel with UDM_SETPOS, and the previous position comes back
    // sign-extended from 16 bits. SetPos32 carries a full int.
    return int(short(SendMessage(UDM_SETPOS, 0, MAKELPARAM(WORD(pos), 0))));
}
int CSpinButtonCtrl::GetPos() const {
    return int(SendMessage(UDM_GETPOS));
}
int CSpinButtonCtrl::SetPos32(int pos) {
    return int(SendMessage(UDM_SETPOS32, 0, LPARAM(pos)));
}
int CSpinButtonCtrl::GetPos32(BOOL* error) const {
    return int(SendMessage(UDM_GETPOS32, 0, LPARAM(error)));
}
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    // The old buddy comes back as a CWnd through FromHandle.
    return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, WPARAM(buddy ? buddy->m_hWnd : nullptr))));
}
CWnd* CSpinButtonCtrl::GetBuddy() const {
    return FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY)));
}
int CSpinButtonCtrl::SetBase(int base) {
    return int(SendMessage(UDM_SETBASE, WPARAM(base)));
}
UINT CSpinButtonCtrl::GetBase() const {
    return UINT(SendMessage(UDM_GETBASE));
}

BOOL CSliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, TRACKBAR_CLASS, "", style | WS_CHILD, rect, parent, id);
}
void CSliderCtrl::SetRange(int minimum, int maximum, BOOL redraw) {
    // The minimum is sent with redraw off, and the maximum with the caller's redraw flag.
    SendMessage(TBM_SETRANGEMIN, FALSE, LPARAM(minimum));
    SendMessage(TBM_SETRANGEMAX, WPARAM(redraw), LPARAM(maximum));
}
void CSliderCtrl::GetRange(int& minimum, int& maximum) const {
    minimum = GetRangeMin();
    maximum = GetRangeMax();
}
void CSliderCtrl::SetRangeMin(int minimum, BOOL redraw) {
    SendMessage(TBM_SETRANGEMIN, WPARAM(redraw), LPARAM(minimum));
}
void CSliderCtrl::SetRangeMax(int maximum, BOOL redraw) {
    SendMessage(TBM_SETRANGEMAX, WPARAM(redraw), LPARAM(maximum));
}
int CSliderCtrl::GetRangeMin() const {
    return int(SendMessage(TBM_GETRANGEMIN));
}
int CSliderCtrl::GetRangeMax() const {
    return int(SendMessage(TBM_GETRANGEMAX));
}
void CSliderCtrl::SetPos(int pos) {
    SendMessage(TBM_SETPOS, TRUE, LPARAM(pos));
}
int CSliderCtrl::GetPos() const {
    return int(SendMessage(TBM_GETPOS));
}
int CSliderCtrl::SetPageSize(int size) {
    return int(SendMessage(TBM_SETPAGESIZE, 0, LPARAM(size)));
}
int CSliderCtrl::GetPageSize() const {
    return int(SendMessage(TBM_GETPAGESIZE));
}
int CSliderCtrl::SetLineSize(int size) {
    return int(SendMessage(TBM_SETLINESIZE, 0, LPARAM(size)));
}
int CSliderCtrl::GetLineSize() const {
    return int(SendMessage(TBM_GETLINESIZE));
}
BOOL CSliderCtrl::SetTic(int pos) {
    return BOOL(SendMessage(TBM_SETTIC, 0, LPARAM(pos)));
}
void CSliderCtrl::ClearTics(BOOL redraw) {
    SendMessage(TBM_CLEARTICS, WPARAM(redraw));
}
UINT CSliderCtrl::GetNumTics() const {
    return UINT(SendMessage(TBM_GETNUMTICS));
}
int CSliderCtrl::GetTicPos(int index) const {
    return int(SendMessage(TBM_GETTICPOS, WPARAM(index)));
}
void CSliderCtrl::SetTicFreq(int frequency) {
    SendMessage(TBM_SETTICFREQ, WPARAM(frequency));
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, PROGRESS_CLASS, "", style | WS_CHILD, rect, parent, id);
}
void CProgressCtrl::SetRange(short lower, short upper) {
    // lower goes in the low word and upper in the high word, matching ProgressProc.
    SendMessage(PBM_SETRANGE, 0, MAKELPARAM(WORD(lower), WORD(upper)));
}
void CProgressCtrl::SetRange32(int lower, int upper) {
    SendMessage(PBM_SETRANGE32, WPARAM(lower), LPARAM(upper));
}
void CProgressCtrl::GetRange(int& lower, int& upper) const {
    PBRANGE r;
    // TRUE asks for the lower end as the return value; the PBRANGE receives both ends.
    SendMessage(PBM_GETRANGE, TRUE, LPARAM(&r));
    lower = r.iLow;
    upper = r.iHigh;
}
int CProgressCtrl::SetPos(int pos) {
    return int(SendMessage(PBM_SETPOS, WPARAM(pos)));
}
int CProgressCtrl::GetPos() const {
    return int(SendMessage(PBM_GETPOS));
}
int CProgressCtrl::OffsetPos(int delta) {
    return int(SendMessage(PBM_DELTAPOS, WPARAM(delta)));
}
int CProgressCtrl::SetStep(int step) {
    return int(SendMessage(PBM_SETSTEP, WPARAM(step)));
}
int CProgressCtrl::StepIt() {
    return int(SendMessage(PBM_STEPIT));
}

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, WC_TABCONTROL, "", style | WS_CHILD, rect, parent, id);
}
LONG CTabCtrl::InsertItem(int index, LPCTSTR text) {
    // Only TCIF_TEXT is in the mask, so the other TCITEM fields are never read.
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPSTR>(text);
    return InsertItem(index, &item);
}
LONG CTabCtrl::InsertItem(int index, TCITEM* item) {
    return LONG(SendMessage(TCM_INSERTITEM, WPARAM(index), LPARAM(item)));
}
BOOL CTabCtrl::DeleteItem(int index) {
    return BOOL(SendMessage(TCM_DELETEITEM, WPARAM(index)));
}
BOOL CTabCtrl::DeleteAllItems() {
    return BOOL(SendMessage(TCM_DELETEALLITEMS));
}
int CTabCtrl::GetItemCount() const {
    return int(SendMessage(TCM_GETITEMCOUNT));
}
BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
    return BOOL(SendMessage(TCM_GETITEM, WPARAM(index), LPARAM(item)));
}
BOOL CTabCtrl::SetItem(int index, TCITEM* item) {
    return BOOL(SendMessage(TCM_SETITEM, WPARAM(index), LPARAM(item)));
}
int CTabCtrl::GetCurSel() const {
    return int(SendMessage(TCM_GETCURSEL));
}
int CTabCtrl::SetCurSel(int index) {
    return int(SendMessage(TCM_SETCURSEL, WPARAM(index)));
}
int CTabCtrl::GetCurFocus() const {
    return int(SendMessage(TCM_GETCURFOCUS));
}
void CTabCtrl::SetCurFocus(int index) {
    SendMessage(TCM_SETCURFOCUS, WPARAM(index));
}

BOOL CComboBoxEx::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::CreateEx(0, WC_COMBOBOXEX, "", style | WS_CHILD, rect, parent, id);
}
int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* item) {
    return int(SendMessage(CBEM_INSERTITEM, 0, LPARAM(item)));
}
int CComboBoxEx::DeleteItem(int index) {
    return int(SendMessage(CBEM_DELETEITEM, WPARAM(index)));
}
BOOL CComboBoxEx::GetItem(COMBOBOXEXITEM* item) {
    return BOOL(SendMessage(CBEM_GETITEM, 0, LPARAM(item)));
}
BOOL CComboBoxEx::SetItem(const COMBOBOXEXITEM* item) {
    return BOOL(SendMessage(CBEM_SETITEM, 0, LPARAM(item)));
}
CImageList* CComboBoxEx::SetImageList(CImageList* list) {
    // The previous list comes back as the shared wrapper for its handle, or null when there was
    // none.
    return CImageList::FromHandle(
        reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_SETIMAGELIST, 0, LPARAM(list ? list->m_hImageList : nullptr))));
}
CImageList* CComboBoxEx::GetImageList() const {
    return CImageList::FromHandle(reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_GETIMAGELIST)));
}
CComboBox* CComboBoxEx::GetComboBoxCtrl() {
    // Returns the same window, viewed as a CComboBox.
    return static_cast<CComboBox*>(FromHandle(reinterpret_cast<HWND>(SendMessage(CBEM_GETCOMBOCONTROL))));
}
