// The benchmark program's start: the starter of fresh processes is forked before anything runs.
#include "FirstRun.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    verdane::bench::StartFreshProcesses();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
