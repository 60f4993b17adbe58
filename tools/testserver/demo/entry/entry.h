// The demo's way in: the accounts, the login and the channel list.
#pragma once
#include "demo/entry/demo_entry.h"  // the channel service and the entry screens' answers
