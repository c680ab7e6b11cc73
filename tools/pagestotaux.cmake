# The scroll totals of the manual and the about pages, measured from the
# built documents with the game's own page renderer (run by
# assets/texts/pages).
add_executable(pagestotaux ${CMAKE_CURRENT_LIST_DIR}/pagestotaux.cpp)
target_link_libraries(pagestotaux PRIVATE vbx_pages vbx_packs)
