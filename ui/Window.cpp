/*
 * Connects HWNDs to Window objects through a window property. The windows are either created from
 * a class registered here or existing controls taken over by replacing their window procedure.
 * Both procedures find the object with FromHandle and pass the message to Dispatch, falling back
 * to the default or previous procedure when the message is left unclaimed. At WM_NCDESTROY,
 * Dispatch unhooks the object and then calls OnFinalMessage.
 */
#include "ui/Window.h"

namespace ui {

namespace {
const wchar_t kObjectProperty[] = L"ui.Window.object";
// Set by Create for the length of CreateWindowExW, because the first messages arrive before the
// property exists.
thread_local Window* creating = nullptr;
}  // namespace

Window::~Window() {
    // The derived object is gone by now: detach first so that no message reaches its map.
    if (previousProc) {
        UnsubclassWindow();  // a subclassed control belongs to its parent
        return;
    }
    HWND own = handle;
    Detach();
    if (own && ::IsWindow(own)) ::DestroyWindow(own);
}

void Window::DestroyWindow() {
    if (previousProc) {
        UnsubclassWindow();  // a subclassed control belongs to its parent
        return;
    }
    if (handle && ::IsWindow(handle)) ::DestroyWindow(handle);
    Detach();
}

Window* Window::FromHandle(HWND hwnd) {
    return static_cast<Window*>(::GetPropW(hwnd, kObjectProperty));
}

void Window::Attach(HWND hwnd) {
    handle = hwnd;
    ::SetPropW(hwnd, kObjectProperty, this);
}

void Window::Detach() {
    // The property is removed only when it still names this object, so a window that another
    // object has taken over keeps its link.
    if (handle && ::IsWindow(handle) && FromHandle(handle) == this) ::RemovePropW(handle, kObjectProperty);
    handle = nullptr;
}

ATOM Window::RegisterClass(const wchar_t* className, UINT classStyle, HICON icon, HCURSOR cursor,
                           HBRUSH background) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = classStyle;
    wc.lpfnWndProc = WindowProc;
    wc.hInstance = ::GetModuleHandleW(nullptr);
    wc.hIcon = icon;
    wc.hCursor = cursor ? cursor : ::LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = background;
    wc.lpszClassName = className;
    ATOM atom = ::RegisterClassExW(&wc);
    // When the class already exists, GetClassInfoExW returns its atom, so registering twice still
    // succeeds.
    if (!atom && ::GetLastError() == ERROR_CLASS_ALREADY_EXISTS) {
        return static_cast<ATOM>(::GetClassInfoExW(wc.hInstance, className, &wc));
    }
    return atom;
}

bool Window::Create(const wchar_t* className, HWND parent, const wchar_t* title, DWORD style, DWORD exStyle,
                    int x, int y, int width, int height, HMENU menuOrId) {
    // An object drives at most one window.
    if (handle) return false;
    creating = this;
    HWND hwnd = ::CreateWindowExW(exStyle, className, title, style, x, y, width, height, parent, menuOrId,
                                  ::GetModuleHandleW(nullptr), this);
    creating = nullptr;
    return hwnd != nullptr;
}

LRESULT Window::DefaultProcessing(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (previousProc) return ::CallWindowProcW(previousProc, hwnd, msg, wParam, lParam);
    return ::DefWindowProcW(hwnd, msg, wParam, lParam);
}

LRESULT Window::Dispatch(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool& claimed) {
    LRESULT result = 0;
    claimed = ProcessWindowMessage(hwnd, msg, wParam, lParam, result);
    if (msg == WM_NCDESTROY) {
        // The previous procedure goes back first, and only while ours is still installed, so the
        // default processing below hands WM_NCDESTROY to the control's own procedure.
        if (previousProc && reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hwnd, GWLP_WNDPROC)) == SubclassProc) {
            ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
        }
        if (!claimed) result = DefaultProcessing(hwnd, msg, wParam, lParam);
        claimed = true;
        ::RemovePropW(hwnd, kObjectProperty);
        previousProc = nullptr;
        handle = nullptr;
        // handle and previousProc are cleared before OnFinalMessage, so the object reads as having
        // no window while it runs.
        OnFinalMessage(hwnd);
    }
    return result;
}

LRESULT CALLBACK Window::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* self = FromHandle(hwnd);
    // The first message of a window being created attaches it to the waiting object. creating is
    // cleared so that only this one window is attached to it.
    if (!self && creating) {
        self = creating;
        creating = nullptr;
        self->Attach(hwnd);
    }
    if (!self) return ::DefWindowProcW(hwnd, msg, wParam, lParam);
    bool claimed = false;
    LRESULT result = self->Dispatch(hwnd, msg, wParam, lParam, claimed);
    return claimed ? result : ::DefWindowProcW(hwnd, msg, wParam, lParam);
}

bool Window::SubclassWindow(HWND control) {
    if (handle || !control || FromHandle(control)) return false;
    Attach(control);
    // SetWindowLongPtrW returns the old procedure, or null on failure, in which case the link is
    // undone.
    previousProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
    if (!previousProc) {
        Detach();
        return false;
    }
    return true;
}

void Window::UnsubclassWindow() {
    if (!handle || !previousProc) return;
    if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(handle, GWLP_WNDPROC)) == SubclassProc) {
        ::SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previousProc));
    }
    previousProc = nullptr;
    Detach();
}

LRESULT CALLBACK Window::SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* self = FromHandle(hwnd);
    if (!self || !self->previousProc) return ::DefWindowProcW(hwnd, msg, wParam, lParam);
    // Copied before Dispatch, which clears previousProc at WM_NCDESTROY, so nothing of the object
    // is read after Dispatch returns.
    WNDPROC previous = self->previousProc;
    bool claimed = false;
    LRESULT result = self->Dispatch(hwnd, msg, wParam, lParam, claimed);
    return claimed ? result : ::CallWindowProcW(previous, hwnd, msg, wParam, lParam);
}

}  // namespace ui
