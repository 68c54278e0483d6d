#pragma once
// A test's hold on a double of an outside dialog library: the test loads the double itself, so that
// its state outlives the load and unload of each button press, and reaches the state through it.
// The doubles of the system's own two libraries live in the colour pages' test program itself.

#include "tests/pages/color/doubles/DialogLibraryDouble.h"

#include <dlfcn.h>

#include <string>

class OutsideDialogDouble {
public:
    explicit OutsideDialogDouble(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW)) {}
    ~OutsideDialogDouble() {
        if (handle_)
            dlclose(handle_);
    }
    OutsideDialogDouble(const OutsideDialogDouble&) = delete;
    OutsideDialogDouble& operator=(const OutsideDialogDouble&) = delete;

    DialogLibraryDoubleState* State() const {
        if (!handle_)
            return nullptr;
        auto f = reinterpret_cast<DialogLibraryDoubleStateFunction>(dlsym(handle_, "DialogLibraryDoubleStateOf"));
        return f ? f() : nullptr;
    }

private:
    void* handle_;
};

// The doubles of HV_SpotColorSubstUI and HV_CMYKPlateSubstUI in the colour pages' test program
// (HVDialogUtils_test.cpp defines them, and their definitions take the place of the linked
// libraries').
DialogLibraryDoubleState& SpotLibraryDouble();
DialogLibraryDoubleState& PlateLibraryDouble();
