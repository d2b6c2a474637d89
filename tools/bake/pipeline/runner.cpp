/*
 * Decides which jobs are out of date, runs them in parallel and deletes files that no job claims
 * any more. Plan hashes each selected job's inputs and compares the result with the stamp left by
 * the last run, queueing a task where they differ. Bake then runs the queue; a finished task
 * leaves a new stamp with its hash and the files it wrote. Names that may have lost their owner
 * gather in formerFiles_ along the way, and are checked against the stamps once all tasks have
 * ended.
 */
#include "bake/pipeline/runner.h"

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace Bake {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kStampFolder = ".stamps";
constexpr std::string_view kStampExtension = ".stamp";

// Stored as text with the hash on the first line and one file name on each line after it. An empty
// hash marks a job that has not finished, and never equals a computed one.
struct Stamp {
    std::string hash;
    std::set<std::string> files;
};

Stamp ReadStamp(const Path& file) {
    Stamp stamp;
    // A job that has never run gets an empty stamp, and is therefore baked.
    if (!fs::exists(file)) return stamp;
    std::istringstream lines(ReadFile(file));
    std::getline(lines, stamp.hash);
    for (std::string name; std::getline(lines, name);) stamp.files.insert(name);
    return stamp;
}

void WriteStamp(const Path& file, const Stamp& stamp) {
    std::string text = stamp.hash + '\n';
    for (const std::string& name : stamp.files) text += name + '\n';
    WriteFile(file, text);
}

std::string HashOfInputs(const Step& step, const Job& job, const Content& content) {
    std::string digest = step.codeVersion + '\n' + job.settings;
    // A folder counts as the files in it. Names are hashed along with contents, so adding,
    // removing or renaming a file changes the result too. An input that cannot be read throws,
    // which fails this job alone.
    for (const Path& input : job.inputs) {
        for (const Path& file : fs::is_directory(content.FullPath(input)) ? content.List(input) : std::vector{input}) {
            digest += '\n' + file.string() + ' ' + std::to_string(std::hash<std::string>()(content.Read(file)));
        }
    }
    return std::to_string(std::hash<std::string>()(digest));
}

bool Matches(std::string_view pattern, std::string_view name) {
    // A star is special only at the end: "models/gob*" matches "models/goblin", while a pattern
    // without one must match the whole name.
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

std::string SecondsSince(Clock::time_point start) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << std::chrono::duration<double>(Clock::now() - start).count() << " s";
    return text.str();
}

class Runner {
public:
    Runner(const Options& options, std::ostream& progress, std::ostream& errors)
        : options_(options), content_(options.content), progress_(progress), errors_(errors) {}

    void Plan(const Step& step) {
        // Compares the part of a filter before the slash, so "models/goblin" still gets the step
        // "models" planned. Steps that no filter names are not planned at all.
        const auto namesStep = [&](const std::string& only) { return only.substr(0, only.find('/')) == step.name; };
        if (!options_.only.empty() && std::ranges::none_of(options_.only, namesStep)) return;
        Attempt(step.name, [&] {
            // Collects the stamps of unselected jobs as well, because RetireOtherJobs treats
            // whatever is absent from this set as a former job.
            std::set<Path> stamps;
            for (Job& job : step.plan(content_)) {
                const std::string name = step.name + '/' + job.name;
                // Thrown outside the inner Attempt, so it ends the planning of the whole step and
                // skips the retiring below. Jobs queued before it still run.
                if (!stamps.insert(StampOf(name)).second) throw BakeError(job.name, "two jobs have this name");
                if (IsSelected(step.name) || IsSelected(name))
                    Attempt(name, [&] { Queue(step, std::move(job), name); });
            }
            // Skipped when a filter picks only single jobs of the step.
            if (IsSelected(step.name)) RetireOtherJobs(step, stamps);
        });
    }

    Summary Bake() {
        const Clock::time_point start = Clock::now();
        for (const std::string& only : options_.only) {
            if (!usedFilters_.contains(only)) Report("--only " + only, "no such step or job");
        }

        // Each core takes the longest job left; with none left, it helps in the other jobs' parallel loops.
        std::ranges::stable_sort(tasks_, std::greater(), [](const Task& task) { return task.job.seconds; });
        // Threads share this counter, so each task is taken exactly once, in sorted order.
        std::atomic<std::size_t> next = 0;
        tbb::task_arena arena(options_.threads > 0 ? options_.threads : tbb::task_arena::automatic);
        arena.execute([&] {
            // One iteration for each thread of the arena. An iteration that starts late finds the
            // queue empty and simply ends.
            tbb::parallel_for(0, arena.max_concurrency(), [&](int) {
                for (std::size_t i = next++; i < tasks_.size(); i = next++) {
                    Attempt(tasks_[i].name, [&] { Execute(tasks_[i]); });
                }
            });
        });
        // Has to wait for every task, since only then are the stamps and formerFiles_ complete.
        RemoveOrphans();

        progress_ << "Assets: " << summary_.baked << " baked, " << summary_.upToDate << " up to date";
        if (summary_.failed > 0) progress_ << ", " << summary_.failed << " FAILED";
        progress_ << " (" << SecondsSince(start) << ")" << std::endl;
        return summary_;
    }

private:
    struct Task {
        std::string name;
        Job job;
        std::string hash;
    };

    Path StampFolder() const { return options_.output / kStampFolder; }
    // The extension is appended, not swapped, so that jobs "a.png" and "a.svg" get separate
    // stamps, "a.png.stamp" and "a.svg.stamp".
    Path StampOf(const std::string& name) const { return (StampFolder() / name).concat(kStampExtension); }

    std::vector<Path> StampsIn(const Path& folder) const {
        // With an empty root the listed names are the paths themselves, in the same form as
        // StampOf gives, so the two can be compared.
        return fs::is_directory(folder) ? Content({}).List(folder, kStampExtension) : std::vector<Path>();
    }

    bool IsSelected(const std::string& name) {
        bool selected = options_.only.empty();
        // Goes on after a match, so that every filter fitting this name is noted as used.
        for (const std::string& only : options_.only) {
            if (!Matches(only, name)) continue;
            usedFilters_.insert(only);
            selected = true;
        }
        return selected;
    }

    void Queue(const Step& step, Job job, const std::string& name) {
        std::string hash = HashOfInputs(step, job, content_);
        const Stamp stamp = ReadStamp(StampOf(name));
        const auto exists = [&](const std::string& file) { return fs::exists(options_.output / file); };
        // Asking for sheets runs even unchanged jobs, since a skipped job would draw none. A
        // missing output file also brings its job back.
        if (!options_.force && options_.sheets.empty() && stamp.hash == hash &&
            std::ranges::all_of(stamp.files, exists)) {
            ++summary_.upToDate;
        } else {
            tasks_.push_back({name, std::move(job), std::move(hash)});
        }
    }

    void RetireOtherJobs(const Step& step, const std::set<Path>& current) {
        for (const Path& stamp : StampsIn(StampFolder() / step.name)) {
            if (current.contains(stamp)) continue;
            // The names must be saved before the stamp goes, as it is the only record of what the
            // job wrote.
            formerFiles_.merge(ReadStamp(stamp).files);
            fs::remove(stamp);
        }
    }

    void Execute(const Task& task) {
        const Clock::time_point start = Clock::now();
        // Should the job fail or be interrupted, its files are a mix of old and new that no hash may vouch for.
        Stamp former = {.files = ReadStamp(StampOf(task.name)).files};
        // Keeps the old file names under an empty hash. If the job stops halfway, the next run
        // bakes it again and its earlier files still have an owner.
        WriteStamp(StampOf(task.name), former);

        Output output(options_.output, options_.sheets);
        task.job.run(output);
        // Reached only when the job did not throw.
        WriteStamp(StampOf(task.name), {task.hash, output.Written()});

        const std::lock_guard lock(mutex_);
        // Files that the job has just written again are in here too; RemoveOrphans takes them out
        // because the new stamp lists them.
        formerFiles_.merge(former.files);
        progress_ << '[' << ++summary_.baked << '/' << tasks_.size() << "] " << task.name << " (" << SecondsSince(start)
                  << ')' << std::endl;
    }

    // Removes the files that some job used to write and none writes now.
    void RemoveOrphans() {
        if (formerFiles_.empty()) return;
        for (const Path& stamp : StampsIn(StampFolder())) {
            // Reads the stamps of all steps, including those not planned in this run, so a file
            // that moved from one job to another survives.
            for (const std::string& file : ReadStamp(stamp).files) formerFiles_.erase(file);
        }
        for (const std::string& file : formerFiles_) fs::remove(options_.output / file);
    }

    // Turns an exception into a reported failure, so that one fault does not stop the other jobs
    // or steps.
    void Attempt(const std::string& name, const std::function<void()>& work) {
        try {
            work();
        } catch (const std::exception& error) {
            Report(name, error.what());
        }
    }

    void Report(const std::string& name, const std::string& fault) {
        // Must not be called with mutex_ held. The lock in Execute is already released by
        // unwinding when Attempt catches its exception.
        const std::lock_guard lock(mutex_);
        ++summary_.failed;
        errors_ << "error: " << fault << " [" << name << ']' << std::endl;
    }

    // A reference, so the options must outlive the runner.
    const Options& options_;
    Content content_;
    std::ostream& progress_;
    std::ostream& errors_;
    std::vector<Task> tasks_;
    // Filled while planning and read at the start of Bake.
    std::set<std::string> usedFilters_;
    // Guards formerFiles_, summary_ and the two streams while tasks run. Planning happens on one
    // thread and changes them without it.
    std::mutex mutex_;
    std::set<std::string> formerFiles_;
    Summary summary_;
};

}  // namespace

Summary Run(const std::vector<Step>& steps, const Options& options, std::ostream& progress, std::ostream& errors) {
    Runner runner(options, progress, errors);
    // All steps are planned before anything is baked, so that long jobs of different steps compete
    // in one queue.
    for (const Step& step : steps) runner.Plan(step);
    return runner.Bake();
}

}  // namespace Bake
