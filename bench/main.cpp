#include "alone.h"

#include <string_view>
#include <vector>

/// `--quick` runs every benchmark briefly, so that one that no longer runs fails; the other arguments are the usual.
/// The exit status is 1 when a benchmark has failed.
int main(int argc, char** argv) {
    std::vector<char*> arguments;
    for (int index = 0; index < argc; ++index) {
        if (index > 0 && std::string_view(argv[index]) == "--quick")
            bench::set_quick(true);
        else
            arguments.push_back(argv[index]);
    }
    static char short_runs[] = "--benchmark_min_time=0.01";
    if (bench::quick()) arguments.insert(arguments.begin() + 1, short_runs);
    int count = int(arguments.size());
    arguments.push_back(nullptr);

    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return bench::failures() == 0 ? 0 : 1;
}
