// Reads the sound group file, which lists the effects' files, volumes and groups:
//
//     CIwResGroup {
//         "./sfx/Goblin_Die1.wav[duration=300]"
//         "./more.itx"
//     }
//     CIwSoundSpec {
//         name Goblin_Die1
//         vol 0.5
//     }
//     CIwSoundGroup {
//         name deaths
//         maxPolyphony 2
//         killOldest true
//         addSpec Goblin_Die1
//     }
//
// An effect is named after its file. Blocks apply in order, so list a file before the blocks that name it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CIwSoundGroup;
class CIwSoundSpec;

class CIwSoundResourceLoader {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    CIwSoundResourceLoader();
    ~CIwSoundResourceLoader();

    // Replaces what was loaded. A malformed block is logged and ends the read, and what came before it stays. A missing
    // file is logged too, but is no failure.
    bool LoadFromFile(const std::string& path);
    // Adds to what was loaded.
    bool LoadFromFileImp(const std::string& path);
    // Applies one block. Fails only when an included file does.
    bool ParsePropertiesOfClass(const std::string& filePath, const std::string& className, const Entries& entries);

    // The effect of that name, preloaded, or null.
    CIwSoundSpec* soundByResource(const std::string& name);
    void DeallocateResource();

private:
    bool ApplyResGroup(const std::string& filePath, const Entries& entries);
    void AddSoundFile(const std::string& directory, const std::string& word);
    void ApplySpec(const Entries& entries);
    void ApplyGroup(const Entries& entries);

    // A name that was asked for before its file was listed stays without an effect.
    std::map<std::string, std::unique_ptr<CIwSoundSpec>> specs_;
    std::map<std::string, std::unique_ptr<CIwSoundGroup>> groups_;
    int includeDepth_ = 0;
};

constexpr int kMalformedBlock = -1;

// Reads the class name at `position` and returns the position after it. After a comment, the name is empty.
unsigned GetClass(const std::string& text, unsigned position, std::string& name);
// Hands the lines between the next braces to the handler, and returns the position after them or kMalformedBlock.
int ParseClass(const std::string& text, unsigned position, const std::string& className,
               const std::function<bool(const std::string&)>& lineHandler);
// The first two words of a line, each prepared as below.
void ParseKeyAndValue(std::string& key, std::string& value, const std::string& line);
// Drops leading dots and the quotes, and turns slashes into backslashes.
std::string PrepareValue(std::string text);
// Splits "name[key=value,key=value]".
void ParseFileNameAndProperties(const std::string& word, std::string& fileName,
                                std::map<std::string, std::string>& properties);
