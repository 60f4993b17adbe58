// A chat line pushed by the server travels the whole way: the lobby link
// over TLS, the frame decoder, the event queue and the dispatcher.
#include <gtest/gtest.h>

#include "app/app.h"
#include "frames/frames.h"
#include "net/bnet_fixture.h"
#include "records/records.h"

namespace {

class ChatEndToEnd : public zt::BNetTest {};

TEST_F(ChatEndToEnd, ServerChatLineLandsInTheLobbyChat) {
  start();
  loggedIn();
  bnet::ChatItemRec item;
  item.scope = "world";
  item.name = "Lan";
  item.pid = "p7";
  item.text = "xin chào cả nhà";
  item.ts = 1;
  proto->toLobby(0x020A, ts::write_chat_line(item));
  ASSERT_TRUE(pump([&] { return !eventsOf("chat").empty(); }));
  for (json& ev : seen) handle(ev);
  ASSERT_FALSE(chatLobby.empty());
  EXPECT_EQ(chatLobby.back().sender, "[Chung] Lan");
  EXPECT_EQ(chatLobby.back().text, "xin chào cả nhà");
  EXPECT_FALSE(chatLobby.back().system);
}

}  // namespace
