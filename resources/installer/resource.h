#pragma once
// Resource numbers of Quillet; shared by the resource script and the code.
#define IDI_QUILLET 101
#define IDD_INSTALL 102
#define IDD_PROCESS 103

#define IDC_INSTALL_PROGRESS 1001
#define IDC_INSTALL_STATUS 1002
#define IDC_PROCESS_LIST 1003
#define IDC_PROCESS_BANNER 1004
#define IDC_PROCESS_NEXT 5
