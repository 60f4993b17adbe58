// Global client state put back to its initial values between tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zt {

// Registers the listener that copies the globals' initial values before the
// first test and restores them before each test. The machine identity is
// read below `runFolder`, never from the real system. Called once from main.
void installFreshState(const std::filesystem::path& runFolder);
// Puts every kept global back to its value from before main, drops the
// graphics caches and the test clock, and points the machine identity at
// the stand-in folder.
void restoreInitialState();
// What restoreInitialState puts back, one line each: "at ADDRESS NAME" for
// a value it copies (NAME as written, "object.field" for one field), "in
// LIBRARY NAME" for a variable a call of its own puts back.
const std::vector<std::string>& keptGlobalNames();

}  // namespace zt
