// Loopback peer speaking the server side of the protocol.
#include <cstdio>

int main() {
  std::fputs("testserver: not built yet\n", stderr);  // TODO(unbuilt)
  return 2;
}
