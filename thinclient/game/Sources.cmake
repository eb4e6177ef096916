# The game window, browser events and the skinned frame.
set(GAME_SOURCES game/GameWindow.cpp)
set(GAME_CORE_SOURCES)
