// Every reader of a file that the game takes from disk, called as the game calls it, on any bytes at all. The fuzzers
// and the replay of their findings share this table.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace Fuzz {

struct Reader {
    const char* name;  // also the folder of its cases
    void (*read)(std::span<const std::uint8_t> bytes);
};

std::span<const Reader> Readers();
// Null for an unknown name.
const Reader* FindReader(std::string_view name);
// Ends the host or the game that the readers share; the next read starts a new one. Call it before the program ends.
void Release();

}  // namespace Fuzz
