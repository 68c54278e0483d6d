#pragma once
// The state behind the library's exports: a reference-counted database of the spot colours of
// one data folder, the profile folder and the converter in place. The exports use one instance
// per process.

#include "Spot/hvspot/SpotColorConvert.h"
#include "Spot/hvspot/SpotDataFile.h"
#include "Spot/hvspot/hvspot.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace hvspot {

class SpotLibrary {
public:
    // Makes the converter of a convert type; tests replace it.
    using ConverterFactory = std::function<std::unique_ptr<CHVSpotColorConvertBase>(int convertType)>;

    SpotLibrary();
    explicit SpotLibrary(ConverterFactory factory);

    int Init(const initParam_Spot_t* param);
    int End();
    int GetInfo(dataInfo_Spot_t* info) const;
    int GetAllData(dataLabCMYK_Spot_t* data, int count) const;
    int GetData(const char* name, dataLabCMYK_Spot_t* data) const;
    int GetOrgData(const char* name, dataLabCMYK_Spot_t* data) const;
    int AddData(const dataLabCMYK_Spot_t* data);
    int ModifyData(const dataLabCMYK_Spot_t* data);
    int DeleteData(const char* name);
    int SaveData();
    int LabtoCMYK(const float* Lab, float* CMYK);
    int CMYKtoLab(const float* CMYK, float* Lab);
    int SetProfile(const profileParam_Spot_t* param);

    int References() const { return references_; }
    bool HasDatabase() const { return database_ != nullptr; }
    int ConvertType() const { return convertType_; }
    const std::string& ProfileFolder() const { return profileFolder_; }

private:
    struct Database {
        SpotFileList files;
        SpotRecordList orgDataList;
        SpotRecordList stdDataList;
        SpotRecordList stdModifiedDataList;
        SpotRecordList addedDataList;
    };

    // The merged views: standard and modified colours in key order, the added colours appended
    // (for the whole list) or merged too (for the look-up by name).
    SpotRecordList AllDataView() const;
    SpotRecordList LookupView() const;

    ConverterFactory factory_;
    std::mutex lock_; // guards Init and End only
    int references_ = 0;
    std::unique_ptr<Database> database_;
    std::string profileFolder_;
    std::unique_ptr<CHVSpotColorConvertBase> converter_;
    int convertType_ = 0;
};

} // namespace hvspot
