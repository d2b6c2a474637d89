/*
 * Answers the game's calls into Java with C++ classes built on SDL and the engine. Each
 * constructor registers its methods by name and JVM signature, either with a result fixed at that
 * moment or with a function to run. InstallJavaClasses then places one instance of each class in
 * the environment. Where the game expects an answer through a native callback, CallNative is used
 * before the Java method returns.
 */
#include "desktop/java_classes.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

#include "engine/services.h"
#include "platform/build_settings.h"
#include "platform/java/class_paths.h"

namespace Desktop {
namespace {

using namespace Engine::Java;
using enum MethodKind;

const std::string kString = "Ljava/lang/String;";

std::string Text(const Value& value) { return value.As<std::string>(); }

// Works on bytes, not characters, so a UTF-8 "é" (C3 A9) becomes "%C3%A9". The loop variable is
// unsigned because std::isalnum must not be given a negative value. "@" is kept so that an address
// stays in its usual form.
std::string PercentEncode(const std::string& text) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || std::string_view("-._~@").find(static_cast<char>(c)) != std::string_view::npos) {
            encoded += static_cast<char>(c);
        } else {
            // The high and low half of the byte: "&" is 38, so 38 / 16 = 2 and 38 % 16 = 6 give
            // "%26".
            encoded += {'%', kHex[c / 16], kHex[c % 16]};
        }
    }
    return encoded;
}

class DesktopClass : public Class {
protected:
    DesktopClass() { DefineConstant(Instance, "<init>", "()V", {}); }

    // The result is captured by copy when the method is registered, so later changes to its source
    // are not seen.
    void DefineConstant(MethodKind kind, std::string name, std::string signature, Value result) {
        Define(kind, std::move(name), std::move(signature), [result](Arguments) { return result; });
    }
    // Commands are always static, and hand back an empty Value because their signatures end in V.
    void DefineCommand(std::string name, std::string signature, std::function<void(Arguments)> command) {
        Define(Static, std::move(name), std::move(signature), [command](Arguments arguments) {
            command(arguments);
            return Value();
        });
    }
};

class Utility final : public DesktopClass {
public:
    explicit Utility(bool phone) {
        // Screen sizes on either side of the display's limit of 428 between phones and tablets, so that the device
        // chosen on the command line decides, whatever the size of the window.
        constexpr int kPhoneScreenSize = 300;
        constexpr int kTabletScreenSize = 1010;
        constexpr int kNoReviewRan = 1;
        static constexpr char kReviewCallback[] = "native_openGooglePlayReviewStatusCallback";
        // SDL reports MiB. The product is taken in 64 bits and capped, as 2 TiB is 2097152 * 1024
        // = 2147483648 KiB, one more than an int holds.
        const auto memoryKiB = static_cast<int>(std::min<int64_t>(int64_t{SDL_GetSystemRAM()} * 1024, INT_MAX));

        DefineConstant(Static, "GetTotalMemory", "()I", memoryKiB);
        DefineConstant(Static, "getApplicationName", "()" + kString, GetBuildSettings().appName);
        DefineConstant(Static, "getApplicationPackageName", "()" + kString, GetBuildSettings().packageName);
        DefineConstant(Instance, "getScreenInchSize", "()I", phone ? kPhoneScreenSize : kTabletScreenSize);
        DefineCommand("DeviceBacklightOn", "(Z)V",
                      [](Arguments on) { (on[0].As<bool>() ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)(); });
        // Only queues the event, so the current frame is finished before the frame loop sees it
        // and stops.
        DefineCommand("finishApp", "()V", [](Arguments) {
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        // The first link is for a store's own app.
        DefineCommand("s3eOpenGooglePlayMarketActivity", "(" + kString + kString + ")V",
                      [](Arguments links) { Engine::OpenUrl(Text(links[1])); });
        DeclareNative(kReviewCallback, "(I)V");
        // No review is shown; the callback gets its status straight away, so the game is not left
        // waiting.
        DefineCommand("openGooglePlayReview", "()V",
                      [this](Arguments) { CallNative(kReviewCallback, {kNoReviewRan}); });
    }
};

class EngineSupport final : public DesktopClass {
public:
    EngineSupport() {
        DefineConstant(Static, "isCutoutEnabled", "()Z", false);
        DefineConstant(Static, "getSafeInsets", "()[I", nullptr);
    }
};

class Dpi final : public DesktopClass {
public:
    Dpi() {
        float dpi = 0;
        // Asks for the horizontal density of the first display, once. Video must already be
        // running, or the call fails and the game is told 0. Otherwise the value is rounded, so
        // 95.6 becomes 96.
        if (SDL_GetDisplayDPI(0, nullptr, &dpi, nullptr) != 0) dpi = 0;
        DefineConstant(Instance, "dpiExtGetDeviceDPI", "()I", static_cast<int>(std::lround(dpi)));
    }
};

class ShareMedia final : public DesktopClass {
public:
    ShareMedia() {
        constexpr int kFailed = 1;
        DefineConstant(Instance, "shareMediaIsReadyForUse", "()Z", false);
        DefineConstant(Instance, "shareMediaPost", "(" + kString + kString + kString + ")I", kFailed);
        // Without a recipient nothing is opened.
        DefineCommand("composeEmail", "(" + kString + kString + ")V", [](Arguments mail) {
            if (!Text(mail[0]).empty()) Engine::OpenUrl(MailtoLink(Text(mail[0]), Text(mail[1])));
        });
    }
};

class AlertDialog final : public DesktopClass {
public:
    AlertDialog() {
        DeclareNative(kCallback, "(II)V");
        // The arguments are message, title, three captions and the id that is passed back to the
        // callback.
        Define(Instance, "s3eDialogAlertBox", "(" + kString + kString + kString + kString + kString + "I)Z",
               [this](Arguments box) { return Show(box[0], box[1], box.subspan(2, 3), box[5].As<int>()); });
    }

private:
    static constexpr char kCallback[] = "native_dialogCallback";

    // Blocks until the player answers, so the callback comes before the game's own call returns.
    // False means that no box was shown, and then there is no callback.
    bool Show(const Value& message, const Value& title, Arguments captions, int id) {
        std::vector<SDL_MessageBoxButtonData> buttons;
        for (int i = 0; i < std::ssize(captions); ++i) {
            // A null caption adds no button, but the others keep their numbers: "Yes", null, "No"
            // gives buttons 0 and 2.
            if (captions[i].CString()) buttons.push_back({.buttonid = i, .text = captions[i].CString()});
        }
        const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                                     .window = SDL_GL_GetCurrentWindow(),
                                     .title = title.CString(),
                                     .message = message.CString(),
                                     .numbuttons = static_cast<int>(buttons.size()),
                                     .buttons = buttons.data()};
        // SDL also reports -1 when the box is closed without a button.
        int pressed = -1;
        if (SDL_ShowMessageBox(&box, &pressed) != 0) return false;
        CallNative(kCallback, {pressed, id});
        return true;
    }
};

}  // namespace

std::string MailtoLink(const std::string& recipient, const std::string& subject) {
    return "mailto:" + PercentEncode(recipient) + "?subject=" + PercentEncode(subject);
}

void InstallJavaClasses(Environment& java, bool phone) {
    java.Install(kEngineSupportClass, std::make_shared<EngineSupport>());
    java.Install(kUtilityClass, std::make_shared<Utility>(phone));
    java.Install(kDpiClass, std::make_shared<Dpi>());
    java.Install(kShareMediaClass, std::make_shared<ShareMedia>());
    java.Install(kDialogClass, std::make_shared<AlertDialog>());
}

}  // namespace Desktop
