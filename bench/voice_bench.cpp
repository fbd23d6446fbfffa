// A voice made ready to play: the first 20 s of a recording decoded, and
// brought to the bell's loudness, for each recording in the folder named by
// LUMBLE_BENCH_VOICES (run_bench.sh makes one 30-second tone per format).
#include "recordings/loudness.h"
#include "recordings/recording_decoder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

void decode(benchmark::State& state, const std::filesystem::path& file)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(lumble::decodeRecordingFile(file));
}

void decodeAndNormalise(benchmark::State& state, const std::filesystem::path& file)
{
    for (auto _ : state) {
        auto decoded = lumble::decodeRecordingFile(file);
        lumble::normaliseLoudness(decoded.pcm);
        benchmark::DoNotOptimize(decoded);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const char* folder = std::getenv("LUMBLE_BENCH_VOICES");
    if (!folder)
        return 2;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        benchmark::RegisterBenchmark(("decode/" + name).c_str(), decode, entry.path())
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("voice/" + name).c_str(), decodeAndNormalise, entry.path())
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
