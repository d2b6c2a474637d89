// A Java class that has every method, and writes down each call.
#pragma once

#include <set>

#include "engine/java.h"

namespace Testing {

// Call back into the game with CallNative(name, {arguments}); the call arrives with the next frame.
class RecordingClass final : public Engine::Java::Class {
public:
    using Value = Engine::Java::Value;

    struct Call {
        Engine::Java::MethodKind kind;
        std::string name;
        std::string signature;
        std::vector<Value> arguments;
    };

    // A method without an answer gives zero, false or null.
    void Answer(const std::string& method, Value result);
    void AnswerWith(const std::string& method, Engine::Java::Method body) { answers_[method] = std::move(body); }
    // Takes away a method, the constructor "<init>", or a native.
    void Remove(const std::string& member) { removed_.insert(member); }

    int Count(std::string_view method) const;
    // The arguments of each call of that method, oldest first.
    std::vector<std::vector<Value>> CallsOf(std::string_view method) const;

    Engine::Java::Method FindMethod(Engine::Java::MethodKind kind, std::string_view name,
                                    std::string_view signature) override;

    std::vector<Call> calls;

private:
    bool DeclaresNative(std::string_view name, std::string_view) const override { return !removed_.contains(name); }

    std::map<std::string, Engine::Java::Method> answers_;
    std::set<std::string, std::less<>> removed_;
};

}  // namespace Testing
