// The legacy WebSocket link's receive side: any byte stream after the
// upgrade is cut into frames (masked or not, every length form, control
// frames between fragments) and each whole message is parsed as JSON the
// way the receive thread parses it. The connection has no socket, so a
// pong fails to go out and the end of the bytes ends the link.
#include <atomic>
#include <cstdint>
#include <string>

#include "json.h"
#include "net/ws.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TlsWs ws;
  ws.rx.assign(reinterpret_cast<const char*>(data), size);
  std::atomic<bool> stop{false};
  std::string text;
  for (int n = 0; n < 4096 && tlsWsRecv(&ws, text, stop) == 1; ++n) {
    json msg = json::parse(text, nullptr, false);
    if (!msg.is_discarded()) (void)msg.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  return 0;
}
