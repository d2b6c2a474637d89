// Makes an address fit to be sent. Names in downloaded lists may hold spaces or letters of any language, which an
// address may not, and the HTTP client refuses such an address outright.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Writes every byte that an address may not hold as "%" and two upper-case hexadecimal digits: spaces, control
// characters, quotes, braces, bytes from 0x80 up, and a "%" that does not begin an escape. Letters, digits, "-._~",
// the delimiters ":/?#[]@!$&'()*+,;=" and escapes already made stay as they are, so a well-formed address comes back
// unchanged and encoding twice changes nothing.
std::string EncodeUrl(std::string_view url);

}  // namespace Engine
