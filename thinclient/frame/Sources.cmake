# Wendlow's entry and run loop (the entry itself, Main.cpp, is the program's own source).
set(FRAME_SOURCES frame/Startup.cpp frame/MainWindowClass.cpp)
set(FRAME_CORE_SOURCES)
