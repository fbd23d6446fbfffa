/*
 * Decodes a file's primary image to interleaved RGB with libheif alone, frees what it obtained,
 * and throws std::runtime_error naming the path on any failure.
 */
#include "bench/libheif_floor.h"

#include <libheif/heif.h>

#include <stdexcept>
#include <string>

namespace lumble::bench {

void decodeWithLibheif(const char* path)
{
    heif_context* context = heif_context_alloc();
    heif_image_handle* primary = nullptr;
    heif_image* image = nullptr;
    const bool decoded =
        heif_context_read_from_file(context, path, nullptr).code == heif_error_Ok &&
        heif_context_get_primary_image_handle(context, &primary).code == heif_error_Ok &&
        heif_decode_image(primary, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr).code ==
            heif_error_Ok;
    // Release runs before the throw, so a failed decode frees too; a step the && chain skipped
    // leaves its pointer null.
    heif_image_release(image);
    heif_image_handle_release(primary);
    heif_context_free(context);
    if (!decoded)
        throw std::runtime_error(std::string("libheif cannot decode ") + path);
}

} // namespace lumble::bench
