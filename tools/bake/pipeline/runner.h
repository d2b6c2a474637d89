// Runs the jobs that are out of date. Each finished job leaves a stamp in the pack: a hash of all that went into it,
// and the names of the files it wrote.
#pragma once

#include <iosfwd>

#include "bake/pipeline/job.h"

namespace Bake {

struct Options {
    Path content;
    Path output;
    Path sheets;                    // Empty for no contact sheets.
    std::vector<std::string> only;  // "step", "step/job" or "step/jo*"; empty for everything.
    bool force = false;
    int threads = 0;  // 0 for every core.
};

struct Summary {
    int baked = 0;
    int upToDate = 0;
    int failed = 0;
};

Summary Run(const std::vector<Step>& steps, const Options& options, std::ostream& progress, std::ostream& errors);

}  // namespace Bake
