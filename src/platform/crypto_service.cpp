#include "platform/crypto_service.h"

#include <tinyxml.h>

#include <algorithm>
#include <string_view>

#include "core/log.h"
#include "platform/files.h"

namespace {

// TinyXML recurses once per level, so that a deep enough file overflows the stack. Ours nest less than ten deep.
constexpr int kMaxXmlDepth = 256;

// The position of the last character of the markup that starts at `open`, or npos.
size_t FindMarkupEnd(std::string_view text, size_t open) {
    const std::string_view markup = text.substr(open);
    if (markup.starts_with("<!--")) return text.find("-->", open + 4);
    if (markup.starts_with("<![CDATA[")) return text.find("]]>", open);
    if (markup.starts_with("<!")) return text.find('>', open);

    size_t at = text.find_first_of("\"'>", open);
    while (at != text.npos && text[at] != '>') {
        const size_t closingQuote = text.find(text[at], at + 1);
        at = closingQuote == text.npos ? text.npos : text.find_first_of("\"'>", closingQuote + 1);
    }
    return at;
}

bool IsNestedTooDeep(std::string_view text) {
    int depth = 0;
    for (size_t open = text.find('<'); open != text.npos;) {
        const size_t end = FindMarkupEnd(text, open);
        if (end == text.npos) break;
        const char kind = text[open + 1];
        if (kind == '/') {
            depth = std::max(depth - 1, 0);
        } else if (kind != '!' && kind != '?' && text[end - 1] != '/' && ++depth > kMaxXmlDepth) {
            return true;
        }
        open = text.find('<', end);
    }
    return false;
}

// TinyXML steps over a multi-byte character by its first byte alone, so that a character cut short by the end of the
// text, or by a zero byte, sends it reading past the end. Such a text is no UTF-8 and is refused whole.
bool IsWholeUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int following = lead < 0x80                   ? 0
                              : lead >= 0xc0 && lead < 0xe0 ? 1
                              : lead >= 0xe0 && lead < 0xf0 ? 2
                              : lead >= 0xf0 && lead < 0xf8 ? 3
                                                            : -1;
        if (following < 0 || text.size() - at < static_cast<size_t>(following)) return false;
        for (int i = 0; i < following; ++i) {
            if ((static_cast<unsigned char>(text[at++]) & 0xc0) != 0x80) return false;
        }
    }
    return true;
}

}  // namespace

bool ParseXml(TiXmlDocument& doc, const std::string& text, const std::string& source) {
    doc.Clear();
    if (IsNestedTooDeep(text)) {
        Log("%s: elements are nested more than %d deep", source.c_str(), kMaxXmlDepth);
        return false;
    }
    if (!IsWholeUtf8(text)) {
        Log("%s: not well-formed XML: a character is not UTF-8", source.c_str());
        return false;
    }
    // TinyXML has no hook for its own allocations, so a parsed document lives on the heap, whatever arena is current.
    doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (doc.Error()) Log("%s: not well-formed XML: %s", source.c_str(), doc.ErrorDesc());
    return !doc.Error();
}

bool LoadXmlResource(TiXmlDocument& doc, const std::string& path) {
    std::string text;
    return ReadAllFile(path, text) && ParseXml(doc, text, path);
}

CryptoService::CryptoService() {
    // Players' files depend on these two numbers: never change them. Any odd factor permutes the bytes.
    constexpr unsigned kFactor = 167;
    constexpr unsigned kOffset = 91;
    for (unsigned byte = 0; byte < forward_.size(); ++byte) {
        forward_[byte] = static_cast<std::uint8_t>(byte * kFactor + kOffset);
        inverse_[forward_[byte]] = static_cast<std::uint8_t>(byte);
    }
}

bool CryptoService::OpenDoc(TiXmlDocument& doc, const char* name, bool scrambled) {
    std::string text;
    if (!ReadFileIfPresent(WritablePathToResource(name), text) && !ReadFileIfPresent(name, text)) return false;
    return ParseXml(doc, scrambled ? CryptoService().DecryptString(std::move(text)) : text, name);
}

bool CryptoService::SaveDoc(const TiXmlDocument& doc, const char* name) {
    TiXmlPrinter printer;
    printer.SetIndent("    ");
    printer.SetLineBreak("\n");
    doc.Accept(&printer);
    return WriteFileAtomically(WritablePathToResource(name), CryptoService().CryptString(printer.CStr()));
}

std::vector<std::uint8_t> CryptoService::CryptString(const std::string& text) const {
    std::vector<std::uint8_t> scrambled(text.size());
    std::ranges::transform(text, scrambled.begin(), [this](unsigned char byte) { return forward_[byte]; });
    return scrambled;
}

std::string CryptoService::DecryptString(std::string scrambled) const {
    for (char& byte : scrambled) byte = static_cast<char>(inverse_[static_cast<unsigned char>(byte)]);
    return scrambled;
}
