/*
 * Takes a bridge from its description to callable Java methods. Init does nothing while the class
 * found earlier still exists; otherwise Start finds the class, runs its constructor, looks up the
 * methods and registers the natives. Invoke then calls a method by its position in that list,
 * while native methods come back through Fire to the registered callbacks. Bridges enter a shared
 * list as they are constructed, which lets ResetAll reach them.
 */
#include "platform/java/bridge.h"

#include <algorithm>
#include <optional>

#include "core/autorelease_pool.h"

using namespace Engine::Java;

namespace {

// A local static, since bridges at file scope in different sources are constructed in no fixed
// order. The first one creates the list, which is therefore destroyed after the bridges that erase
// themselves from it.
std::vector<JavaBridge*>& AllBridges() {
    static std::vector<JavaBridge*> bridges;
    return bridges;
}

std::shared_ptr<Class> FindClass(Environment* env, const char* path) { return env ? env->FindClass(path) : nullptr; }

}  // namespace

bool RegisterNativeMethods(Environment* env, const char* classPath, std::span<const NativeMethod> natives) {
    const std::shared_ptr<Class> javaClass = FindClass(env, classPath);
    return javaClass && javaClass->RegisterNatives(natives);
}

void RunFromJava(const std::function<void()>& gameCode) {
    std::optional<AutoreleasePool> pool;
    if (AutoreleasePoolManager::Instance()) pool.emplace();
    gameCode();
}

JavaBridge::JavaBridge(const JavaBridgeInfo& info) : info_(info) { AllBridges().push_back(this); }

JavaBridge::~JavaBridge() { std::erase(AllBridges(), this); }

int JavaBridge::Init() {
    if (!class_.expired()) return kS3eSuccess;
    // A bridge that gave up stays unavailable, and says so: reported as up, it would promise calls that do nothing.
    if (gaveUp_) return kS3eFailure;
    if (Start()) {
        s3eEdkJniTrace(info_.traceName, "%s init success", info_.traceName);
        return kS3eSuccess;
    }
    s3eEdkJniTrace(info_.traceName, "One or more java methods could not be found");
    gaveUp_ = !info_.retries;
    return kS3eFailure;
}

bool JavaBridge::Start() {
    Environment* env = s3eEdkJNIGetEnv();
    const std::shared_ptr<Class> javaClass = FindClass(env, info_.classPath);
    if (!javaClass) return false;

    if (!info_.methods.empty()) {
        const Method constructor = javaClass->FindMethod(MethodKind::Instance, "<init>", "()V");
        if (!constructor) return false;
        constructor({});
    }
    // A failed start can leave some entries behind, and Invoke relies on entry i here belonging to
    // entry i of info_.methods.
    methods_.clear();
    for (const JavaMethod& method : info_.methods) {
        methods_.push_back(javaClass->FindMethod(MethodKind::Instance, method.name, method.signature));
        if (!methods_.back()) return false;
    }
    const char* nativesClass = info_.nativesClassPath ? info_.nativesClassPath : info_.classPath;
    if (!info_.natives.empty() && !RegisterNativeMethods(env, nativesClass, info_.natives)) return false;

    // Set last, so that a start that fails half way leaves the bridge down.
    class_ = javaClass;
    return true;
}

void JavaBridge::Terminate() {
    class_.reset();
    methods_.clear();
    gaveUp_ = false;
}

// Needs a bridge that is up. A name that is not in info_.methods gives an index past the end, for
// which at() throws std::out_of_range.
Value JavaBridge::Invoke(std::string_view method, const std::vector<Value>& arguments) {
    const auto entry = std::ranges::find(info_.methods, method, &JavaMethod::name);
    return methods_.at(entry - info_.methods.begin())(arguments);
}

int JavaBridge::InvokeStatic(std::string_view method, const std::string& signature,
                             const std::vector<Value>& arguments) {
    if (!Available()) return kS3eFailure;
    const Method found = class_.lock()->FindMethod(MethodKind::Static, method, signature);
    if (!found) return kS3eFailure;
    found(arguments);
    return kS3eSuccess;
}

int JavaBridge::Register(int id, s3eCallback function, void* userData) {
    return Available() ? callbacks_.Register(id, function, userData) : kS3eFailure;
}

int JavaBridge::UnRegister(int id, s3eCallback function) {
    return Available() ? callbacks_.UnRegister(id, function) : kS3eFailure;
}

void JavaBridge::Fire(int id, const void* systemData) {
    RunFromJava([&] { callbacks_.CallEvent(id, const_cast<void*>(systemData)); });
}

// Terminate leaves the callbacks registered, so they are cleared separately.
void JavaBridge::ResetAll() {
    for (JavaBridge* bridge : AllBridges()) {
        bridge->Terminate();
        bridge->callbacks_ = {};
    }
}
