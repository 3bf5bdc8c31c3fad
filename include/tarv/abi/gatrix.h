/* Image file input and output used by the shading applets. On the target imported by ordinal. */
#ifndef TARV_ABI_GATRIX_H
#define TARV_ABI_GATRIX_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ordinal 26: read an image file. Nonzero means success. The buffer holds width * height samples of one
 * sample per pixel, host order, row stride = width; it is released with gatrix_free_buffer. */
int32_t gatrix_read_image(const char* fileName, void** buffer, int32_t* width, int32_t* height,
                          int32_t* bitsPerSample, int32_t* samplesPerPixel);
/* ordinal 24: write an image file. 0 means success. */
int32_t gatrix_write_image(const char* fileName, const void* buffer, int32_t width, int32_t height,
                           int32_t bitsPerSample, int32_t samplesPerPixel);
/* ordinal 28: release a buffer returned by gatrix_read_image. */
void gatrix_free_buffer(void* buffer);

#ifdef __cplusplus
}
#endif

#endif
