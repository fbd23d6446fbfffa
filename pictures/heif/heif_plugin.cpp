#include "pictures/heif/heif_picture.h"

// The pointer's C linkage is only for dlsym's sake: the program that opens it
// is built by the same compiler from the same headers.
extern "C" __attribute__((visibility("default"))) const lumble::HeifDecoder* lumbleHeifDecoder()
{
    static const lumble::LibheifDecoder decoder;
    return &decoder;
}
