/*
 * Hands out callables that log each call and then look up a prepared answer by method name alone,
 * whatever the signature.
 */
#include "support/recording_class.h"

#include <algorithm>

namespace Testing {

using namespace Engine::Java;

void RecordingClass::Answer(const std::string& method, Value result) {
    AnswerWith(method, [result = std::move(result)](Arguments) { return result; });
}

int RecordingClass::Count(std::string_view method) const {
    return static_cast<int>(std::ranges::count(calls, method, &Call::name));
}

std::vector<std::vector<Value>> RecordingClass::CallsOf(std::string_view method) const {
    std::vector<std::vector<Value>> found;
    for (const Call& call : calls) {
        if (call.name == method) found.push_back(call.arguments);
    }
    return found;
}

Method RecordingClass::FindMethod(MethodKind kind, std::string_view name, std::string_view signature) {
    // Removal is checked only here, so a method already handed out keeps working.
    if (removed_.contains(name)) return {};
    return [this, call = Call{kind, std::string(name), std::string(signature)}](Arguments arguments) {
        // Logged before the answer runs. The answer is looked up on each call, so it can be set or
        // changed after the game has found the method. The callable holds `this` and must not
        // outlive the object.
        calls.emplace_back(call).arguments.assign(arguments.begin(), arguments.end());
        const auto answer = answers_.find(call.name);
        return answer == answers_.end() ? Value() : answer->second(arguments);
    };
}

}  // namespace Testing
