#include "demo/social/demo_overlays_first.h"

#include "bnet/codec/bnet.h"
#include "bnet/codec/fields.h"
#include "frames/frames.h"

namespace ts {

namespace {

}  // namespace

void addDemoOverlaysFirst(ProtocolOptions& opts) {
  auto next = opts.before;
  opts.before = [next](Peer& p, const Frame& f) {
    if (next && next(p, f)) return true;
    if (f.opcode != op::InviteSend) return false;
    // The demo's friends are always reachable: the invitation is delivered.
    std::string to;
    bnet::Reader r = bnet::reader(f.payload);
    if (bnet::Fields(r).str(to, 64).ok() && !to.empty()) p.send(op::InviteOk, write_invite_ok(to));
    return true;
  };
}

}  // namespace ts
