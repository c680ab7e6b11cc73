# Level tools: the checker (C++, shares the decor reader with the game) and
# the decor compiler and overview drawer (Python, run by assets/levels).
add_library(vbx_levelcheck STATIC ${CMAKE_CURRENT_LIST_DIR}/levelcheck_core.cpp)
target_include_directories(vbx_levelcheck PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vbx_levelcheck PUBLIC vbx_play)

add_executable(levelcheck ${CMAKE_CURRENT_LIST_DIR}/levelcheck.cpp)
target_link_libraries(levelcheck PRIVATE vbx_levelcheck)
