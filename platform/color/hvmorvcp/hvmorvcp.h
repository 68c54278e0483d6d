#pragma once
// Stand-in of the outside colour converter hvmorvcp: four entry points under their type-decorated
// (C++) names. Lab is L 0..100, a and b -128..127; CMYK crosses as fractions 0..1.

void* hvmorvTargetProfOpen(const char* profilePath);
bool hvmorvTargetProfLabtoCMYK(void* handle, const float Lab[3], float CMYK[4]);
bool hvmorvTargetProfCMYKtoLab(void* handle, const float CMYK[4], float Lab[3]);
void hvmorvTargetProfClose(void* handle);
