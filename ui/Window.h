#pragma once
#include <windows.h>

namespace ui {

// A window object that owns its window. Messages go through ProcessWindowMessage, the
// window's message map: a handler claims a message by returning true (its result is then
// returned and the default processing skipped) or lets it pass by returning false.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND Handle() const { return handle; }
    bool IsWindow() const { return handle && ::IsWindow(handle); }
    // Destroys a window this object made; a subclassed control is only given back.
    void DestroyWindow();

    // A window of a class registered with RegisterClass below.
    bool Create(const wchar_t* className, HWND parent, const wchar_t* title, DWORD style, DWORD exStyle,
                int x, int y, int width, int height, HMENU menuOrId = nullptr);
    // Registers a class whose windows are driven by Window objects.
    static ATOM RegisterClass(const wchar_t* className, UINT classStyle = 0, HICON icon = nullptr,
                              HCURSOR cursor = nullptr, HBRUSH background = nullptr);

    // Takes over an existing control: messages it leaves unclaimed go to the control's own procedure.
    bool SubclassWindow(HWND control);
    // Puts the control's own procedure back, if the control still uses ours.
    void UnsubclassWindow();

    static Window* FromHandle(HWND hwnd);

protected:
    virtual bool ProcessWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
    // The last message the window gets (WM_NCDESTROY); the handle is already forgotten.
    virtual void OnFinalMessage(HWND) {}
    virtual LRESULT DefaultProcessing(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    void Attach(HWND hwnd);
    LRESULT Dispatch(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool& claimed);

    HWND handle = nullptr;
    WNDPROC previousProc = nullptr;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void Detach();
};

}  // namespace ui
