// The window framework under Wine: message maps, subclassing, and the message loop's
// filters and idle handlers.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "ui/MessageLoop.h"
#include "ui/Window.h"

namespace {

// Logs each message from WM_APP up as name:offset and claims only the one message it was built
// with; lower messages pass untouched and are not logged.
class RecordingFilter : public ui::MessageFilter {
public:
    RecordingFilter(std::vector<std::string>& log, std::string name, UINT claims)
        : log(log), name(std::move(name)), claims(claims) {}
    bool PreTranslateMessage(MSG* msg) override {
        if (msg->message < WM_APP) return false;
        log.push_back(name + ":" + std::to_string(msg->message - WM_APP));
        return msg->message == claims;
    }

private:
    std::vector<std::string>& log;
    std::string name;
    UINT claims;
};

// Records the offset of each message from WM_APP and claims it with result 42 when wParam is 1;
// anything else goes on to default handling.
class TestWindow : public ui::Window {
public:
    std::vector<UINT> seen;
    // Tears down its window when the object goes.
    ~TestWindow() override { DestroyWindow(); }

protected:
    bool ProcessWindowMessage(HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT& result) override {
        if (msg >= WM_APP) {
            seen.push_back(msg - WM_APP);
            if (wParam == 1) {  // claim
                result = 42;
                return true;
            }
        }
        return false;
    }
};

}  // namespace

TEST(MessageLoop, FiltersSeeMessagesNewestFirstAndAClaimStopsDispatch) {
    ui::MessageLoop loop;
    ASSERT_TRUE(ui::Module::AddMessageLoop(&loop));
    EXPECT_EQ(ui::Module::GetMessageLoop(), &loop);
    std::vector<std::string> log;
    // older claims message 1 and newer claims message 2.
    RecordingFilter older(log, "older", WM_APP + 1), newer(log, "newer", WM_APP + 2);
    loop.AddMessageFilter(&older);
    loop.AddMessageFilter(&newer);

    TestWindow window;
    ASSERT_TRUE(ui::Window::RegisterClass(L"FrameworkTestWindow"));
    ASSERT_TRUE(window.Create(L"FrameworkTestWindow", nullptr, L"", WS_POPUP, 0, 0, 0, 10, 10));
    // Messages 1 to 3 are queued before the quit, so the loop handles all three before it ends.
    for (UINT m : {1u, 2u, 3u}) ::PostMessageW(window.Handle(), WM_APP + m, 0, 0);
    ::PostQuitMessage(7);
    // Run returns the code given to PostQuitMessage.
    EXPECT_EQ(loop.Run(), 7);

    // For message 1, newer passes and older claims it. For message 2, newer claims it, so older
    // never sees it. For message 3, neither claims it, so it reaches the window.
    EXPECT_EQ(log, (std::vector<std::string>{"newer:1", "older:1", "newer:2", "newer:3", "older:3"}));
    EXPECT_EQ(window.seen, std::vector<UINT>{3});  // 1 and 2 were taken by filters
    loop.RemoveMessageFilter(&newer);
    loop.RemoveMessageFilter(&older);
    EXPECT_TRUE(ui::Module::RemoveMessageLoop());
    EXPECT_EQ(ui::Module::GetMessageLoop(), nullptr);
}

TEST(MessageLoop, IdleHandlersRunUntilAllDeclineAndRestartAfterARealMessage) {
    struct CountingIdle : ui::IdleHandler {
        std::vector<int> counts;
        bool OnIdle(int count) override {
            counts.push_back(count);
            return count < 2;  // asks for two more calls, then declines
        }
    } idle;

    // At the end of the first idle period: a mouse move (which must not start a new period),
    // then, after a pause with an empty queue, a timer message (which must).
    struct Driver : ui::IdleHandler {
        HWND window = nullptr;
        int period = 0;
        // Acts only on the third call of a period, when both handlers decline and the period ends.
        bool OnIdle(int count) override {
            if (count != 2) return false;
            if (period == 0) {
                ::PostMessageW(window, WM_MOUSEMOVE, 0, 0);
                ::SetTimer(window, 1, 100, nullptr);
            } else if (period == 1) {
                ::KillTimer(window, 1);
                ::PostQuitMessage(0);
            }
            // Counts periods, so the first end schedules the messages and the second end stops the
            // loop.
            ++period;
            return false;
        }
    } driver;

    // Registration is repeated in each test, so registering the same name again must still
    // succeed.
    ASSERT_TRUE(ui::Window::RegisterClass(L"FrameworkTestWindow"));
    TestWindow window;
    ASSERT_TRUE(window.Create(L"FrameworkTestWindow", nullptr, L"", WS_POPUP, 0, 0, 0, 10, 10));
    driver.window = window.Handle();

    ui::MessageLoop loop;
    loop.AddIdleHandler(&idle);
    loop.AddIdleHandler(&driver);
    loop.Run();
    // Each period calls the handlers with 0, 1 and 2; the mouse move starts no period, and the
    // timer message starts the second.
    EXPECT_EQ(idle.counts, (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

TEST(Window, MessageMapClaimsOrPassesAndSubclassingRestoresTheControl) {
    ASSERT_TRUE(ui::Window::RegisterClass(L"FrameworkTestWindow"));
    TestWindow window;
    ASSERT_TRUE(window.Create(L"FrameworkTestWindow", nullptr, L"", WS_POPUP, 0, 0, 0, 10, 10));
    // wParam 1 makes the message map claim the message with 42; with 0 it passes to default
    // handling, which gives 0.
    EXPECT_EQ(::SendMessageW(window.Handle(), WM_APP + 1, 1, 0), 42);
    EXPECT_EQ(::SendMessageW(window.Handle(), WM_APP + 2, 0, 0), 0);

    HWND edit = ::CreateWindowExW(0, L"EDIT", L"abc", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(edit);
    auto original = ::GetWindowLongPtrW(edit, GWLP_WNDPROC);
    {
        TestWindow subclass;
        ASSERT_TRUE(subclass.SubclassWindow(edit));
        // Subclassing replaces the edit's window procedure with the framework's.
        EXPECT_NE(::GetWindowLongPtrW(edit, GWLP_WNDPROC), original);
        EXPECT_EQ(::SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0), 3);  // unclaimed: the edit answers
        EXPECT_EQ(::SendMessageW(edit, WM_APP + 5, 1, 0), 42);
        EXPECT_EQ(subclass.seen, std::vector<UINT>{5});
    }
    // Destroying the subclassing object puts the original procedure back and leaves the control
    // alive.
    EXPECT_EQ(::GetWindowLongPtrW(edit, GWLP_WNDPROC), original);  // the object went, the control stays
    EXPECT_TRUE(::IsWindow(edit));
    ::DestroyWindow(edit);

    HWND owned = window.Handle();
    window.DestroyWindow();
    EXPECT_FALSE(::IsWindow(owned));
    // DestroyWindow also clears the handle the object holds.
    EXPECT_EQ(window.Handle(), nullptr);
}
