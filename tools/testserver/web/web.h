// The web side: the small HTTPS server and the update services behind it.
#pragma once
#include "web/web_server.h"
#include "web/update_service.h"
