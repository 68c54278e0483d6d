#pragma once
// Spot-colour database library: named spot colours of one data folder, handed out as fixed-size
// records, with Lab/CMYK conversion and a PostScript export of the user's colours.
//
// The exports carry C++ (type-decorated) names. Texts are 8-bit code page 932 bytes.
// HVSpotInit and HVSpotEnd are serialised; every other export expects one caller thread at a time.

#include <cstddef>

// Records cross the interface without padding.
#pragma pack(push, 4)

struct initParam_Spot_t {
    int version;                   // callers pass 1; not read
    const char* dataFolderPath;    // folder of the spot-colour data files
    const char* profileFolderPath; // folder of the converters' profiles; may be null
    int reserved;                  // callers pass 0; not read
};

struct dataInfo_Spot_t {
    int numOfStdData;         // library colours the user has not changed
    int numOfStdModifiedData; // library colours changed by the user
    int numOfAddedData;       // colours added by the user
    int reserved;             // not written
};

// One spot colour; also the record format of the data files.
struct dataLabCMYK_Spot_t {
    char name[256];   // NUL-terminated, at most 255 bytes; compared byte for byte
    float L, a, b;    // CIELAB: L 0..100, a and b -128..127
    float C, M, Y, K; // percent 0..100
    int kind;         // 0 library colour, 1 library colour changed by the user, 2 added by the user
    int group;        // 0 DIC, 1 TOYO, 2 PANTONE; 15 for colours added by the user
    int order;        // position within the group; sort key after group
};

struct profileParam_Spot_t {
    int convertType;               // 1 colour-managed converter, 2 outside converter library
    const char* targetProfilePath; // CMYK target profile
    int intent;                    // 0 perceptual, 1 relative colorimetric, 2 saturation, 3 absolute colorimetric
    int reserved;                  // handed on to the converter
};

#pragma pack(pop)

static_assert(sizeof(dataLabCMYK_Spot_t) == 296);
static_assert(offsetof(dataLabCMYK_Spot_t, name) == 0);
static_assert(offsetof(dataLabCMYK_Spot_t, L) == 256);
static_assert(offsetof(dataLabCMYK_Spot_t, a) == 260);
static_assert(offsetof(dataLabCMYK_Spot_t, b) == 264);
static_assert(offsetof(dataLabCMYK_Spot_t, C) == 268);
static_assert(offsetof(dataLabCMYK_Spot_t, M) == 272);
static_assert(offsetof(dataLabCMYK_Spot_t, Y) == 276);
static_assert(offsetof(dataLabCMYK_Spot_t, K) == 280);
static_assert(offsetof(dataLabCMYK_Spot_t, kind) == 284);
static_assert(offsetof(dataLabCMYK_Spot_t, group) == 288);
static_assert(offsetof(dataLabCMYK_Spot_t, order) == 292);
static_assert(sizeof(dataInfo_Spot_t) == 16);
// The parameter records are four fields without padding: 16 bytes with 32-bit pointers.
static_assert(offsetof(initParam_Spot_t, dataFolderPath) == 4);
static_assert(offsetof(initParam_Spot_t, profileFolderPath) == 4 + sizeof(void*));
static_assert(offsetof(initParam_Spot_t, reserved) == 4 + 2 * sizeof(void*));
static_assert(sizeof(initParam_Spot_t) == 8 + 2 * sizeof(void*));
static_assert(offsetof(profileParam_Spot_t, targetProfilePath) == 4);
static_assert(offsetof(profileParam_Spot_t, intent) == 4 + sizeof(void*));
static_assert(offsetof(profileParam_Spot_t, reserved) == 8 + sizeof(void*));
static_assert(sizeof(profileParam_Spot_t) == 12 + sizeof(void*));

// Result codes of the exports.
enum : int {
    HVSPOT_OK = 0,           // done
    HVSPOT_REFUSED = 1,      // not found, or refused
    HVSPOT_NO_CONVERTER = 2, // no converter chosen
    HVSPOT_FILE_ERROR = 4,   // reading or writing a data file failed
};

int HVSpotInit(const initParam_Spot_t* param);
int HVSpotEnd();
int HVSpotGetInfo(dataInfo_Spot_t* info);
// count is the number of records the array holds; fewer than the merged view has is refused.
int HVSpotGetAllData(dataLabCMYK_Spot_t* data, int count);
int HVSpotGetData(const char* name, dataLabCMYK_Spot_t* data);
int HVSpotGetOrgData(const char* name, dataLabCMYK_Spot_t* data);
int HVSpotAddData(const dataLabCMYK_Spot_t* data);
int HVSpotModifyData(const dataLabCMYK_Spot_t* data);
int HVSpotDeleteData(const char* name);
int HVSpotSaveData();
int HVSpotLabtoCMYK(const float* Lab, float* CMYK);
int HVSpotCMYKtoLab(const float* CMYK, float* Lab);
int HVSpotSetProfile(const profileParam_Spot_t* param);
int HVSpotConvertDatatoPS(const char* dataFolderPath, const char* outputFilePath);
int HVSpotSetLogFolderPath(const char* logFolderPath);
