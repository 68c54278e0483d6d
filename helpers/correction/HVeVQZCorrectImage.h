#pragma once
// The program's exported colour correction of a 24-bit picture (see ColorCorrection.h for the
// results). Other programs find it by name.

extern "C" int HVeVQZCorrectImage(unsigned char* destination, unsigned char* source, int width, int height,
                                  int lightness, int contrast, int saturation);
