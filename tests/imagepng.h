// Pictures of the tests: a surface's pixels and an RGB PNG writer for the
// screenshots kept for review.
#pragma once

#include "effets.h"

#include <SDL/SDL.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace outils {

// Reads one pixel through pixellire and repacks it as 0xRRGGBB, whatever the surface's own pixel
// format, so colours compare equal across surfaces.
inline uint32_t pixel(SDL_Surface *s, int x, int y) {
  Uint8 r, g, b;
  SDL_GetRGB(pixellire(s, x, y), s->format, &r, &g, &b);
  return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | b;
}

// Writes 0xRRGGBB pixels, top row first, as an RGB PNG.
inline bool pngecrire(const std::string &chemin, int l, int h, const std::vector<uint32_t> &p) {
  std::vector<unsigned char> brut;
  // Each PNG scanline is one filter byte followed by l RGB triples, so the buffer holds h * (3 l +
  // 1) bytes; a 2 x 1 image needs 7.
  brut.reserve(static_cast<size_t>(h) * (l * 3 + 1));
  for (int y = 0; y < h; ++y) {
    // Filter type 0 stores the row unchanged.
    brut.push_back(0);
    for (int x = 0; x < l; ++x) {
      const uint32_t c = p[static_cast<size_t>(y) * l + x];
      brut.push_back(static_cast<unsigned char>(c >> 16));
      brut.push_back(static_cast<unsigned char>(c >> 8));
      brut.push_back(static_cast<unsigned char>(c));
    }
  }
  // compressBound gives zlib's worst-case output size, and compress then lowers n to the number of
  // bytes it actually wrote, so z is trimmed to the stream.
  uLongf n = compressBound(static_cast<uLong>(brut.size()));
  std::vector<unsigned char> z(n);
  if (compress(z.data(), &n, brut.data(), static_cast<uLong>(brut.size())) != Z_OK) return false;
  z.resize(n);
  std::FILE *f = std::fopen(chemin.c_str(), "wb");
  if (f == nullptr) return false;
  // PNG stores every integer, lengths and CRCs included, big-endian.
  auto be32 = [&](uint32_t v) {
    unsigned char o[4] = {static_cast<unsigned char>(v >> 24), static_cast<unsigned char>(v >> 16),
                          static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v)};
    std::fwrite(o, 1, 4, f);
  };
  // A chunk is its data length, a four-byte type, the data, then a CRC-32 taken over the type and
  // data but not the length.
  auto morceau = [&](const char *type, const std::vector<unsigned char> &d) {
    be32(static_cast<uint32_t>(d.size()));
    uLong crc = crc32(0, reinterpret_cast<const Bytef *>(type), 4);
    if (!d.empty()) crc = crc32(crc, d.data(), static_cast<uInt>(d.size()));
    std::fwrite(type, 1, 4, f);
    if (!d.empty()) std::fwrite(d.data(), 1, d.size(), f);
    be32(static_cast<uint32_t>(crc));
  };
  const unsigned char signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  std::fwrite(signature, 1, 8, f);
  // Width and height in big-endian, then bit depth 8, colour type 2 (RGB truecolour), and
  // compression, filter and interlace methods all 0.
  std::vector<unsigned char> ihdr = {static_cast<unsigned char>(l >> 24),
                                     static_cast<unsigned char>(l >> 16),
                                     static_cast<unsigned char>(l >> 8),
                                     static_cast<unsigned char>(l),
                                     static_cast<unsigned char>(h >> 24),
                                     static_cast<unsigned char>(h >> 16),
                                     static_cast<unsigned char>(h >> 8),
                                     static_cast<unsigned char>(h),
                                     8,
                                     2,
                                     0,
                                     0,
                                     0};
  morceau("IHDR", ihdr);
  // The whole zlib stream goes into one IDAT chunk, and IEND carries no data.
  morceau("IDAT", z);
  morceau("IEND", {});
  // A failed close counts as a failed write, since buffered data is flushed there.
  return std::fclose(f) == 0;
}

// A surface's pixels as 0xRRGGBB, top row first.
inline std::vector<uint32_t> pixels(SDL_Surface *s) {
  // Filled row by row, so index y * w + x matches the layout pngecrire expects.
  std::vector<uint32_t> p(static_cast<size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) p[static_cast<size_t>(y) * s->w + x] = pixel(s, x, y);
  return p;
}

} // namespace outils
