// Decodes the part of a recording that is played, once, as the player does,
// and prints the process's peak resident memory: a two-hour memo should cost
// what a short recording does.   voice_memory FILE
#include "recordings/recording_decoder.h"

#include <sys/resource.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const auto decoded = lumble::decodeRecordingFile(argv[1]);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%s: %.1f s decoded of %.0f s; peak resident memory %.1f MB\n", argv[1],
                static_cast<double>(decoded.pcm.samples.size()) / decoded.pcm.sampleRate,
                decoded.seconds.value_or(0), static_cast<double>(usage.ru_maxrss) / 1024);
    return decoded.problem.empty() ? 0 : 1;
}
