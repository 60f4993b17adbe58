// Shared by the tables of hostile numbers in the match tests: the time one
// frame's work takes on a steady clock, so that a loop a number from outside
// could lengthen shows as a slow case instead of a hung run.
#pragma once
#include <chrono>

namespace zt {

// A frame of the match may take this long at most in the sanitized build.
inline constexpr double kFrameBudgetMs = 250;

template <class F>
double elapsedMs(F&& work) {
  const auto t0 = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace zt
