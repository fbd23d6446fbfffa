#include "recordings/recording_decoder.h"

#include "recordings/file_bytes.h"
#include "recordings/speech_span.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avstring.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>

namespace lumble {

namespace {

constexpr std::size_t largestFfmpegBlock = 64 * 1024 * 1024;

constexpr std::size_t sampleLimit = std::size_t{longestVoiceSeconds} * playRate;
constexpr int ioBufferSize = 32 * 1024;
// The rates any recorder uses lie between; past them a damaged header would
// have the resampler build filters of gigabytes.
constexpr int lowestRate = 1000;
constexpr int highestRate = 768000;
// Enough to find a format behind a long tag (a phone's cover picture) and each
// stream's parameters, little enough that a file of hours is not read through.
constexpr std::int64_t probeBytes = 1 << 20;
constexpr std::int64_t analyzeMicroseconds = AV_TIME_BASE / 2;
// The demuxers of the formats phones and computers save sound in, and none
// that would open other files on a recording's say (playlists, lists of parts).
constexpr const char* outOfMemory = "cannot be decoded: out of memory";
constexpr const char* damaged = "truncated or damaged: no sound could be decoded";
constexpr const char* soundFormats = "mov,mp3,ogg,matroska,wav,flac,amr,amrnb,amrwb,aac";

struct FormatDeleter {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct IoDeleter {
    void operator()(AVIOContext* io) const
    {
        av_freep(&io->buffer);
        avio_context_free(&io);
    }
};
struct CodecDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
};
struct PacketDeleter {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameDeleter {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct ResamplerDeleter {
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

// The decoder's view of the byte source: a position and the last read error.
struct Reader {
    ByteSource& bytes;
    std::int64_t position = 0;
    int error = 0;
};

int readPacket(void* opaque, std::uint8_t* buffer, int size)
{
    auto& reader = *static_cast<Reader*>(opaque);
    const long count = reader.bytes.readAt(reader.position, buffer, static_cast<std::size_t>(size));
    if (count < 0) {
        reader.error = static_cast<int>(-count);
        return AVERROR(reader.error);
    }
    if (count == 0)
        return AVERROR_EOF;
    reader.position += count;
    return static_cast<int>(count);
}

std::int64_t seekTo(void* opaque, std::int64_t offset, int whence)
{
    auto& reader = *static_cast<Reader*>(opaque);
    std::int64_t position = 0;
    switch (whence & ~AVSEEK_FORCE) {
    case AVSEEK_SIZE:
        return reader.bytes.size();
    case SEEK_SET:
        position = offset;
        break;
    case SEEK_CUR:
        position = reader.position + offset;
        break;
    case SEEK_END:
        position = reader.bytes.size() + offset;
        break;
    default:
        return AVERROR(EINVAL);
    }
    if (position < 0)
        return AVERROR(EINVAL);
    reader.position = position;
    return position;
}

std::optional<double> containerSeconds(const AVFormatContext& format, const AVStream& stream)
{
    if (format.duration != AV_NOPTS_VALUE && format.duration > 0)
        return static_cast<double>(format.duration) / AV_TIME_BASE;
    if (stream.duration != AV_NOPTS_VALUE && stream.duration > 0)
        return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    return std::nullopt;
}

// Turns decoded frames of any layout, rate and sample format into one channel
// at playRate, keeping at most sampleLimit samples.
class ToMono {
public:
    explicit ToMono(std::vector<float>& samples) : samples_(samples) {}

    // False when the frame's sound cannot be converted.
    bool add(const AVFrame& frame)
    {
        if (!fitsFrame(frame) && !start(frame))
            return false;
        const auto* const* input = const_cast<const std::uint8_t**>(frame.extended_data);
        return convert(input, frame.nb_samples);
    }
    // Takes what the resampler still holds at the end.
    void finish()
    {
        if (resampler_)
            convert(nullptr, 0);
    }
    bool full() const { return cut_; }

private:
    bool fitsFrame(const AVFrame& frame) const
    {
        return resampler_ && frame.format == format_ && frame.sample_rate == rate_ &&
               frame.ch_layout.nb_channels == channels_;
    }

    bool start(const AVFrame& frame)
    {
        resampler_.reset();
        const int channels = frame.ch_layout.nb_channels;
        if (channels < 1 || frame.sample_rate < lowestRate || frame.sample_rate > highestRate)
            return false;
        // A layout the file leaves unnamed is taken as the usual one for its count of channels.
        AVChannelLayout in{};
        if (frame.ch_layout.order == AV_CHANNEL_ORDER_NATIVE && av_channel_layout_check(&frame.ch_layout))
            av_channel_layout_copy(&in, &frame.ch_layout);
        else
            av_channel_layout_default(&in, channels);
        AVChannelLayout mono{};
        av_channel_layout_default(&mono, 1);
        SwrContext* raw = nullptr;
        const int made =
            swr_alloc_set_opts2(&raw, &mono, AV_SAMPLE_FMT_FLT, playRate, &in,
                                static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr);
        av_channel_layout_uninit(&in);
        resampler_.reset(raw);
        if (made < 0 || swr_init(raw) < 0) {
            resampler_.reset();
            return false;
        }
        format_ = frame.format;
        rate_ = frame.sample_rate;
        channels_ = channels;
        return true;
    }

    bool convert(const std::uint8_t* const* input, int count)
    {
        // One sample past the limit tells that the recording goes on.
        const std::size_t room = sampleLimit + 1 - samples_.size();
        const auto wanted =
            static_cast<std::size_t>(std::max(swr_get_out_samples(resampler_.get(), count), 0));
        const std::size_t asked = std::min(wanted, room);
        const std::size_t before = samples_.size();
        samples_.resize(before + asked);
        auto* output = reinterpret_cast<std::uint8_t*>(samples_.data() + before);
        const int made = swr_convert(resampler_.get(), &output, static_cast<int>(asked),
                                     const_cast<const std::uint8_t**>(input), count);
        samples_.resize(before + static_cast<std::size_t>(std::max(made, 0)));
        // A float file may hold anything; the loudspeaker takes -1 to 1.
        for (auto sample = samples_.begin() + static_cast<std::ptrdiff_t>(before); sample != samples_.end();
             ++sample)
            *sample = std::isfinite(*sample) ? std::clamp(*sample, -1.0f, 1.0f) : 0.0f;
        if (samples_.size() > sampleLimit) {
            samples_.resize(sampleLimit);
            cut_ = true;
        }
        return made >= 0;
    }

    std::vector<float>& samples_;
    std::unique_ptr<SwrContext, ResamplerDeleter> resampler_;
    int format_ = -1;
    int rate_ = 0;
    int channels_ = 0;
    bool cut_ = false;
};

// Sends one packet (or the end, when null) to the decoder and converts every frame it gives back.
bool decodePacket(AVCodecContext& codec, const AVPacket* packet, AVFrame& frame, ToMono& mono)
{
    // A damaged packet is skipped; the frames around it still play.
    avcodec_send_packet(&codec, packet);
    while (!mono.full() && avcodec_receive_frame(&codec, &frame) >= 0) {
        const bool converted = mono.add(frame);
        av_frame_unref(&frame);
        if (!converted)
            return false;
    }
    return true;
}

// The container of a recording in a sound format, or why there is none.
std::unique_ptr<AVFormatContext, FormatDeleter> openContainer(AVIOContext& io, const Reader& reader,
                                                              std::string& problem)
{
    // Found apart from opening, so that a file of a sound format cut short is told from any other file.
    const AVInputFormat* container = nullptr;
    if (av_probe_input_buffer2(&io, &container, nullptr, nullptr, 0, static_cast<unsigned>(probeBytes)) < 0 ||
        av_match_list(container->name, soundFormats, ',') <= 0) {
        problem = reader.error ? unreadable(reader.error) : "not a sound recording";
        return nullptr;
    }
    AVFormatContext* raw = avformat_alloc_context();
    if (!raw) {
        problem = outOfMemory;
        return nullptr;
    }
    raw->pb = &io;
    raw->probesize = probeBytes;
    raw->max_analyze_duration = analyzeMicroseconds;
    raw->format_whitelist = av_strdup(soundFormats);
    // On failure the context is freed.
    if (avformat_open_input(&raw, nullptr, container, nullptr) < 0) {
        problem = reader.error ? unreadable(reader.error) : damaged;
        return nullptr;
    }
    return std::unique_ptr<AVFormatContext, FormatDeleter>(raw);
}

struct SoundRead {
    bool convertible = true; // false: a frame could not be turned into samples
    int packets = 0;         // of the stream, read
};

// Reads the stream's packets into `mono` until it is full or the stream ends.
SoundRead readSound(AVFormatContext& format, const AVStream& stream, AVCodecContext& decoder,
                    AVPacket& packet, AVFrame& frame, ToMono& mono)
{
    SoundRead read;
    while (read.convertible && !mono.full() && av_read_frame(&format, &packet) >= 0) {
        if (packet.stream_index == stream.index) {
            ++read.packets;
            read.convertible = decodePacket(decoder, &packet, frame, mono);
        }
        av_packet_unref(&packet);
    }
    if (read.convertible && !mono.full()) {
        read.convertible = decodePacket(decoder, nullptr, frame, mono);
        mono.finish();
    }
    return read;
}

// Decodes the stream's first longestVoiceSeconds into `decoded`, or says why it cannot.
void decodeSound(AVFormatContext& format, const AVStream& stream, const AVCodec& codec, const Reader& reader,
                 DecodedRecording& decoded)
{
    std::unique_ptr<AVCodecContext, CodecDeleter> decoder(avcodec_alloc_context3(&codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0 ||
        avcodec_open2(decoder.get(), &codec, nullptr) < 0) {
        decoded.problem = std::string("in a sound format that cannot be played: ") + codec.name;
        return;
    }
    std::unique_ptr<AVPacket, PacketDeleter> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameDeleter> frame(av_frame_alloc());
    if (!packet || !frame) {
        decoded.problem = outOfMemory;
        return;
    }
    ToMono mono(decoded.pcm.samples);
    const SoundRead read = readSound(format, stream, *decoder, *packet, *frame, mono);
    decoded.cut = mono.full();
    if (!decoded.pcm.samples.empty())
        return;
    if (!read.convertible)
        decoded.problem = std::string("in a sound format that cannot be played: ") + codec.name;
    else if (reader.error)
        decoded.problem = unreadable(reader.error);
    else if (read.packets > 0 || decoded.seconds.value_or(0) > 0)
        decoded.problem = damaged;
    else
        decoded.problem = "empty: it holds no sound";
}

// FFmpeg reading through the reader; null when out of memory.
std::unique_ptr<AVIOContext, IoDeleter> ioThrough(Reader& reader)
{
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(ioBufferSize));
    std::unique_ptr<AVIOContext, IoDeleter> io(
        avio_alloc_context(buffer, ioBufferSize, 0, &reader, readPacket, nullptr, seekTo));
    if (!io)
        av_free(buffer);
    return io;
}

// The container's sound stream, its other streams left unread; null with the problem when it has none to
// play.
const AVStream* soundStream(AVFormatContext& format, const AVCodec*& codecType, std::string& problem)
{
    avformat_find_stream_info(&format, nullptr);
    const int index = av_find_best_stream(&format, AVMEDIA_TYPE_AUDIO, -1, -1, &codecType, 0);
    if (index == AVERROR_STREAM_NOT_FOUND) {
        problem = "not a sound recording: it holds no sound";
        return nullptr;
    }
    if (index < 0) {
        problem = "in a sound format that cannot be played";
        return nullptr;
    }
    for (unsigned i = 0; i < format.nb_streams; ++i)
        if (static_cast<int>(i) != index)
            format.streams[i]->discard = AVDISCARD_ALL;
    return format.streams[index];
}

} // namespace

DecodedRecording decodeRecording(ByteSource& bytes)
{
    // The adult hears of a problem through its reason, not FFmpeg's messages on stderr.
    // FFmpeg decodes safely on separate contexts from several threads; in the game
    // only the voices' thread decodes, in the checker its one thread.
    static const bool quiet = (av_log_set_level(AV_LOG_QUIET), true);
    (void)quiet;
    // A header may claim any size: no single block FFmpeg asks for may pass
    // this, so a table claimed to be gigabytes long is a problem with the file
    // instead of memory taken. A two-hour memo's index takes about 8 MB.
    static const bool bounded = (av_max_alloc(largestFfmpegBlock), true);
    (void)bounded;
    DecodedRecording decoded;
    decoded.pcm.sampleRate = playRate;
    if (bytes.size() == 0) {
        decoded.problem = "empty";
        return decoded;
    }
    Reader reader{bytes};
    const auto io = ioThrough(reader);
    if (!io) {
        decoded.problem = outOfMemory;
        return decoded;
    }
    std::unique_ptr<AVFormatContext, FormatDeleter> format = openContainer(*io, reader, decoded.problem);
    if (!format)
        return decoded;
    const AVCodec* codecType = nullptr;
    const AVStream* stream = soundStream(*format, codecType, decoded.problem);
    if (!stream)
        return decoded;
    decoded.seconds = containerSeconds(*format, *stream);
    decodeSound(*format, *stream, *codecType, reader, decoded);
    decoded.decodedSeconds = static_cast<double>(decoded.pcm.samples.size()) / playRate;
    // A phone memo's room noise and taps around the word are not played.
    keepSpeech(decoded.pcm);
    return decoded;
}

DecodedRecording decodeRecordingFile(const std::filesystem::path& file)
{
    FileBytes bytes(file);
    if (!bytes.problem().empty()) {
        DecodedRecording decoded;
        decoded.problem = bytes.problem();
        return decoded;
    }
    return decodeRecording(bytes);
}

} // namespace lumble
