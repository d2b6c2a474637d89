// The Java side as a desktop can truthfully offer it: the utility, the display's density, composing a mail and the
// alert box. Posting, ads, game services and analytics have no class here, so the game finds them absent.
#pragma once

#include <string>

#include "engine/java.h"

namespace Desktop {

// The utility reports a phone's screen size with `phone`, and a tablet's without.
void InstallJavaClasses(Engine::Java::Environment& java, bool phone);

// Escapes all that could end the address or add a field to it.
std::string MailtoLink(const std::string& recipient, const std::string& subject);

}  // namespace Desktop
