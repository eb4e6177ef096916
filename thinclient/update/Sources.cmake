# Configuration, HTTP and files, the update flow and dialog, the platform notification.
set(UPDATE_SOURCES update/LoadClientConfig.cpp update/UpdateDlg.cpp)
set(UPDATE_CORE_SOURCES update/ClientConfig.cpp)
