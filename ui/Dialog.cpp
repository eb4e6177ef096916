/*
 * Binds a dialog made from a resource template to its C++ object and maps Window's message map
 * onto the dialog procedure's return rules. Create passes the object through a thread-local
 * pointer. DialogProc picks that pointer up on the new window's first message, before
 * CreateDialogParamW returns. A claimed result goes back either directly or through
 * DWLP_MSGRESULT.
 */
#include "ui/Dialog.h"

namespace ui {

namespace {
// Thread-local, so dialogs being created on different threads each get their own pending object.
thread_local Dialog* creatingDialog = nullptr;

// Messages whose result a dialog procedure returns itself instead of through DWLP_MSGRESULT.
bool ReturnsDirectly(UINT msg) {
    switch (msg) {
    case WM_INITDIALOG:
    case WM_CHARTOITEM:
    case WM_VKEYTOITEM:
    case WM_COMPAREITEM:
    case WM_QUERYDRAGICON:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return true;
    }
    return false;
}
}  // namespace

HWND Dialog::Create(HINSTANCE instance, UINT templateId, HWND parent) {
    // Returns null for an object that already holds a window.
    if (handle) return nullptr;
    creatingDialog = this;
    HWND hwnd = ::CreateDialogParamW(instance, MAKEINTRESOURCEW(templateId), parent, DialogProc,
                                     reinterpret_cast<LPARAM>(this));
    // Also cleared here when creation failed before any message reached DialogProc.
    creatingDialog = nullptr;
    return hwnd;
}

bool Dialog::PreTranslateMessage(MSG* msg) {
    // IsDialogMessageW handles keyboard navigation and consumes the message; true tells the loop
    // not to dispatch it again.
    return handle && ::IsDialogMessageW(handle, msg);
}

void Dialog::AttachToMessageLoop(IdleHandler* idle) {
    MessageLoop* loop = Module::GetMessageLoop();
    // Does nothing without a loop or when already attached, so repeated calls do not register
    // twice.
    if (!loop || attached) return;
    loop->AddMessageFilter(this);
    if (idle) loop->AddIdleHandler(idle);
    attachedIdle = idle;
    attached = true;
}

void Dialog::DetachFromMessageLoop() {
    MessageLoop* loop = Module::GetMessageLoop();
    if (!loop || !attached) return;
    loop->RemoveMessageFilter(this);
    if (attachedIdle) loop->RemoveIdleHandler(attachedIdle);
    attachedIdle = nullptr;
    attached = false;
}

LRESULT Dialog::DefaultProcessing(HWND, UINT, WPARAM, LPARAM) {
    return 0;  // the dialog manager does the default work once the procedure returns FALSE
}

INT_PTR CALLBACK Dialog::DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* window = FromHandle(hwnd);
    Dialog* self = static_cast<Dialog*>(window);
    // The first message for a window not yet bound attaches it to the pending object; the pointer
    // is cleared at once so only this window binds to it.
    if (!self && creatingDialog) {
        self = creatingDialog;
        creatingDialog = nullptr;
        self->Attach(hwnd);
    }
    if (!self) return FALSE;
    bool claimed = false;
    LRESULT result = self->Dispatch(hwnd, msg, wParam, lParam, claimed);
    // After the map has seen WM_NCDESTROY, the object leaves the loop as its last step, and FALSE
    // is returned whatever the map did.
    if (msg == WM_NCDESTROY) {
        self->DetachFromMessageLoop();
        return FALSE;
    }
    // FALSE gives unclaimed messages to the dialog manager's default processing.
    if (!claimed) return FALSE;
    // Messages on this list return their result directly; every other claimed result is stored in
    // DWLP_MSGRESULT, and TRUE says it was handled.
    if (ReturnsDirectly(msg)) return static_cast<INT_PTR>(result);
    ::SetWindowLongPtrW(hwnd, DWLP_MSGRESULT, result);
    return TRUE;
}

}  // namespace ui
