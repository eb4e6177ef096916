// Quillet's entry: the plug-in installer, and with file names on its command line the packer
// that builds a new installer.
#include <windows.h>
#include <commctrl.h>

#include "installer/RunInstaller.h"
#include "ui/Handles.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
    ui::ComApartment com;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    return RunInstaller(commandLine);
}
