// Colour correction of a preview-sized picture: the table is built once per call, then every pixel
// costs one tetrahedral interpolation.

#include "helpers/correction/ColorCorrection.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

void CorrectPreview(benchmark::State& state) {
    const int width = int(state.range(0));
    const int height = width * 3 / 4;
    std::vector<std::uint8_t> source(std::size_t(width) * height * 3);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = std::uint8_t(i * 7919 % 251);
    std::vector<std::uint8_t> destination(source.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            correction::CorrectImage(destination.data(), source.data(), width, height, 30, -20, 40));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * width * height);
}
BENCHMARK(CorrectPreview)->Arg(160)->Arg(640);

void BuildTable(benchmark::State& state) {
    std::vector<correction::Node> nodes;
    for (auto _ : state)
        benchmark::DoNotOptimize(correction::BuildLookupTable(30, -20, 40, nodes));
}
BENCHMARK(BuildTable);

} // namespace
