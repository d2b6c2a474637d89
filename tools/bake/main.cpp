/*
 * Turns the command line into options and passes them with all the steps to the runner. After a
 * bake the exit code is 0 if the runner counts no failures and 1 otherwise; an exception is
 * printed and also gives 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/pipeline/runner.h"
#include "bake/steps.h"

int main(int argc, char** argv) try {
    Bake::Options options;
    CLI::App app("Bakes Quorvath's assets from their sources.");
    app.add_option("content", options.content, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("output", options.output, "The folder of the asset pack")->required();
    app.add_option("--only", options.only, "Bake only this STEP or STEP/JOB; a trailing * matches any ending");
    app.add_option("--sheets", options.sheets, "Also write contact sheets to this folder (implies --force)");
    app.add_flag("--force", options.force, "Bake even what is up to date");
    app.add_option("-j,--threads", options.threads, "How many cores to use (default: all)");
    // For --help or bad arguments this returns from main itself, before anything is baked.
    CLI11_PARSE(app, argc, argv);

    return Bake::Run(Bake::AllSteps(), options, std::cout, std::cerr).failed == 0 ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
    return 1;
}
