// A small library that the module tests load from the program's folder.

extern "C" __attribute__((visibility("default"))) int HvProbeAnswer() {
    return 42;
}
