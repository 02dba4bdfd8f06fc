// A class set made the way a school's script makes it: the tallymoor-cli
// program started afresh, 30 Quick Facts worksheets each followed by its
// answer key (60 pages) in one PDF. Prints the median wall time of the
// whole process, and the peak memory of a 30- and a 200-version set, which
// must stay level: pages are written as they are made.
// "--keep file.pdf" keeps the 30-version set for a look.

#include "benchtiming.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    int status = -1;
    double megabytes = 0;  // peak resident memory
};

// Runs the program to its end; its exit status and peak memory.
Run RunProgram(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    Run run;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
            run.status = WEXITSTATUS(status);
            run.megabytes = usage.ru_maxrss / 1024.0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

}  // namespace

int main(int argc, char** argv)
{
    // The look of a first start: a settings store of its own, no display.
    QTemporaryDir store;
    qputenv("XDG_CONFIG_HOME", (store.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (store.path() + QStringLiteral("/data")).toLocal8Bit());
    qunsetenv("DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    std::string output = (store.path() + QStringLiteral("/set.pdf")).toStdString();
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--keep")
            output = argv[i + 1];

    const auto classSet = [&](int versions) {
        return std::vector<std::string>{TALLYMOOR_CLI_BINARY, "new", "QuickFacts", "-o", output,
                                        "--versions", std::to_string(versions), "--seed", "1"};
    };
    bool ran = RunProgram(classSet(30)).status == 0;  // warms the file cache
    const double seconds = MedianMilliseconds(9, [&] { ran = RunProgram(classSet(30)).status == 0 && ran; }) / 1000;
    const Run thirty = RunProgram(classSet(30));
    const Run twoHundred = RunProgram(classSet(200));
    if (!ran || thirty.status != 0 || twoHundred.status != 0) {
        std::fprintf(stderr, "tallymoor-cli did not make the class set\n");
        return 2;
    }

    const bool fastEnough = seconds <= 0.10;
    const bool level = twoHundred.megabytes <= thirty.megabytes * 1.1;
    std::printf("class set of 30 worksheets and 30 answer keys (60 pages), process included: "
                "median %.3f s (target <= 0.10 s) %s\n",
                seconds, fastEnough ? "ok" : "TOO SLOW");
    std::printf("peak memory: 30 versions %.1f MB, 200 versions %.1f MB (target: level within 10%%) %s\n",
                thirty.megabytes, twoHundred.megabytes, level ? "ok" : "GROWS");
    return fastEnough && level ? 0 : 1;
}
