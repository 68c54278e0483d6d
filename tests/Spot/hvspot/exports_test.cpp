/*
 * Loads the built libhvspot.so with dlopen and checks its interface as callers see it, by the C++
 * mangled names that carry each export's parameter types. One test requires all fifteen entry
 * points to resolve while an internal helper does not. The other writes a library file and a user
 * file into a temporary folder, then calls init, info, all-data, Lab-to-CMYK, log folder and end
 * in that order and checks each answer.
 */
#include "SpotTestSupport.h"

#include <dlfcn.h>

using namespace spottest;

namespace {

// The shared library as its callers bind it: by the type-decorated names of its exports.
class SharedLibrary {
public:
    // RTLD_NOW resolves every symbol while loading, so a missing dependency shows up as a failed
    // load whose reason dlerror reports; RTLD_LOCAL keeps the library's symbols out of global
    // lookup.
    SharedLibrary() : handle_(::dlopen(HV_BINARY_DIR "/bin/libhvspot.so", RTLD_NOW | RTLD_LOCAL)) {}
    ~SharedLibrary() {
        if (handle_)
            ::dlclose(handle_);
    }
    bool Loaded() const { return handle_ != nullptr; }
    // Whatever dlsym returns is cast to F; a name that is not exported gives nullptr, which the
    // tests check for.
    template <typename F> F Get(const char* decorated) const {
        return reinterpret_cast<F>(::dlsym(handle_, decorated));
    }

private:
    void* handle_;
};

} // namespace

TEST(HvspotExports, FifteenEntryPointsUnderTheirDecoratedNames) {
    SharedLibrary library;
    ASSERT_TRUE(library.Loaded()) << ::dlerror();
    const char* const names[] = {
        "_Z10HVSpotInitPK16initParam_Spot_t",
        "_Z9HVSpotEndv",
        "_Z13HVSpotGetInfoP15dataInfo_Spot_t",
        "_Z16HVSpotGetAllDataP18dataLabCMYK_Spot_ti",
        "_Z13HVSpotGetDataPKcP18dataLabCMYK_Spot_t",
        "_Z16HVSpotGetOrgDataPKcP18dataLabCMYK_Spot_t",
        "_Z13HVSpotAddDataPK18dataLabCMYK_Spot_t",
        "_Z16HVSpotModifyDataPK18dataLabCMYK_Spot_t",
        "_Z16HVSpotDeleteDataPKc",
        "_Z14HVSpotSaveDatav",
        "_Z15HVSpotLabtoCMYKPKfPf",
        "_Z15HVSpotCMYKtoLabPKfPf",
        "_Z16HVSpotSetProfilePK19profileParam_Spot_t",
        "_Z21HVSpotConvertDatatoPSPKcS0_",
        "_Z22HVSpotSetLogFolderPathPKc",
    };
    for (const char* name : names)
        EXPECT_NE(library.Get<void*>(name), nullptr) << name;
    // Nothing of the library's inside is exported.
    EXPECT_EQ(library.Get<void*>("_ZN6hvspot9MergeIntoERSt6vectorI18dataLabCMYK_Spot_tSaIS1_EERKS3_"), nullptr);
}

TEST(HvspotExports, DialogCallingSequence) {
    TempFolder data;
    // B is written first with order 2 and A second with order 1; the test expects A, B, U, not the
    // order in the file.
    WriteRecords(data / "lib.dat", {Record("B", 0, 2), Record("A", 0, 1)});
    // The user file holds one record, U, in group 15 with kind 2.
    WriteRecords(UserFile(data, "UserSpot2.dat"), {Record("U", 15, 0, 2)});

    SharedLibrary library;
    ASSERT_TRUE(library.Loaded()) << ::dlerror();
    auto init = library.Get<int (*)(const initParam_Spot_t*)>("_Z10HVSpotInitPK16initParam_Spot_t");
    auto info = library.Get<int (*)(dataInfo_Spot_t*)>("_Z13HVSpotGetInfoP15dataInfo_Spot_t");
    auto all = library.Get<int (*)(dataLabCMYK_Spot_t*, int)>("_Z16HVSpotGetAllDataP18dataLabCMYK_Spot_ti");
    auto end = library.Get<int (*)()>("_Z9HVSpotEndv");
    auto lab = library.Get<int (*)(const float*, float*)>("_Z15HVSpotLabtoCMYKPKfPf");
    auto log = library.Get<int (*)(const char*)>("_Z22HVSpotSetLogFolderPathPKc");
    ASSERT_TRUE(init && info && all && end && lab && log);

    const std::string folder = data.Folder();
    // folder is a named local, so the pointer from c_str stays valid through every call that
    // follows.
    const initParam_Spot_t param{1, folder.c_str(), nullptr, 0};
    ASSERT_EQ(init(&param), 0);
    dataInfo_Spot_t counts{};
    ASSERT_EQ(info(&counts), 0);
    // Two library records and one user record make three, whatever categories they are counted
    // under.
    ASSERT_EQ(counts.numOfStdData + counts.numOfStdModifiedData + counts.numOfAddedData, 3);
    std::vector<dataLabCMYK_Spot_t> records(3);
    // The buffer is sized to the count reported just above.
    ASSERT_EQ(all(records.data(), 3), 0);
    EXPECT_EQ(Names(records), (std::vector<std::string>{"A", "B", "U"}));
    const float in[3] = {50, 0, 0};
    float out[4] = {};
    EXPECT_EQ(lab(in, out), 2);
    EXPECT_EQ(log("/nowhere"), 0);
    EXPECT_EQ(end(), 0);
    // A second end must also answer 0.
    EXPECT_EQ(end(), 0);
}
