// Measures the game against its performance targets; scripts/bench runs it. A missed target is
// printed, and only a measurement that went wrong is a failure.
#include <gtest/gtest.h>

#include "bench/Benchmarks.h"
#include "bench/Report.h"

namespace {

auto* add(const char* name, void (*measure)(benchmark::State&), int iterations) {
    return benchmark::RegisterBenchmark(name, measure)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int count, char** arguments) {
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 2;

    // First, while the process's peak is still its own.
    add("sceneChanges", sceneChanges, 100);
    add("launch", launch, 11)->ArgName("first")->Arg(0)->Arg(1);
    add("wholeFrame", wholeFrame, 100)->ArgName("dinosaurs")->Arg(20)->Arg(200);
    add("fadingFrame", fadingFrame, 100);
    add("crowdedStep", crowdedStep, 21);
    add("frameAllocations", frameAllocations, 600);
    add("fight", fight, 1);
    benchmark::RunSpecifiedBenchmarks();
    printReport();
    // The driver and the measurements complain through the test library.
    return testing::UnitTest::GetInstance()->Failed() ? 1 : 0;
}
