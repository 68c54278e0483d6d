/*
 * The exported C++ functions forward each call to one process-wide SpotLibrary and return its
 * result codes unchanged. The exception is HVSpotConvertDatatoPS, which reads a data folder by
 * itself and needs no Init. Every HVSpotInit that succeeds takes a reference, and the database
 * lasts until the same number of HVSpotEnd calls.
 */
#include "Spot/hvspot/hvspot.h"

#include "Spot/hvspot/SpotLibrary.h"
#include "Spot/hvspot/SpotPostScript.h"

namespace {

// One database per process, made when the library is loaded and freed when it is unloaded.
hvspot::SpotLibrary g_library;

} // namespace

int HVSpotInit(const initParam_Spot_t* param) {
    return g_library.Init(param);
}
// A failed first Init took no reference, so it needs no End.
int HVSpotEnd() {
    return g_library.End();
}
int HVSpotGetInfo(dataInfo_Spot_t* info) {
    return g_library.GetInfo(info);
}
int HVSpotGetAllData(dataLabCMYK_Spot_t* data, int count) {
    return g_library.GetAllData(data, count);
}
int HVSpotGetData(const char* name, dataLabCMYK_Spot_t* data) {
    return g_library.GetData(name, data);
}
int HVSpotGetOrgData(const char* name, dataLabCMYK_Spot_t* data) {
    return g_library.GetOrgData(name, data);
}
int HVSpotAddData(const dataLabCMYK_Spot_t* data) {
    return g_library.AddData(data);
}
int HVSpotModifyData(const dataLabCMYK_Spot_t* data) {
    return g_library.ModifyData(data);
}
int HVSpotDeleteData(const char* name) {
    return g_library.DeleteData(name);
}
int HVSpotSaveData() {
    return g_library.SaveData();
}
int HVSpotLabtoCMYK(const float* Lab, float* CMYK) {
    return g_library.LabtoCMYK(Lab, CMYK);
}
int HVSpotCMYKtoLab(const float* CMYK, float* Lab) {
    return g_library.CMYKtoLab(CMYK, Lab);
}
int HVSpotSetProfile(const profileParam_Spot_t* param) {
    return g_library.SetProfile(param);
}

// Works without Init and leaves the loaded database untouched. Any failure of the writer becomes a
// file error.
int HVSpotConvertDatatoPS(const char* dataFolderPath, const char* outputFilePath) {
    if (!dataFolderPath || !outputFilePath || !*outputFilePath)
        return HVSPOT_FILE_ERROR;
    return hvspot::WriteSpotPostScript(dataFolderPath, outputFilePath) == 0 ? HVSPOT_OK : HVSPOT_FILE_ERROR;
}

int HVSpotSetLogFolderPath(const char*) {
    return HVSPOT_OK;
}
