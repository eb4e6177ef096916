# The launcher window, skin images, image buttons, tray icon and platform window.
set(SKIN_SOURCES skin/MainWindow.cpp skin/PlatformWindow.cpp skin/ImageButton.cpp skin/SkinImage.cpp
    skin/SkinSurface.cpp)
set(SKIN_CORE_SOURCES skin/LauncherLayout.cpp skin/ButtonLook.cpp)
