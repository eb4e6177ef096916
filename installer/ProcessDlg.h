#pragma once
// The dialog that lists the programs holding the plug-in files. Owned and driven by the
// installer dialog; it only ever posts to its owner.
#include <vector>

#include "installer/ProcessInfo.h"
#include "ui/Dialog.h"

class ProcessDlg : public ui::Dialog, public ui::IdleHandler {
public:
    ~ProcessDlg() override { DestroyWindow(); }

    bool Create(HWND owner);
    void SetProcessList(const std::vector<ProcessInfo>& list);

    bool PreTranslateMessage(MSG* msg) override;
    bool OnIdle(int) override { return false; }

protected:
    bool ProcessWindowMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void OnInitDialog();

    std::vector<ProcessInfo> shown;
};
