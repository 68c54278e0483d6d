/*
 * Exercises CIOTList, a bounded list of CIOTDevice pointers that may or may not own them, and how
 * a device reads its two status blocks. Prepare gives a device an id, validity, an identification
 * (model type, tray count, tray-6 flag), a zeroed block A and a block B whose tray records are all
 * unknown. Each test then overwrites bytes of A or records of B before asking for capabilities,
 * station states, tray codes, tray entries or texts. The free map functions from raw device codes
 * to system codes are checked row by row.
 */
#include "optionvalues/PrinterDeviceList.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Counts its own destruction through a shared counter, so a test can see which devices a list
// deleted. notified stores reason plus one, so 0 still means no notification arrived.
struct CountingDevice : CIOTDevice {
    explicit CountingDevice(int* deaths) : deaths(deaths) {}
    ~CountingDevice() override { ++*deaths; }
    void OnListNotify(int reason) override { notified = reason + 1; }
    int* deaths;
    int notified = 0;
};

// A status block B with its inner flag set and every tray record unused (a raw code no map knows).
DeviceStatusB EmptyStatusB() {
    DeviceStatusB b;
    // Block B only counts with the inner flag set: with the flag clear, a device reports no
    // stations and no trays, as StationStates checks.
    b.innerFlag = 1;
    for (DeviceTrayRecord& tray : b.trays) {
        tray.rawTrayCode = 0xFF;
    }
    return b;
}

// A valid device of the model type with an empty status block B.
void Prepare(CIOTDevice& device, int modelType, int trayCount = 3, bool tray6 = false) {
    device.SetDeviceId(1);
    device.SetValid(true);
    device.SetIdentification({modelType, trayCount, BYTE(tray6 ? 1 : 0)});
    DeviceStatusA a{};
    device.SetStatusA(&a);
    const DeviceStatusB b = EmptyStatusB();
    device.SetStatusB(&b);
}

// Lists tray codes with the two trailing switches off, which keeps the special tray 8 and tray 26
// in the list.
std::vector<int> Codes(const CIOTDevice& device, bool noBypass = false) {
    std::vector<int> codes;
    device.GetTrayCodes(codes, noBypass, false, false);
    return codes;
}

TEST(PrinterDeviceList, OwnershipLookupAndNotification) {
    {
        // An empty list answers both index and id lookups with null.
        CIOTList empty;
        EXPECT_EQ(empty.GetDevice(0), nullptr);
        EXPECT_EQ(empty.FindDevice(1), nullptr);
    }
    int deaths = 0;
    auto* a = new CountingDevice(&deaths);
    auto* b = new CountingDevice(&deaths);
    a->SetDeviceId(7);
    b->SetDeviceId(9);
    {
        CIOTList list;
        // A non-owning list leaves its devices alive when it goes, which is why a and b can be
        // added to the owning list below.
        list.SetNotOwner(true);
        ASSERT_TRUE(list.AddDevice(a));
        ASSERT_TRUE(list.AddDevice(b));
        int index = -1;
        EXPECT_EQ(list.FindDevice(9, &index), b);
        // Indexes follow insertion order, and indexes out of range on either side give null.
        EXPECT_EQ(index, 1);
        EXPECT_EQ(list.GetDevice(2), nullptr);
        EXPECT_EQ(list.GetDevice(-1), nullptr);
        list.NotifyDevices();
        // NotifyDevices passes reason 0 to each device.
        EXPECT_EQ(a->notified, 1);
    }
    EXPECT_EQ(deaths, 0);
    {
        // The owning list holds six devices, so the seventh is refused. The count of 6 after the
        // scope shows the list deleted exactly the six it accepted and left the refused stack
        // object alone.
        CIOTList list;
        list.AddDevice(a);
        list.AddDevice(b);
        for (int i = 0; i < 4; ++i) {
            list.AddDevice(new CountingDevice(&deaths));
        }
        int spare = 0;
        CountingDevice seventh(&spare);
        EXPECT_FALSE(list.AddDevice(&seventh));
    }
    EXPECT_EQ(deaths, 6);
}

// Capability answers depend on the model type, two bytes of status block A and the tray-6 flag;
// capability 11 is never granted in any row.
TEST(PrinterDeviceList, Capabilities) {
    struct Row {
        int modelType;
        BYTE familyBits; // bits 0..7 of the family status
        BYTE type15Value;
        bool tray6;
        int capability;
        bool expected;
    };
    const Row rows[] = {
        {8, 0, 0, false, 5, false},  {9, 0, 0, false, 5, true},   {2, 0, 0, false, 2, false},
        {17, 0, 0, false, 2, false}, {17, 2, 0, false, 2, true},  {1, 0, 0, false, 3, true},
        {8, 0, 0, false, 3, false},  {8, 1, 0, false, 3, true},   {7, 0, 0, false, 3, false},
        {1, 0, 0, true, 6, true},    {1, 0, 0, false, 6, false},  {13, 0, 0, true, 6, false},
        {15, 0, 2, false, 7, true},  {15, 0, 1, false, 7, false}, {15, 0, 2, false, 10, true},
        {15, 0, 1, false, 3, true},  {13, 16, 0, false, 8, true}, {6, 0x40, 0, false, 9, true},
        {1, 0, 0, false, 1, true},   {0, 0, 0, false, 3, false},
    };
    for (const Row& r : rows) {
        CIOTDevice device;
        Prepare(device, r.modelType, 3, r.tray6);
        DeviceStatusA a{};
        a.bytes[2] = r.familyBits;
        a.bytes[6] = r.type15Value;
        // Block A is replaced after Prepare, so only bytes 2 and 6 differ from zero.
        device.SetStatusA(&a);
        EXPECT_EQ(device.IsDeviceCapable(r.capability), r.expected)
            << "type " << r.modelType << " capability " << r.capability;
        EXPECT_FALSE(device.IsDeviceCapable(11));
    }
    CIOTDevice invalid;
    // A device that was never prepared reports model type 0 yet still grants capability 1.
    EXPECT_EQ(invalid.GetModelType(), 0);
    EXPECT_TRUE(invalid.IsDeviceCapable(1));
}

TEST(PrinterDeviceList, StationStates) {
    struct Row {
        int modelType;
        std::vector<int> kinds;
        std::vector<int> states;
    };
    // Station records: kind 1 raw 1 with a warning, kind 2 raw 3, kind 7 twice (raw 0), kind 4 index 1 raw 9.
    const Row rows[] = {
        {1, {1, 2, 3, 4}, {1, 2, 0, 0}},
        {6, {1, 2, 3, 4, 4}, {3, 2, 0, 0, -1}},
        {16, {1, 2, 3, 4}, {3, 2, 0, 0}},
        {15, {1, 2, 7, 7, 4}, {3, 2, 0, 0, -1}},
        {7, {}, {}},
    };
    // The expected lists vary by model type: model type 15 reports the two kind-7 records as
    // separate entries, model types 6 and 15 add a fifth entry with state -1, and model type 7
    // reports no stations.
    for (const Row& r : rows) {
        CIOTDevice device;
        Prepare(device, r.modelType);
        DeviceStatusB b;
        b.innerFlag = 1;
        b.stations[0] = {1, 1, 50, 1, 0};
        b.stations[1] = {2, 3, 60, 0, 0};
        b.stations[2] = {7, 0, 0, 0, 0};
        b.stations[3] = {7, 0, 0, 0, 0};
        b.stations[4] = {4, 9, 0, 0, 1};
        device.SetStatusB(&b);
        std::vector<StationState> states;
        device.GetStationStates(states);
        std::vector<int> kinds;
        std::vector<int> codes;
        for (const StationState& s : states) {
            kinds.push_back(s.kind);
            codes.push_back(s.state);
        }
        EXPECT_EQ(kinds, r.kinds) << r.modelType;
        EXPECT_EQ(codes, r.states) << r.modelType;
        if (r.modelType == 15) {
            // This entry reports index 1 even though both kind-7 records carry 0 in their last
            // field.
            EXPECT_EQ(states[3].index, 1);
        }
        if (r.modelType == 1) {
            // The first record's third field, 50, comes through as the station value.
            EXPECT_EQ(states[0].value, 50);
        }
    }
    CIOTDevice cleared;
    Prepare(cleared, 1);
    DeviceStatusB b; // inner flag clear
    cleared.SetStatusB(&b);
    std::vector<StationState> states;
    cleared.GetStationStates(states);
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(Codes(cleared).empty());
}

TEST(PrinterDeviceList, TrayListsAndTheirOrder) {
    CIOTDevice device;
    Prepare(device, 1, 3, true); // every tray record maps to -1
    // Trays 1, 2 and 6 come before 5, and asking for no bypass drops the 5.
    EXPECT_EQ(Codes(device), (std::vector<int>{1, 2, 6, 5}));
    EXPECT_EQ(Codes(device, true), (std::vector<int>{1, 2, 6}));

    CIOTDevice registered;
    Prepare(registered, 13);
    EXPECT_TRUE(Codes(registered).empty());

    CIOTDevice fifteen;
    Prepare(fifteen, 15);
    EXPECT_EQ(Codes(fifteen), (std::vector<int>{1, 2}));
    DeviceStatusB b = EmptyStatusB();
    const BYTE raws[] = {5, 4, 1, 10, 6, 7};
    for (std::size_t i = 0; i < std::size(raws); ++i) {
        b.trays[i].rawTrayCode = raws[i];
    }
    fifteen.SetStatusB(&b);
    // 10 sorts in the place of 5; the special tray 8 and tray 26 go with their flags.
    EXPECT_EQ(Codes(fifteen), (std::vector<int>{1, 4, 10, 7, 8, 26}));
    std::vector<int> codes;
    // Turning both trailing switches on removes 8 and 26 and leaves the mapped trays in their
    // order.
    fifteen.GetTrayCodes(codes, true, true, true);
    EXPECT_EQ(codes, (std::vector<int>{1, 4, 10, 7}));
}

TEST(PrinterDeviceList, TrayContents) {
    CIOTDevice device;
    Prepare(device, 13);
    DeviceStatusA a{};
    a.bytes[25] = 20;
    device.SetStatusA(&a);
    DeviceStatusB b = EmptyStatusB();
    // Only these three records hold known raw codes; the others stay unknown and produce no entry,
    // which gives three trays.
    b.trays[0] = {1, 0, 0, 3, 2, 80, 1, 0, 2100, 2970, 0, 0, 0, {}};
    b.trays[1] = {2, 0, 41, 0, 0, 0, 0, 0, 2970, 4400, 0, 0, 0, {}}; // long sheet shortened by 200
    b.trays[2] = {4, 0, 0, 0, 0, 0, 0, 0, 3000, 3000, 0, 22, 0, {}}; // registered paper 22
    std::strcpy(b.texts[2], "My paper");
    device.SetStatusB(&b);
    std::vector<TrayEntry> trays;
    device.BuildTrayList(trays, false, false, false);
    ASSERT_EQ(trays.size(), 3u);
    EXPECT_EQ(trays[0].paperSizeCode, 3);
    EXPECT_EQ(trays[0].level, 80);
    EXPECT_EQ(trays[0].paperColor, 3);
    EXPECT_EQ(trays[1].length, 4200);
    EXPECT_EQ(trays[1].paperSizeCode, 1);
    EXPECT_EQ(trays[2].paperCode2, 22);
    // The 3000x3000 sheet matches no standard size and gets 20, the custom code.
    EXPECT_EQ(trays[2].paperSizeCode, 20);
    EXPECT_FALSE(trays[2].name.IsEmpty());

    // Tray text puts the size, type and colour labels in parentheses after the tray label; a tray
    // the device lacks gives empty text.
    EXPECT_STREQ(device.GetTrayText(1, 1), cp932::FromUtf8("トレイ１ (A4,普通紙1（フルカラー用）,黄)").c_str());
    EXPECT_STREQ(device.GetTrayText(9, 1), "");

    TrayEntry bare;
    bare.trayCode = 9; // the special tray shows no paper
    bare.paperSizeCode = 0;
    EXPECT_STREQ(bare.GetDisplayText(1, 13, false), cp932::FromUtf8("トレイ８").c_str());

    std::vector<TrayEntry> filtered;
    // The callback returns 0 to drop an entry, and the entries that remain keep their order, so
    // tray 4 moves to index 1.
    device.GetFilteredTrayList(
        filtered, [](const CIOTDevice*, const TrayEntry& e, void*) { return e.trayCode == 2 ? 0 : 1; }, nullptr);
    ASSERT_EQ(filtered.size(), 2u);
    EXPECT_EQ(filtered[1].trayCode, 4);
}

// Each map turns a raw device code into the system code for a model type, and gives -1 for a raw
// code it does not know; model type 15 remaps raw 5 to 10 and raw 10 to 26.
TEST(PrinterDeviceList, CodeMaps) {
    struct Row {
        int (*map)(int, int);
        int modelType;
        int raw;
        int expected;
    };
    const Row rows[] = {
        {MapTrayCode, 6, 2, 2},       {MapTrayCode, 13, 0, 5},      {MapTrayCode, 14, 15, 9},
        {MapTrayCode, 6, 5, 7},       {MapTrayCode, 15, 5, 10},     {MapTrayCode, 15, 10, 26},
        {MapTrayCode, 1, 6, 6},       {MapTrayCode, 1, 99, -1},     {MapPaperType, 8, 176, -1},
        {MapPaperType, 10, 1, 250},   {MapPaperType, 11, 7, 3},     {MapPaperType, 12, 14, 261},
        {MapPaperType, 12, 0x10, 20}, {MapPaperType, 12, 0xA5, 29}, {MapPaperColor, 18, 17, 17},
        {MapPaperColor, 13, 18, -1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.map(r.modelType, r.raw), r.expected) << r.modelType << "/" << r.raw;
    }
    EXPECT_EQ(MapFinishing1(2), 1);
    EXPECT_EQ(MapFinishing2(4), 3);
    EXPECT_EQ(MapFinishing2(5), -1);
    EXPECT_EQ(StationStateCode(9, 1), 3);
    EXPECT_EQ(StationStateCode(2, 0), 1);
    EXPECT_EQ(StationStateCode(4, 0), -1);
}

} // namespace
