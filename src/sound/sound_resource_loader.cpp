/*
 * Reads the text files that list sounds and keeps the specs and groups built from them.
 * LoadFromFileImp walks a file block by block: GetClass finds the class name, ParseClass cuts what
 * stands between the braces into lines, and the entries go to the method for that class. A
 * CIwResGroup block adds sounds or reads further .itx files by recursion. Spec and group blocks
 * look up sounds already listed, so they must come after them. The loader owns the specs and
 * groups; soundByResource only lends a pointer.
 */
#include "sound/sound_resource_loader.h"

#include <algorithm>
#include <sstream>

#include "core/log.h"
#include "core/scope_guard.h"
#include "core/text_conversion.h"
#include "platform/audio/sound_group.h"
#include "platform/audio/sound_spec.h"
#include "platform/files.h"

namespace {

constexpr size_t npos = std::string::npos;
constexpr const char* kWhitespace = " \t\n\v\f\r";
constexpr const char* kClassNameEnd = " \t\n\v\f\r{";
// Deeper than this, a file surely includes itself.
constexpr int kMaxIncludeDepth = 16;

// The position that a search found, or the end of the text.
unsigned OrEnd(size_t position, const std::string& text) {
    return static_cast<unsigned>(std::min(position, text.size()));
}

std::string DirectoryOf(const std::string& path) {
    const size_t separator = path.rfind('\\');
    return separator == npos ? "" : path.substr(0, separator);
}

// What stands between the last dot and the backslash before it.
std::string SpecNameOf(const std::string& word) {
    // The word \hit.wav[duration=900] gives hit. Without a dot, or a backslash before it, the name
    // is empty.
    const size_t dot = word.rfind('.');
    const size_t separator = dot == npos ? npos : word.rfind('\\', dot);
    return separator == npos ? "" : word.substr(separator + 1, dot - separator - 1);
}

const std::string* FindName(const CIwSoundResourceLoader::Entries& entries) {
    const auto entry = std::ranges::find_if(entries, [](const auto& pair) { return pair.first == "name"; });
    return entry == entries.end() ? nullptr : &entry->second;
}

}  // namespace

// Returns the place where the name ends. Blanks and comments leave name empty but still move on.
// Within the text, only an opening brace right at position gives position back, which the caller
// takes as a missing class name.
unsigned GetClass(const std::string& text, unsigned position, std::string& name) {
    name.clear();
    const unsigned start = OrEnd(text.find_first_not_of(kWhitespace, position), text);
    if (text.compare(start, 2, "//") == 0) {
        const size_t lineFeed = text.find('\n', start);
        return OrEnd(lineFeed == npos ? npos : lineFeed + 1, text);
    }
    const unsigned end = OrEnd(text.find_first_of(kClassNameEnd, start), text);
    name = text.substr(start, end - start);
    return end;
}

int ParseClass(const std::string& text, unsigned position, const std::string& /*className*/,
               const std::function<bool(const std::string&)>& lineHandler) {
    const size_t open = text.find('{', position);
    // Without an opening brace, open is npos and this search fails too, so one test covers both.
    // The first closing brace ends the block; blocks do not nest.
    const size_t close = text.find('}', open);
    if (close == npos) return kMalformedBlock;

    size_t lineStart = open + 1;
    for (size_t at = lineStart; at <= close; ++at) {
        if (text[at] != '\n' && at != close) continue;
        if (!lineHandler(text.substr(lineStart, at - lineStart))) return kMalformedBlock;
        // The next piece starts with the line feed itself, which the stream in ParseKeyAndValue
        // skips as whitespace.
        lineStart = at;
    }
    return static_cast<int>(close + 1);
}

void ParseKeyAndValue(std::string& key, std::string& value, const std::string& line) {
    // Only the first two words of a line count. A lone word leaves the value empty, and that is
    // how ApplyResGroup knows a file name.
    std::string first;
    std::string second;
    std::istringstream(line) >> first >> second;
    key = PrepareValue(first);
    value = PrepareValue(second);
}

std::string PrepareValue(std::string text) {
    // If there is nothing but dots and quotes, the search gives npos and the whole text goes.
    // Otherwise ./hit.wav keeps its slash, which becomes the backslash that joins it to a
    // directory.
    text.erase(0, text.find_first_not_of(".\""));
    if (text.ends_with('"')) text.pop_back();
    for (size_t slash = text.find('/'); slash != npos; slash = text.find('/', slash)) {
        text[slash] = '\\';
        if (text[slash + 1] == '/') text.erase(slash + 1, 1);
    }
    return text;
}

void ParseFileNameAndProperties(const std::string& word, std::string& fileName,
                                std::map<std::string, std::string>& properties) {
    const size_t open = word.find('[');
    fileName = word.substr(0, open);
    properties.clear();
    if (open == npos) return;

    // In \hit.wav[duration=900] the brackets stand at 8 and 21, so the 12 characters from 9 on are
    // taken. Without a closing bracket the count is huge, and the rest of the word is taken.
    std::istringstream list(word.substr(open + 1, word.find(']', open) - open - 1));
    for (std::string pair; std::getline(list, pair, ',');) {
        const size_t equals = pair.find('=');
        if (equals != npos) properties.emplace(pair.substr(0, equals), pair.substr(equals + 1));
    }
}

CIwSoundResourceLoader::CIwSoundResourceLoader() = default;

CIwSoundResourceLoader::~CIwSoundResourceLoader() { DeallocateResource(); }

void CIwSoundResourceLoader::DeallocateResource() {
    // The effects go first: stopping their voices still touches their groups.
    specs_.clear();
    groups_.clear();
}

bool CIwSoundResourceLoader::LoadFromFile(const std::string& path) {
    // Frees what an earlier load made, so pointers that soundByResource gave out before are no
    // longer valid. Includes go through LoadFromFileImp instead, which keeps what has been read so
    // far.
    DeallocateResource();
    return LoadFromFileImp(path);
}

bool CIwSoundResourceLoader::LoadFromFileImp(const std::string& path) {
    // The first file runs at depth 0, so sixteen includes may nest below it and the seventeenth is
    // refused.
    if (includeDepth_ > kMaxIncludeDepth) {
        Log("%s: includes are nested more than %d deep", path.c_str(), kMaxIncludeDepth);
        return false;
    }
    const auto deeper = ScopedValue(includeDepth_, includeDepth_ + 1);

    std::string text;
    // A file that cannot be read counts as an empty one, so a missing include does not end the
    // load.
    if (!ReadAllFile(path, text)) return true;
    text.resize(OrEnd(text.find('\0'), text));

    for (unsigned position = 0; position < text.size();) {
        std::string className;
        const unsigned afterName = GetClass(text, position, className);
        if (afterName == position) {
            Log("%s: a block has no class name", path.c_str());
            return false;
        }
        position = afterName;
        if (className.empty()) continue;

        Entries entries;
        const int afterBlock = ParseClass(text, position, className, [&](const std::string& line) {
            Entries::value_type entry;
            ParseKeyAndValue(entry.first, entry.second, line);
            if (!entry.first.empty() || !entry.second.empty()) entries.push_back(std::move(entry));
            return true;
        });
        if (afterBlock == kMalformedBlock) {
            Log("%s: a %s block lacks a brace", path.c_str(), className.c_str());
            return false;
        }
        if (!ParsePropertiesOfClass(path, className, entries)) return false;
        position = static_cast<unsigned>(afterBlock);
    }
    return true;
}

bool CIwSoundResourceLoader::ParsePropertiesOfClass(const std::string& filePath, const std::string& className,
                                                    const Entries& entries) {
    if (className == "CIwResGroup") return ApplyResGroup(filePath, entries);
    if (className == "CIwSoundSpec") ApplySpec(entries);
    if (className == "CIwSoundGroup") ApplyGroup(entries);
    return true;
}

bool CIwSoundResourceLoader::ApplyResGroup(const std::string& filePath, const Entries& entries) {
    // Words are taken relative to the file that lists them: \fx\a.itx in Sound\sound.group is read
    // as Sound\fx\a.itx, and the words in that file then start from Sound\fx.
    const std::string directory = DirectoryOf(filePath);
    for (const auto& [word, value] : entries) {
        if (word.empty() || !value.empty()) continue;
        if (!word.ends_with(".itx")) {
            AddSoundFile(directory, word);
        } else if (!LoadFromFileImp(directory + word)) {
            return false;
        }
    }
    return true;
}

void CIwSoundResourceLoader::AddSoundFile(const std::string& directory, const std::string& word) {
    const auto [entry, isNew] = specs_.try_emplace(SpecNameOf(word));
    // The first file of a name wins; a later one with the same name is skipped.
    if (!isNew) return;

    std::string fileName;
    std::map<std::string, std::string> properties;
    ParseFileNameAndProperties(word, fileName, properties);
    entry->second = std::make_unique<CIwSoundSpec>();
    entry->second->filePath = PlatformPathFormatOrigin(directory + fileName);
    entry->second->duration = ConvertStringToInt(properties["duration"]);
}

void CIwSoundResourceLoader::ApplySpec(const Entries& entries) {
    const std::string* name = FindName(entries);
    CIwSoundSpec* spec = name ? specs_[*name].get() : nullptr;
    if (!spec) return;
    for (const auto& [key, value] : entries) {
        if (key == "vol") spec->volume.min = spec->volume.max = ConvertStringToFloat(value);
        if (key == "pitchMin") spec->pitch.min = ConvertStringToFloat(value);
        if (key == "pitchMax") spec->pitch.max = ConvertStringToFloat(value);
    }
}

void CIwSoundResourceLoader::ApplyGroup(const Entries& entries) {
    const std::string* name = FindName(entries);
    if (!name) return;
    std::unique_ptr<CIwSoundGroup>& group = groups_[*name];
    if (!group) group = std::make_unique<CIwSoundGroup>();
    for (const auto& [key, value] : entries) {
        if (key == "maxPolyphony") group->maxPolyphony = static_cast<std::uint16_t>(ConvertStringToInt(value));
        if (key == "killOldest" && (value == "true" || value == "1")) group->killOldest = true;
        if (key == "addSpec") {
            const auto spec = specs_.find(value);
            // The slot may be empty, since a lookup with specs_[...] makes one for an unknown
            // name. The spec only points at its group, which groups_ owns; naming the spec in a
            // second group moves it there.
            if (spec != specs_.end() && spec->second) spec->second->group = group.get();
        }
    }
}

// Gives null for an unknown name. The loader keeps ownership, so the pointer lasts until the next
// LoadFromFile or the loader's end.
CIwSoundSpec* CIwSoundResourceLoader::soundByResource(const std::string& name) {
    CIwSoundSpec* spec = specs_[name].get();
    if (spec) spec->PreloadData();
    return spec;
}
