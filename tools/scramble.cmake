# The scrambling tool of the stored files (character file at build time,
# reading a player's saves by hand).
add_executable(scramble ${CMAKE_CURRENT_LIST_DIR}/scramble.cpp)
target_link_libraries(scramble PRIVATE vbx_shared)
