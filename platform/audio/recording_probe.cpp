#include "platform/audio/recording_probe.h"

#include "platform/audio/loudness.h"
#include "platform/audio/recording_decoder.h"

namespace lumble {

RecordingProbe probeRecording(const std::filesystem::path& file)
{
    const DecodedRecording decoded = decodeRecordingFile(file);
    RecordingProbe probe;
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
