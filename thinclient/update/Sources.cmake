# Configuration, HTTP and files, the update flow and dialog, the platform notification.
set(UPDATE_SOURCES update/LoadClientConfig.cpp update/HttpTransfer.cpp update/LocalFiles.cpp update/MacAddress.cpp
  update/PlatformNotification.cpp update/PluginVersion.cpp update/InstallerTrust.cpp update/Installer.cpp
  update/UpdateCheck.cpp update/UpdateDlg.cpp)
set(UPDATE_CORE_SOURCES update/ClientConfig.cpp update/AddressFill.cpp update/MacText.cpp update/VersionDocument.cpp
  update/PublisherPin.cpp update/UpdateContext.cpp update/UpdateFlow.cpp)
