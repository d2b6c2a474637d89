// Reading and writing XML documents. The player's own files are scrambled byte for byte, which keeps casual hands off
// them and is no encryption.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TiXmlDocument;

// The one place that parses XML. A malformed or absurdly nested text gives false and a log line naming `source`.
bool ParseXml(TiXmlDocument& doc, const std::string& text, const std::string& source);
// Reads a plain XML resource, found as by android_fopen. A failure is logged.
bool LoadXmlResource(TiXmlDocument& doc, const std::string& path);

class CryptoService {
public:
    CryptoService();

    // Reads `name` from the writable directory or else from the resources. False when it is missing (which is not
    // logged, and leaves the document untouched) or malformed.
    static bool OpenDoc(TiXmlDocument& doc, const char* name, bool scrambled);
    // Writes `name`, scrambled, into the writable directory. A failure is logged, and leaves the old file as it was.
    static bool SaveDoc(const TiXmlDocument& doc, const char* name);

    std::vector<std::uint8_t> CryptString(const std::string& text) const;
    std::string DecryptString(std::string scrambled) const;

private:
    std::array<std::uint8_t, 256> forward_;
    std::array<std::uint8_t, 256> inverse_;
};
