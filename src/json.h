// The JSON value type that carries every request, reply and event.
#pragma once
#include <nlohmann/json.hpp>

using json = nlohmann::json;
