// Defaults of the shell's global state before anything runs.
#include <gtest/gtest.h>

#include "shell/shell.h"

namespace {

TEST(Globals, DefaultsBeforeLogin) {
  EXPECT_EQ(myName, "Khách");
  EXPECT_EQ(myCid, "C00");
  EXPECT_FALSE(loggedIn);
  EXPECT_EQ(scene, 0);
  EXPECT_EQ(winMode, 5);
  EXPECT_EQ(lastWindowMode, 5);
  EXPECT_EQ(canvasRect.w, 800);
  EXPECT_EQ(canvasRect.h, 600);
  EXPECT_TRUE(showNames && showMyName && showDeco);
  EXPECT_TRUE(mainPackOk);
  // Error texts work before the first frame.
  EXPECT_EQ(errText("NET_ERROR"), "Không kết nối được máy chủ.");
}

TEST(Globals, MapLevels) {
  EXPECT_EQ(mapLevels.size(), 8u);
  EXPECT_EQ(mapLevelOf("MonPen13"), 5);
  EXPECT_EQ(mapLevelOf("MonPen07"), 3);
  EXPECT_EQ(mapLevelOf("MonPen08"), 1);
  EXPECT_EQ(mapLevelOf("Village10"), 1);
}

}  // namespace
