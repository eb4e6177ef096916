#pragma once
#include "ui/MessageLoop.h"
#include "ui/Window.h"

namespace ui {

// A modeless dialog made from a resource template. Its message map works as Window's;
// a claimed message's result becomes the dialog's result for it.
class Dialog : public Window, public MessageFilter {
public:
    HWND Create(HINSTANCE instance, UINT templateId, HWND parent);

    // Dialog keyboard handling for this dialog (tab, Enter, Escape ...).
    bool PreTranslateMessage(MSG* msg) override;

protected:
    // Registers this dialog's message filter (and the idle handler, when given) with the
    // thread's message loop; Detach undoes it. Call them from WM_INITDIALOG and WM_DESTROY.
    void AttachToMessageLoop(IdleHandler* idle = nullptr);
    void DetachFromMessageLoop();

    LRESULT DefaultProcessing(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    IdleHandler* attachedIdle = nullptr;
    bool attached = false;
};

}  // namespace ui
