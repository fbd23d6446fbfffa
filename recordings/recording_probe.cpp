#include "recordings/recording_probe.h"

#include "recordings/loudness.h"
#include "recordings/recording_decoder.h"

namespace lumble {

RecordingFacts probeRecording(const std::filesystem::path& file)
{
    const DecodedRecording decoded = decodeRecordingFile(file);
    RecordingFacts probe;
    probe.problem = decoded.problem;
    if (!decoded.problem.empty())
        return probe;
    // Decoded to its end, its length is exact; a container's may be estimated from its bit rate.
    probe.cut = decoded.cut;
    probe.seconds = decoded.cut ? decoded.seconds : decoded.decodedSeconds;
    probe.speechSeconds = static_cast<double>(decoded.pcm.samples.size()) / decoded.pcm.sampleRate;
    probe.silent = !loudness(decoded.pcm);
    return probe;
}

} // namespace lumble
