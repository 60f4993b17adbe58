// Writes resource packs for tests and the demo.
#include <cstdio>

int main() {
  std::fputs("mkpack: not built yet\n", stderr);  // TODO(unbuilt)
  return 2;
}
