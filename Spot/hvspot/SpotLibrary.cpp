/*
 * Holds the spot-colour database behind the exports. Init loads the data folder once and counts
 * references. It derives the unchanged library list by removing every changed colour from the
 * original list, and it moves added colours into their own group. Queries build merged views on
 * each call, and edits change the in-memory lists until SaveData writes the changed and added
 * ones. SetProfile installs a converter, and only the colour-managed type makes GetAllData and
 * GetOrgData recompute CMYK from Lab.
 */
#include "Spot/hvspot/SpotLibrary.h"

#include <vector>

namespace hvspot {

namespace {

constexpr int kColourManagedConverter = 1;
constexpr int kOutsideConverter = 2;

// Any other convert type gives null, which SetProfile refuses.
std::unique_ptr<CHVSpotColorConvertBase> MakeConverter(int convertType) {
    if (convertType == kColourManagedConverter)
        return std::make_unique<CHVSpotColorConvertFCM1>();
    if (convertType == kOutsideConverter)
        return std::make_unique<CHVSpotColorConvert>();
    return nullptr;
}

} // namespace

SpotLibrary::SpotLibrary() : SpotLibrary(MakeConverter) {}

SpotLibrary::SpotLibrary(ConverterFactory factory) : factory_(std::move(factory)) {}

int SpotLibrary::Init(const initParam_Spot_t* param) {
    std::lock_guard<std::mutex> guard(lock_);
    // A later Init only counts. Its parameters, including a different data or profile folder, are
    // not read.
    if (references_ > 0) {
        ++references_;
        return HVSPOT_OK;
    }
    if (!param || !param->dataFolderPath)
        return HVSPOT_FILE_ERROR;
    // Built apart and stored only at the end, so database_ stays null after any failure.
    auto database = std::make_unique<Database>();
    if (EnumerateSpotDataFiles(param->dataFolderPath, database->files) != 0 ||
        LoadSpotDataFiles(database->files, database->orgDataList, database->stdModifiedDataList,
                          database->addedDataList) != 0) {
        // A failed first load takes no reference and keeps nothing, so that a later call loads
        // the folder again instead of serving what was read before the failure.
        return HVSPOT_FILE_ERROR;
    }
    // The unchanged list starts as the original list. Each changed colour then removes its library
    // entry and takes over that entry's order. For example, a changed DIC colour whose library
    // order is 5 sits between orders 4 and 6 in the merged views.
    database->stdDataList = database->orgDataList;
    for (auto& modified : database->stdModifiedDataList) {
        auto& standard = database->stdDataList;
        for (auto it = standard.begin(); it != standard.end(); ++it) {
            if (NameEquals(*it, modified.name)) {
                modified.order = it->order;
                standard.erase(it);
                break;
            }
        }
    }
    // Group 15 puts added colours after groups 0 to 2 whenever records are merged by key.
    for (auto& added : database->addedDataList)
        added.group = kAddedGroup;
    // Without a profile folder, the folder set by an earlier Init stays, since End does not clear
    // it.
    if (param->profileFolderPath)
        profileFolder_ = param->profileFolderPath;
    database_ = std::move(database);
    references_ = 1;
    return HVSPOT_OK;
}

int SpotLibrary::End() {
    std::lock_guard<std::mutex> guard(lock_);
    // An End without a matching Init still returns OK. Only the last End drops the database and
    // the converter.
    if (references_ == 0)
        return HVSPOT_OK;
    if (--references_ > 0)
        return HVSPOT_OK;
    database_.reset();
    converter_.reset();
    convertType_ = 0;
    return HVSPOT_OK;
}

int SpotLibrary::GetInfo(dataInfo_Spot_t* info) const {
    if (!database_ || !info)
        return HVSPOT_REFUSED;
    // The counts reflect the edits made since Init, not the files on disk.
    info->numOfStdData = int(database_->stdDataList.size());
    info->numOfStdModifiedData = int(database_->stdModifiedDataList.size());
    info->numOfAddedData = int(database_->addedDataList.size());
    return HVSPOT_OK;
}

// Added colours are appended unmerged, so they follow every other record in their own list order.
SpotRecordList SpotLibrary::AllDataView() const {
    SpotRecordList view = database_->stdDataList;
    MergeInto(view, database_->stdModifiedDataList);
    view.insert(view.end(), database_->addedDataList.begin(), database_->addedDataList.end());
    return view;
}

// FindByName returns the first match, so this order decides which list wins for a name. With equal
// keys, unchanged and changed colours come before added ones.
SpotRecordList SpotLibrary::LookupView() const {
    SpotRecordList view = database_->stdDataList;
    MergeInto(view, database_->stdModifiedDataList);
    MergeInto(view, database_->addedDataList);
    return view;
}

int SpotLibrary::GetAllData(dataLabCMYK_Spot_t* data, int count) const {
    if (!database_)
        return HVSPOT_REFUSED;
    // The view is built first so count is checked against its current size. With 3 unchanged, 1
    // changed and 2 added colours, count must be at least 6.
    SpotRecordList view = AllDataView();
    // Never write beyond the caller's array: a count short of the view is refused.
    if (count < 0 || std::size_t(count) < view.size() || (!view.empty() && !data))
        return HVSPOT_REFUSED;
    // Only the colour-managed converter recomputes CMYK. Lab is packed three floats and CMYK four
    // per record, so record i uses lab[3i..3i+2] and cmyk[4i..4i+3].
    if (convertType_ == kColourManagedConverter && converter_ && !view.empty()) {
        std::vector<float> lab(view.size() * 3), cmyk(view.size() * 4);
        for (std::size_t i = 0; i < view.size(); ++i) {
            lab[i * 3] = view[i].L;
            lab[i * 3 + 1] = view[i].a;
            lab[i * 3 + 2] = view[i].b;
        }
        // A failed conversion leaves the stored CMYK values rather than zeros.
        if (converter_->LabtoCMYKArray(lab.data(), cmyk.data(), int(view.size())) == 0) {
            for (std::size_t i = 0; i < view.size(); ++i) {
                view[i].C = cmyk[i * 4];
                view[i].M = cmyk[i * 4 + 1];
                view[i].Y = cmyk[i * 4 + 2];
                view[i].K = cmyk[i * 4 + 3];
            }
        }
    }
    // Array entries past the view's size are not written.
    std::copy(view.begin(), view.end(), data);
    return HVSPOT_OK;
}

int SpotLibrary::GetData(const char* name, dataLabCMYK_Spot_t* data) const {
    if (!database_ || !data)
        return HVSPOT_REFUSED;
    // The stored CMYK is returned without conversion, unlike GetOrgData.
    const SpotRecordList view = LookupView();
    const dataLabCMYK_Spot_t* found = FindByName(view, name);
    if (!found)
        return HVSPOT_REFUSED;
    *data = *found;
    return HVSPOT_OK;
}

int SpotLibrary::GetOrgData(const char* name, dataLabCMYK_Spot_t* data) const {
    if (!database_ || !data)
        return HVSPOT_REFUSED;
    // Reads the original library colour even when the user has changed it.
    const dataLabCMYK_Spot_t* found = FindByName(database_->orgDataList, name);
    if (!found)
        return HVSPOT_REFUSED;
    dataLabCMYK_Spot_t copy = *found;
    if (convertType_ == kColourManagedConverter && converter_) {
        const float lab[3] = {copy.L, copy.a, copy.b};
        float cmyk[4];
        if (converter_->LabtoCMYK(lab, cmyk) == 0) {
            copy.C = cmyk[0];
            copy.M = cmyk[1];
            copy.Y = cmyk[2];
            copy.K = cmyk[3];
        }
    }
    *data = copy;
    return HVSPOT_OK;
}

int SpotLibrary::AddData(const dataLabCMYK_Spot_t* data) {
    if (!database_ || !data || !NameIsValid(data->name) || data->kind != kAddedColour)
        return HVSPOT_REFUSED;
    // A name already added or present in the library is refused.
    if (FindByName(database_->addedDataList, data->name) || FindByName(database_->orgDataList, data->name))
        return HVSPOT_REFUSED;
    dataLabCMYK_Spot_t copy = *data;
    copy.group = kAddedGroup;
    // Merged by order within group 15; an added colour with the same order as an existing one goes
    // after it.
    MergeInto(database_->addedDataList, SpotRecordList{copy});
    return HVSPOT_OK;
}

int SpotLibrary::ModifyData(const dataLabCMYK_Spot_t* data) {
    if (!database_ || !data || !NameIsValid(data->name))
        return HVSPOT_REFUSED;
    Database& db = *database_;
    // A changed colour replaces any earlier change of the name and leaves the unchanged list. It
    // is stored with the group and order the caller gave.
    if (data->kind == kChangedColour) {
        RemoveByName(db.stdDataList, data->name);
        RemoveByName(db.stdModifiedDataList, data->name);
        MergeInto(db.stdModifiedDataList, SpotRecordList{*data});
        return HVSPOT_OK;
    }
    // Restores the library record: the change is dropped and the original is merged back into the
    // unchanged list.
    if (data->kind == kLibraryColour) {
        // Looked up first: a refused call changes nothing.
        const dataLabCMYK_Spot_t* library = FindByName(db.orgDataList, data->name);
        if (!library)
            return HVSPOT_REFUSED;
        RemoveByName(db.stdModifiedDataList, data->name);
        // A colour that was never changed is already there; it is not listed twice.
        if (!FindByName(db.stdDataList, data->name))
            MergeInto(db.stdDataList, SpotRecordList{*library});
        return HVSPOT_OK;
    }
    return HVSPOT_REFUSED;
}

int SpotLibrary::DeleteData(const char* name) {
    if (!database_)
        return HVSPOT_REFUSED;
    // Only added colours can be deleted. An absent or invalid name still returns OK.
    RemoveByName(database_->addedDataList, name);
    return HVSPOT_OK;
}

int SpotLibrary::SaveData() {
    if (!database_)
        return HVSPOT_FILE_ERROR;
    // Writes to the file list found by Init, so the data goes to that folder.
    return SaveUserSpotDataFiles(database_->files, database_->stdModifiedDataList, database_->addedDataList) == 0
               ? HVSPOT_OK
               : HVSPOT_FILE_ERROR;
}

int SpotLibrary::LabtoCMYK(const float* Lab, float* CMYK) {
    if (!converter_)
        return HVSPOT_NO_CONVERTER;
    if (!Lab || !CMYK)
        return HVSPOT_REFUSED;
    // A conversion that failed is reported, never handed out as a colour.
    return converter_->LabtoCMYK(Lab, CMYK) == 0 ? HVSPOT_OK : HVSPOT_REFUSED;
}

int SpotLibrary::CMYKtoLab(const float* CMYK, float* Lab) {
    if (!converter_)
        return HVSPOT_NO_CONVERTER;
    if (!Lab || !CMYK)
        return HVSPOT_REFUSED;
    return converter_->CMYKtoLab(CMYK, Lab) == 0 ? HVSPOT_OK : HVSPOT_REFUSED;
}

int SpotLibrary::SetProfile(const profileParam_Spot_t* param) {
    // The old converter goes first, so a refused call leaves none. LabtoCMYK then reports no
    // converter, and GetAllData hands out the stored CMYK.
    converter_.reset();
    convertType_ = 0;
    if (!param || param->intent < 0 || param->intent > 3)
        return HVSPOT_REFUSED;
    // The new converter is installed only after both its Init with the profile folder and its
    // SetProfile return 0.
    auto converter = factory_(param->convertType);
    if (!converter)
        return HVSPOT_REFUSED;
    if (converter->Init(profileFolder_) != 0)
        return HVSPOT_REFUSED;
    if (converter->SetProfile(param->targetProfilePath, param->intent, param->reserved) != 0)
        return HVSPOT_REFUSED;
    converter_ = std::move(converter);
    convertType_ = param->convertType;
    return HVSPOT_OK;
}

} // namespace hvspot
