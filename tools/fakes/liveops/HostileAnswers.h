#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/fakes/harness/FakeServer.h"

namespace Fakes {

// The answers a broken or hostile service gives, read from a world's "hostile" member: an
// object of paths, each with one answer that replaces whatever the path served, for every
// method and every request:
//   {"answer": "broken_json", "bytes": N}   200, N bytes of JSON cut inside a text
//   {"answer": "html", "status": S, "bytes": N}  an HTML page of N bytes ("text/html")
//   {"answer": "empty_object"}              200 {}
//   {"answer": "body", "status": S, "body": "..."}  any status and text
//   {"answer": "never"}                     accepts and never answers
//   {"answer": "cut", "bytes": N}           announces N bytes, sends half of them, closes
//   {"answer": "picture", "width": W, "height": H}  a PNG of W x H pixels ("image/png";
//                                           a few KiB however large it decodes)
// A path holding "{n}" with "count": C stands for the C paths with n = 1..C. "bytes" is at
// most 64 MiB and defaults to 1024; a picture is at most 16384 pixels a side. A bad entry
// throws std::invalid_argument naming the path and the fault.
std::map<std::string, Answer> ReadHostileAnswers(const nlohmann::ordered_json& hostile);

// A PNG of `width` x `height` opaque black pixels, deflated.
std::string BlackPng(int width, int height);

} // namespace Fakes
