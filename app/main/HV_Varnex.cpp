// The program HV_Varnex (its start: app/main/ProgramMain.cpp).

#include "app/main/ProgramMain.h"

int main(int argc, char** argv) {
    return varnex::ProgramMain(argc, argv);
}
