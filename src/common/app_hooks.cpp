// The calls up to the application, and what each does until the
// application fills it.
#include "common/common.h"

UpCalls up;

void sceneOnly(Scene s) { scene = s; }

void upNothing() {}

void upNothing(int32_t) {}

void upNothing(Scene) {}

void upNothing(const std::string&) {}

bool upNoWindow() { return false; }
