# The launcher window, skin images, image buttons, tray icon and platform window.
set(SKIN_SOURCES skin/MainWindow.cpp)
set(SKIN_CORE_SOURCES)
