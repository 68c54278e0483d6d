/*
 * Provides a text-only clipboard: a process-wide string guarded by a mutex, which desktop
 * callbacks installed with SetDesktopClipboard can replace. The Win32 calls map onto it:
 * SetClipboardData copies a GlobalAlloc block's text in, GetClipboardData copies the text out into
 * a block the clipboard keeps, and only CF_TEXT is served.
 */
#include "platform/ui/controls.h"

#include <cstring>
#include <functional>
#include <mutex>
#include <vector>

namespace hv::ui {

namespace {

struct ClipboardState {
    std::mutex clipboardMutex;
    std::string clipboard;
    bool clipboardHasText = false;
    std::function<void(const std::string&)> putDesktop;
    std::function<bool(std::string&)> takeDesktop;
};
ClipboardState& St() {
    static ClipboardState* s = new ClipboardState; // never destroyed: used until the process ends
    return *s;
}

} // namespace

void SetClipboardText(const std::string& text) {
    std::function<void(const std::string&)> put;
    {
        std::lock_guard lock(St().clipboardMutex);
        St().clipboard = text;
        St().clipboardHasText = true;
        // The callback is copied under the lock and called after the lock is released, so the
        // callback may use the clipboard itself without deadlock.
        put = St().putDesktop;
    }
    if (put)
        put(text);
}

bool GetClipboardText(std::string& text) {
    std::function<bool(std::string&)> take;
    {
        std::lock_guard lock(St().clipboardMutex);
        take = St().takeDesktop;
        // With a desktop reader installed, the local copy is not consulted; without one, nothing
        // is available until some text is set.
        if (!take) {
            if (!St().clipboardHasText)
                return false;
            text = St().clipboard;
            return true;
        }
    }
    return take(text);
}

void SetDesktopClipboard(std::function<void(const std::string&)> put, std::function<bool(std::string&)> take) {
    std::lock_guard lock(St().clipboardMutex);
    St().putDesktop = std::move(put);
    St().takeDesktop = std::move(take);
}

} // namespace hv::ui

BOOL OpenClipboard(HWND) {
    return TRUE;
}
BOOL CloseClipboard() {
    return TRUE;
}
BOOL EmptyClipboard() {
    // Sets an empty text, so afterwards CF_TEXT still counts as available, only empty.
    hv::ui::SetClipboardText("");
    return TRUE;
}
namespace {
struct Block {
    std::vector<char> bytes;
};
struct BlockState {
    std::mutex mutex;
    Block* clipboardBlock = nullptr; // the block GetClipboardData last handed out
};
BlockState& Blocks() {
    static BlockState* s = new BlockState; // used until the process ends
    return *s;
}
} // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
    auto* b = new Block;
    // Blocks start zero-filled, so text written short of the end stays terminated.
    b->bytes.assign(bytes, '\0');
    return b;
}
// There is no lock count; the pointer stays valid until the block is freed.
LPVOID GlobalLock(HGLOBAL block) {
    return block ? static_cast<Block*>(block)->bytes.data() : nullptr;
}
BOOL GlobalUnlock(HGLOBAL block) {
    return block ? TRUE : FALSE;
}
SIZE_T GlobalSize(HGLOBAL block) {
    return block ? static_cast<Block*>(block)->bytes.size() : 0;
}
HGLOBAL GlobalFree(HGLOBAL block) {
    delete static_cast<Block*>(block);
    return nullptr;
}

HANDLE GetClipboardData(UINT format) {
    std::string text;
    if (format != CF_TEXT || !hv::ui::GetClipboardText(text))
        return nullptr;
    auto& s = Blocks();
    std::lock_guard lock(s.mutex);
    // Each call frees the block the previous call returned, so callers must not keep that handle
    // across calls.
    delete s.clipboardBlock;
    s.clipboardBlock = new Block;
    s.clipboardBlock->bytes.assign(text.begin(), text.end());
    s.clipboardBlock->bytes.push_back('\0');
    return s.clipboardBlock;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
    if (format != CF_TEXT || !data)
        return nullptr;
    auto* b = static_cast<Block*>(data);
    // Takes the bytes up to the first NUL or up to the block's end, whichever comes first.
    std::string text(b->bytes.data(), strnlen(b->bytes.data(), b->bytes.size()));
    hv::ui::SetClipboardText(text);
    GlobalFree(data); // the clipboard owns the block now
    return data;
}

BOOL IsClipboardFormatAvailable(UINT format) {
    std::string text;
    return format == CF_TEXT && hv::ui::GetClipboardText(text) ? TRUE : FALSE;
}
