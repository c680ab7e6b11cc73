# The replay tool: plays a level without a window from an input script and
# prints the play state (the golden tests of the play logic share its core).
add_library(vbx_rejeu STATIC ${CMAKE_CURRENT_LIST_DIR}/rejeu.cpp)
target_include_directories(vbx_rejeu PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vbx_rejeu PUBLIC vbx_play)

add_executable(replay ${CMAKE_CURRENT_LIST_DIR}/replay.cpp)
target_link_libraries(replay PRIVATE vbx_rejeu)
