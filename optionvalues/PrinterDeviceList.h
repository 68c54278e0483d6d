#pragma once
// The printer devices (print engines) that the option sheet can consult: per device its model type,
// capabilities, station states and paper trays. This program never fills a list; a device's
// information blocks are set through its setters, which take the device's lock like every query.
//
// Status block A (224 bytes) as this port lays it out:
//   bytes 2..5   the family status bits (little-endian 32 bits); family query q tests bit q-1
//   byte 6       model type 15: the value of its query 1 (0, 1 or 2)
//   byte 25      shortening of long sheets (paper types 41 and 42), in millimetres
// Status block B: 16 tray records, 8 station records, 16 tray flag bytes and 10 texts (the names of
// the user paper types 20..29, handed to the paper descriptions of the trays).

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/base/afx.h"

struct TrayEntry {
    int trayCode = -1;
    int paperSizeCode = -1;
    int width = 0;  // 0.1 mm
    int length = 0; // 0.1 mm
    int paperType = -1;
    int paperCode2 = -1; // colour code (model types 8, 12) or registered paper code (13, 14, 16-20)
    int paperWeight = -1;
    WORD code16 = 0xFFFF;
    int paperColor = -1;
    int level = 0; // percent
    CString name;
    int flag = 0;
    int finishing1 = -1; // model type 15
    int finishing2 = -1; // model type 15
    int code = 0;
    int trayId = 0;
    CString text2;
    int mediaKind = 0;
    CStringArray extraPaperItems; // names of the user paper types

    // The tray's label with its size and paper text as its detail; the plain label when it has neither.
    CString GetDisplayText(int unit, int modelType, bool withName) const;
};

struct StationState {
    std::int32_t kind = 0;   // the clear-toner page looks for kind 7
    std::int32_t state = -1; // 0, 1, 2, 3 or -1
    std::int16_t index = 0;
    std::int16_t value = 0;
};
static_assert(sizeof(StationState) == 12);

// State code of a station from its raw state byte and warning byte.
int StationStateCode(int rawState, int warning);

#pragma pack(push, 1)
struct DeviceTrayRecord {
    BYTE rawTrayCode;
    BYTE rawPaperSize;
    BYTE rawPaperType;
    BYTE rawColor;
    BYTE rawWeight;
    BYTE rawLevel;
    BYTE rawMediaKind;
    BYTE rawFinishing1;
    std::uint32_t width;  // 0.1 mm
    std::uint32_t length; // 0.1 mm
    WORD trayId;
    WORD registeredPaper; // a registered paper code, 0 when none
    BYTE rawFinishing2;
    BYTE reserved[15];
};
#pragma pack(pop)
static_assert(sizeof(DeviceTrayRecord) == 36);

struct DeviceStationRecord {
    BYTE kind;
    BYTE rawState;
    BYTE value;
    BYTE warning;
    BYTE index;
};

struct DeviceStatusA {
    BYTE bytes[224];
};

struct DeviceStatusB {
    BYTE innerFlag = 0; // the station and tray lists read nothing while it is clear
    DeviceTrayRecord trays[16] = {};
    DeviceStationRecord stations[8] = {};
    BYTE trayFlags[16] = {};
    char texts[10][64] = {};
};

struct DeviceIdentification {
    int modelType = 0;
    int trayCount = 0;
    BYTE hasTray6 = 0;
};

class CIOTDevice {
public:
    CIOTDevice() = default;
    virtual ~CIOTDevice();
    // Called by the list's notification with 0; a device that keeps its information up to date
    // refreshes it here.
    virtual void OnListNotify(int reason);
    CIOTDevice(const CIOTDevice&) = delete;
    CIOTDevice& operator=(const CIOTDevice&) = delete;

    // Filling the device (each under the device lock).
    void SetDeviceId(int id);
    void SetValid(bool valid);
    void SetIdentification(const DeviceIdentification& identification);
    void SetStatusA(const DeviceStatusA* status);     // null: not present
    void SetStatusB(const DeviceStatusB* status);     // null: not present
    void SetStoredTrayPaperTypes(const int types[3]); // null: not set
    void SetTrayName(int trayId, const CString& name);

    int GetDeviceId() const;
    // 0 for a negative id or a device whose information is not valid.
    int GetModelType() const;
    BOOL HasBypassTray() const;
    bool IsDeviceCapable(int capability) const;
    // The answer of the model type family's status query (0 when the family does not match or the
    // blocks are not present).
    int QueryFamilyStatus(int query) const;
    void GetStationStates(std::vector<StationState>& states) const;
    void BuildTrayList(std::vector<TrayEntry>& trays, bool noBypass, bool noSpecial, bool noTray26) const;
    using TrayFilter = int (*)(const CIOTDevice* device, const TrayEntry& entry, void* data);
    void GetFilteredTrayList(std::vector<TrayEntry>& trays, TrayFilter filter, void* data) const;
    CString GetTrayText(int trayCode, int unit) const;
    void GetTrayCodes(std::vector<int>& codes, bool noBypass, bool noSpecial, bool noTray26) const;

private:
    friend class CIOTList; // reads the id without taking the device lock inside its own
    int ModelTypeLocked() const;

    mutable CCriticalSection m_lock;
    int m_id = -1;
    int m_valid = 0;
    DeviceIdentification m_identification;
    DeviceStatusA m_statusA{};
    bool m_statusAPresent = false;
    std::unique_ptr<DeviceStatusB> m_statusB;
    bool m_statusBPresent = false;
    int m_storedTrayPaper[3] = {-1, -1, -1};
    bool m_storedTrayPaperSet = false;
    std::map<int, CString> m_trayNames;
};

class CIOTList {
public:
    static constexpr int kMaxDevices = 6;

    CIOTList();
    // Deletes every device it holds unless the not-owner flag is set.
    virtual ~CIOTList();
    // Calls OnListNotify(0) of each device in use.
    virtual void NotifyDevices();
    CIOTList(const CIOTList&) = delete;
    CIOTList& operator=(const CIOTList&) = delete;

    // Appends a device (the list owns it unless the not-owner flag is set); false when full.
    bool AddDevice(CIOTDevice* device);
    void SetNotOwner(bool notOwner) { m_notOwner = notOwner ? 1 : 0; }
    int GetCount() const { return m_count; }

    // The device at index, or null when index is negative or not below the count.
    CIOTDevice* GetDevice(int index) const;
    // The first device with the id, and its index when asked; null when none.
    CIOTDevice* FindDevice(int id, int* index = nullptr) const;

private:
    mutable CCriticalSection m_lock;
    int m_count = 0;
    CIOTDevice* m_devices[kMaxDevices] = {};
    BYTE m_notOwner = 0;
};

// Code maps of a tray record by model type family; -1 for a raw value a map does not know.
int MapTrayCode(int modelType, int raw);
int MapMediaKind(int modelType, int raw);
int MapPaperType(int modelType, int raw);
int MapPaperWeight(int modelType, int raw);
int MapPaperColor(int modelType, int raw);
int MapFinishing1(int raw); // model type 15
int MapFinishing2(int raw); // model type 15
// Sort key of a tray code: the bypass tray 5 last, tray 10 in the place of 5.
int TraySortKey(int trayCode);
