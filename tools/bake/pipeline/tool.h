// Runs the outside programs that the baker relies on.
#pragma once

#include <string>
#include <vector>

#include "bake/pipeline/files.h"

namespace Bake {

// Runs {"program", "argument", ...} from the PATH, without a shell, and waits for it. When it is missing or fails,
// throws a BakeError that names `source` and quotes the program's complaint. Exchange data through a ScratchFolder.
void RunTool(const Path& source, std::vector<std::string> command);

}  // namespace Bake
