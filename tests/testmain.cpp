// Main of every test program: gives the test code the tree's locations in
// its environment, then runs GoogleTest.
#include <gtest/gtest.h>

#include <cstdlib>

#ifdef VERBOLIX_TEST_NOLEAKS
// The GL driver is loaded and unloaded at run time; its leaks cannot be told
// apart from ours by library name, so these programs skip leak checking.
extern "C" const char *__asan_default_options() { return "detect_leaks=0"; }
#endif

int main(int argc, char **argv) {
  setenv("VERBOLIX_SOURCE_DIR", VERBOLIX_SOURCE_DIR, 1);
  setenv("VERBOLIX_DATA_DIR", VERBOLIX_DATA_DIR, 1);
  setenv("VERBOLIX_BINARY_DIR", VERBOLIX_BINARY_DIR, 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
