// The measurements. Each enters its rows in the report.
#pragma once

#include <benchmark/benchmark.h>

// The argument is the number of dinosaurs on the screen.
void wholeFrame(benchmark::State& state);
// Five dead dinosaurs lying still, half faded, against the same five opaque.
void fadingFrame(benchmark::State& state);
void crowdedStep(benchmark::State& state);
void frameAllocations(benchmark::State& state);
// The argument is 1 for a first launch, and 0 for one that finds a saved game.
void launch(benchmark::State& state);
void fight(benchmark::State& state);
void sceneChanges(benchmark::State& state);
