// The link: the loopback TLS server, its certificates and the framed
// protocol every demo service answers through.
#pragma once
#include "link/certs.h"
#include "link/server.h"
#include "link/protocol.h"
