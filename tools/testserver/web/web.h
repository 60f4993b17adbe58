// The web side: the small HTTPS server and the update services behind it.
#pragma once
#include "web/web_server.h"      // HTTP/1.1 over TLS with its routes
#include "web/update_service.h"  // the pack and client update hosts
