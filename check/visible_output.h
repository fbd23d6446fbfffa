#pragma once

#include <streambuf>

namespace lumble {

// Passes text on to `target` with every control character but the line end
// written as \xHH: names from the library and its journals reach the terminal
// as text, never as commands to it.
class VisibleControlsBuffer : public std::streambuf {
public:
    explicit VisibleControlsBuffer(std::streambuf* target) : target_(target) {}
    ~VisibleControlsBuffer() override;
    VisibleControlsBuffer(const VisibleControlsBuffer&) = delete;
    VisibleControlsBuffer& operator=(const VisibleControlsBuffer&) = delete;

    std::streambuf* target() const { return target_; }

protected:
    int_type overflow(int_type c) override;
    // Runs of plain text go on whole: a large report costs no call a byte.
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    bool put(unsigned char byte);
    bool putEscaped(unsigned char code);

    std::streambuf* target_;
    bool heldLead_ = false; // a C2 byte that may start a C1 control in UTF-8
};

// Sends a stream through a VisibleControlsBuffer while it lives.
class VisibleControls {
public:
    explicit VisibleControls(std::ostream& stream);
    ~VisibleControls();
    VisibleControls(const VisibleControls&) = delete;
    VisibleControls& operator=(const VisibleControls&) = delete;

private:
    std::ostream& stream_;
    VisibleControlsBuffer buffer_;
};

} // namespace lumble
