/*
 * Checks how a model-kind value maps to a printer model type, and how the current model kind and
 * the destination record are found from the destination name held in the print settings. The first
 * test runs a table of kinds through ModelKindToIOTType. The other two build a small
 * CServerInfoArray and query it through GetCurrentModelKind, HasCurrentModelKind, FindDestination
 * and FindDestinationEntry. The last test requires FindDestination and FindDestinationEntry to
 * pick the same record for each stored name.
 */
#include "app/DestinationChoice.h"
#include "app/ModelKind.h"

#include <gtest/gtest.h>

TEST(ModelKind, ToPrinterModelType) {
    // Each row pairs an input kind with its expected type. The rows from {0, -1} on must all give
    // -1: zero, a negative value, values missing from the mapped set, and 262144 | 1, a
    // combination of two mapped values.
    const struct {
        int kind;
        int type;
    } cases[] = {
        {1, 1},     {2, 1},     {4, 3},      {32, 5},     {256, 8},     {512, 12},    {1024, 13},       {2048, 9},
        {4096, 14}, {8192, 15}, {16384, 16}, {65536, 18}, {131072, 19}, {262144, 20}, {0, -1},          {3, -1},
        {8, -1},    {16, -1},   {64, -1},    {128, -1},   {32768, -1},  {-1, -1},     {262144 | 1, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ModelKindToIOTType(c.kind), c.type) << c.kind;
}

TEST(ModelKind, OfTheDestinationNamedInTheSettings) {
    // The two destinations differ only in the case of their names, so each lookup shows which
    // record an exact-case setting selects.
    CServerInfoArray destinations;
    CServerInfo a;
    a.SetDestinationName("Office");
    a.SetPrinterName("ZT-B220 Server");
    destinations.Add(a);
    CServerInfo b;
    b.SetDestinationName("office");
    b.SetPrinterName("ZT-PW4410");
    destinations.Add(b);

    CPrintSetting settings;
    EXPECT_EQ(GetCurrentModelKind(settings, destinations), 0); // no name
    settings.SetDestinationName("Office");
    EXPECT_EQ(GetCurrentModelKind(settings, destinations), 512);
    // The test requires the current kind 512 to come back for the mask 512 | 1, and 0 for the mask
    // kSupportedModelKind.
    EXPECT_EQ(HasCurrentModelKind(settings, destinations, 512 | 1), 512);
    EXPECT_EQ(HasCurrentModelKind(settings, destinations, kSupportedModelKind), 0);
    settings.SetDestinationName("office"); // names compare case-sensitively
    EXPECT_EQ(GetCurrentModelKind(settings, destinations), kSupportedModelKind);
    settings.SetDestinationName("Elsewhere");
    EXPECT_EQ(GetCurrentModelKind(settings, destinations), 0);

    // out is preset so the failed lookup can show that FindDestination leaves it as it was when no
    // destination matches.
    CServerInfo out;
    out.SetDestinationName("untouched");
    EXPECT_FALSE(FindDestination(destinations, "Elsewhere", out));
    EXPECT_EQ(out.GetDestinationName().str(), "untouched");
    EXPECT_TRUE(FindDestination(destinations, "Office", out));
    EXPECT_EQ(out.GetPrinterName().str(), "ZT-B220 Server");
}

// Symptom mended: DIRECT mode refused a stored name that the job window finds. Both now pick by one
// rule: the exact name, then the name ignoring case, then the first name that begins with it.
TEST(ModelKind, DirectModeFindsTheDestinationTheJobWindowFinds) {
    CServerInfoArray destinations;
    // Each address is built from its name, so every record differs in more than the name.
    for (const char* name : {"Office", "Print Room", "OFFICE2"}) {
        CServerInfo d;
        d.SetDestinationName(name);
        d.SetServerAddress((std::string(name) + ".host").c_str());
        destinations.Add(d);
    }
    const struct {
        const char* stored;
        const char* found; // null: none
    } cases[] = {
        {"Office", "Office"},   {"print room", "Print Room"}, {"Print", "Print Room"},
        {"OFFICE2", "OFFICE2"}, {"Elsewhere", nullptr},       {"", nullptr},
    };
    for (const auto& c : cases) {
        CServerInfo out;
        // The entry index is read only for the found cases. There it must point at the same record
        // FindDestination copied out.
        const int entry = FindDestinationEntry(destinations, c.stored);
        EXPECT_EQ(FindDestination(destinations, c.stored, out), c.found != nullptr) << c.stored;
        if (c.found) {
            EXPECT_EQ(out.GetDestinationName().str(), c.found) << c.stored;
            EXPECT_EQ(out.GetDestinationName().str(), destinations[entry].GetDestinationName().str()) << c.stored;
        }
    }
}
