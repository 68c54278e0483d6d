/*
 * Exports correction::CorrectImage with C linkage and default visibility, so other programs can
 * find it by name; the arguments and the result pass through unchanged.
 */
#include "helpers/correction/HVeVQZCorrectImage.h"

#include "helpers/correction/ColorCorrection.h"

extern "C" __attribute__((visibility("default"))) int HVeVQZCorrectImage(unsigned char* destination,
                                                                         unsigned char* source, int width, int height,
                                                                         int lightness, int contrast, int saturation) {
    return correction::CorrectImage(destination, source, width, height, lightness, contrast, saturation);
}
