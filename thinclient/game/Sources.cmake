# The game window, browser events and the skinned frame.
set(GAME_SOURCES)
set(GAME_CORE_SOURCES)
