// Reading back what the tests drew in the 640 x 480 OpenGL window.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <vector>

// The back buffer, top row first, one 0xRRGGBB value per pixel.
inline std::vector<uint32_t> ecranlire() {
  std::vector<unsigned char> brut(640 * 480 * 4);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, 640, 480, GL_RGBA, GL_UNSIGNED_BYTE, brut.data());
  std::vector<uint32_t> p(640 * 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const unsigned char *c = &brut[static_cast<size_t>((479 - y) * 640 + x) * 4];
      p[static_cast<size_t>(y * 640 + x)] = static_cast<uint32_t>(c[0] << 16 | c[1] << 8 | c[2]);
    }
  return p;
}
