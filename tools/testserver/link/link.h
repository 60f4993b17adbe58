// The link: the loopback TLS server, its certificates and the framed
// protocol every demo service answers through.
#pragma once
#include "link/certs.h"     // the certificates the servers make for themselves
#include "link/server.h"    // the loopback TLS server and its accounts
#include "link/protocol.h"  // the server side of the framed protocol, the demo services' hooks
