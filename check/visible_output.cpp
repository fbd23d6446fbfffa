/*
 * Shows terminal control bytes as \xHH text on their way to a stream's real buffer.
 * VisibleControls puts a VisibleControlsBuffer in the stream's place while it lives. Single bytes
 * reach put through overflow, and xsputn passes runs of plain bytes straight on. A C2 byte waits
 * in heldLead_ until the next byte shows whether the pair is a C1 control.
 */
#include "check/visible_output.h"

#include <cstdio>
#include <ostream>

namespace lumble {

VisibleControlsBuffer::~VisibleControlsBuffer()
{
    sync();
}

bool VisibleControlsBuffer::putEscaped(unsigned char code)
{
    char text[8];
    const int length = std::snprintf(text, sizeof text, "\\x%02x", code);
    return target_->sputn(text, length) == length;
}

bool VisibleControlsBuffer::put(unsigned char byte)
{
    if (heldLead_) {
        heldLead_ = false;
        // C2 80 to C2 9F encode the C1 controls, and only the second byte is shown, so C2 9B
        // becomes \x9b.
        if (byte >= 0x80 && byte < 0xa0)
            return putEscaped(byte);
        // This is no C1 control, so the held C2 goes out first and this byte is then treated as
        // any other.
        if (target_->sputc(static_cast<char>(0xc2)) == traits_type::eof())
            return false;
    }
    if (byte == 0xc2) {
        heldLead_ = true;
        return true;
    }
    // Tab and carriage return are escaped too; only the line end passes.
    if ((byte < 0x20 && byte != '\n') || byte == 0x7f)
        return putEscaped(byte);
    return target_->sputc(static_cast<char>(byte)) != traits_type::eof();
}

VisibleControlsBuffer::int_type VisibleControlsBuffer::overflow(int_type c)
{
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    return put(static_cast<unsigned char>(traits_type::to_char_type(c))) ? c : traits_type::eof();
}

std::streamsize VisibleControlsBuffer::xsputn(const char* text, std::streamsize count)
{
    const auto plain = [](unsigned char byte) {
        return byte >= 0x20 ? byte != 0x7f && byte != 0xc2 : byte == '\n';
    };
    std::streamsize done = 0;
    while (done < count) {
        std::streamsize run = 0;
        if (!heldLead_) {
            while (done + run < count && plain(static_cast<unsigned char>(text[done + run])))
                ++run;
        }
        if (run > 0) {
            if (target_->sputn(text + done, run) != run)
                return done;
            done += run;
        } else if (put(static_cast<unsigned char>(text[done]))) {
            ++done;
        } else {
            return done;
        }
    }
    return done;
}

int VisibleControlsBuffer::sync()
{
    if (heldLead_) {
        heldLead_ = false;
        target_->sputc(static_cast<char>(0xc2));
    }
    return target_->pubsync();
}

VisibleControls::VisibleControls(std::ostream& stream) : stream_(stream), buffer_(stream.rdbuf())
{
    stream_.rdbuf(&buffer_);
}

VisibleControls::~VisibleControls()
{
    stream_.flush();
    stream_.rdbuf(buffer_.target());
}

} // namespace lumble
