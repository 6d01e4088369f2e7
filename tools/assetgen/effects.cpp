#include "effects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace crease::assetgen {

namespace {

// One box pass of half-width r along a line of n values with the given stride.
void boxLine(float* line, int n, int stride, int r, std::vector<float>& tmp) {
  tmp.resize(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) tmp[static_cast<size_t>(i)] = line[static_cast<std::ptrdiff_t>(i) * stride];
  const float inv = 1.0F / static_cast<float>(2 * r + 1);
  float acc = 0;
  auto get = [&](int i) { return (i < 0 || i >= n) ? 0.0F : tmp[static_cast<size_t>(i)]; };
  for (int i = -r; i <= r; ++i) acc += get(i);
  for (int i = 0; i < n; ++i) {
    line[static_cast<std::ptrdiff_t>(i) * stride] = acc * inv;
    acc += get(i + r + 1) - get(i - r);
  }
}

// Felzenszwalb's exact 1D squared distance transform of f (n values) into d. Far values are large
// but finite so that the parabola intersections stay exact in double precision.
void distance1d(const std::vector<double>& f, std::vector<double>& d, int n, std::vector<int>& v,
                std::vector<double>& z) {
  v.assign(static_cast<size_t>(n), 0);
  z.assign(static_cast<size_t>(n) + 1, 0);
  const double inf = std::numeric_limits<double>::infinity();
  auto at = [&](int i) { return f[static_cast<size_t>(i)] + static_cast<double>(i) * i; };
  int k = 0;
  z[0] = -inf;
  z[1] = inf;
  for (int q = 1; q < n; ++q) {
    double s = (at(q) - at(v[static_cast<size_t>(k)])) / (2.0 * (q - v[static_cast<size_t>(k)]));
    while (s <= z[static_cast<size_t>(k)]) {
      --k;
      s = (at(q) - at(v[static_cast<size_t>(k)])) / (2.0 * (q - v[static_cast<size_t>(k)]));
    }
    ++k;
    v[static_cast<size_t>(k)] = q;
    z[static_cast<size_t>(k)] = s;
    z[static_cast<size_t>(k) + 1] = inf;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[static_cast<size_t>(k) + 1] < q) ++k;
    const int p = v[static_cast<size_t>(k)];
    d[static_cast<size_t>(q)] = static_cast<double>(q - p) * (q - p) + f[static_cast<size_t>(p)];
  }
}

}  // namespace

Mask blurred(const Mask& m, float radius) {
  Mask out = m;
  const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7F)));
  const int w = out.width(), h = out.height();
  std::vector<float> tmp;
  float* data = out.data().data();
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) boxLine(data + static_cast<std::ptrdiff_t>(y) * w, w, 1, r, tmp);
    for (int x = 0; x < w; ++x) boxLine(data + x, h, w, r, tmp);
  }
  return out;
}

Mask dilated(const Mask& m, float radius) {
  const int w = m.width(), h = m.height();
  constexpr double kFar = 1e12;
  // Squared distance from each pixel to the nearest pixel that is at least half covered.
  std::vector<double> grid(static_cast<size_t>(w) * h);
  for (size_t i = 0; i < grid.size(); ++i) grid[i] = m.data()[i] >= 0.5F ? 0.0 : kFar;
  const int n = std::max(w, h);
  std::vector<double> f(static_cast<size_t>(n)), d(static_cast<size_t>(n)), z;
  std::vector<int> v;
  for (int x = 0; x < w; ++x) {
    for (int y = 0; y < h; ++y) f[static_cast<size_t>(y)] = grid[static_cast<size_t>(y) * w + x];
    distance1d(f, d, h, v, z);
    for (int y = 0; y < h; ++y) grid[static_cast<size_t>(y) * w + x] = d[static_cast<size_t>(y)];
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) f[static_cast<size_t>(x)] = grid[static_cast<size_t>(y) * w + x];
    distance1d(f, d, w, v, z);
    for (int x = 0; x < w; ++x) grid[static_cast<size_t>(y) * w + x] = d[static_cast<size_t>(x)];
  }
  Mask out(w, h);
  for (size_t i = 0; i < grid.size(); ++i) {
    // The covered pixel's own edge lies about half a pixel beyond its centre.
    const float dist = static_cast<float>(std::sqrt(grid[i])) - 0.5F;
    out.data()[i] = std::max(m.data()[i], std::clamp(radius - dist + 0.5F, 0.0F, 1.0F));
  }
  return out;
}

Mask halo(const Mask& m, float spread, float blur) {
  return blurred(spread > 0 ? dilated(m, spread) : m, blur);
}

}  // namespace crease::assetgen
