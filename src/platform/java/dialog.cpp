/*
 * Shows an alert box through one JavaBridge and reports the button that was pressed.
 * s3eDialogAlertBox sends the texts and the id to Java; the answer arrives in
 * Dialog_dialogCallback, which fires DialogCallbackResult with that id.
 */
#include "platform/java/dialog.h"

#include "platform/java/bridge.h"

using namespace Engine::Java;

namespace {

void Dialog_dialogCallback(Arguments arguments);

constexpr JavaMethod kMethods[] = {
    {"s3eDialogAlertBox",
     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)Z"},
};
constexpr NativeMethod kNatives[] = {{"native_dialogCallback", "(II)V", Dialog_dialogCallback}};

JavaBridge bridge({.traceName = "s3eDialog", .classPath = kDialogClass, .methods = kMethods, .natives = kNatives});

void Dialog_dialogCallback(Arguments arguments) {
    // Java passes the button first and the id second: (2, 7) becomes id 7, button 2. The struct
    // lives only until Fire returns.
    const s3eDialogCallbackData answer{.id = arguments[1].As<int>(), .button = arguments[0].As<int>()};
    bridge.Fire(DialogCallbackResult, &answer);
}

}  // namespace

bool s3eDialogAvailable() { return bridge.Available(); }
int s3eDialogInit() { return bridge.Init(); }
void s3eDialogTerminate() { bridge.Terminate(); }

int s3eDialogRegister(s3eDialogCallback id, s3eCallback function, void* userData) {
    return bridge.Register(id, function, userData);
}

int s3eDialogUnRegister(s3eDialogCallback id, s3eCallback function) { return bridge.UnRegister(id, function); }

int s3eDialogAlertBox(const s3eDialogAlertInfo* info) {
    // A null info fails before the bridge is started. A false from Java counts as failure too.
    const bool shown = info && bridge.Query(__func__, false, info->message, info->title, info->buttons[0],
                                            info->buttons[1], info->buttons[2], info->id);
    return shown ? kS3eSuccess : kS3eFailure;
}

int s3eDialogIsOpen(int /*id*/) { return bridge.Init(); }
int s3eDialogClose(int /*id*/) { return kS3eFailure; }
