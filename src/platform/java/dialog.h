// The bridge to the host's alert box.
#pragma once

#include <cstdint>

#include "platform/callback_engine.h"

struct s3eDialogAlertInfo {
    const char* message = nullptr;
    const char* title = nullptr;
    // A null caption hides its button.
    const char* buttons[3] = {};
    std::int32_t id = 0;
};

// The system data of DialogCallbackResult.
struct s3eDialogCallbackData {
    std::int32_t id;
    std::int32_t button;
};

enum s3eDialogCallback { DialogCallbackResult };

bool s3eDialogAvailable();
int s3eDialogInit();
void s3eDialogTerminate();
int s3eDialogRegister(s3eDialogCallback id, s3eCallback function, void* userData);
int s3eDialogUnRegister(s3eDialogCallback id, s3eCallback function);

int s3eDialogAlertBox(const s3eDialogAlertInfo* info);
// Open boxes are not tracked: the first only says whether the bridge is up, and the second always fails.
int s3eDialogIsOpen(int id);
int s3eDialogClose(int id);
