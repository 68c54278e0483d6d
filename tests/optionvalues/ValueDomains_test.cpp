/*
 * Checks the builders that fill a ValueList with the codes an option allows, mostly chosen by
 * model type, along with the helpers FindCodeInList, AppendIfAccepted and the weight builder.
 * Expected lists are written in a short range notation that Codes expands. A builder must match
 * code for code in order, including descending runs. Because builders append to the list they are
 * handed, each case starts from a new list. The weight builder also writes a default code through
 * an optional pointer, and that default is checked alongside its list.
 */
#include "optionvalues/ValueDomains.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

namespace {

// "0-3, 7, 10-8" -> 0, 1, 2, 3, 7, 10, 9, 8 (the notation of the domain tables).
ValueList Codes(const std::string& text) {
    // The result is built in text order, so the order of the notation is the order the builder
    // must produce.
    ValueList list;
    std::stringstream items(text);
    std::string item;
    // Items are split on commas. std::stoi skips the blank left after each comma, so "0, 1" parses
    // as 0 and 1.
    while (std::getline(items, item, ',')) {
        // An item holds at most one dash, which is always read as the range mark. A negative code
        // therefore cannot be written in this notation.
        const auto dash = item.find('-');
        if (dash == std::string::npos) {
            list.push_back(std::stoi(item));
            continue;
        }
        // The text on each side of the dash gives the first and last code of the run.
        const int from = std::stoi(item.substr(0, dash));
        const int to = std::stoi(item.substr(dash + 1));
        // The step follows the direction of the range, and the loop stops only after pushing the
        // last code, so both ends are included. "10-8" gives 10, 9, 8 and "5-5" gives a single 5.
        for (int code = from;; code += from <= to ? 1 : -1) {
            list.push_back(code);
            if (code == to)
                break;
        }
    }
    // An empty text has no items and gives an empty list, which is how cases that allow no codes
    // are written.
    return list;
}

using Builder = std::function<void(ValueList&)>;

// One builder call, a name that is printed on a mismatch, and the codes the call must append, in
// order.
struct DomainCase {
    const char* what;
    // Receives the list to fill and forwards it to the builder with whatever model type and flags
    // the case fixes.
    Builder build;
    const char* expected; // empty: no codes
};

// B wraps one builder call in a captureless lambda over the list l, which converts to Builder. The
// macro is undefined right after the table so the short name goes no further.
#define B(call) [](ValueList& l) { call; }

// Every model-type group of the builders that depend on the model type or an option, with 0 and 21
// standing for values outside 1-20.
const DomainCase kDomainCases[] = {
    {"PG_FITTN", B(BuildAllowedValues_PG_FITTN(l)), "0, 1, 4"},
    {"CL_CMODE 1", B(BuildAllowedValues_CL_CMODE(l, 1)), "1, 0"},
    {"CL_CMODE 9", B(BuildAllowedValues_CL_CMODE(l, 9)), "1, 0"},
    {"CL_CMODE 2", B(BuildAllowedValues_CL_CMODE(l, 2)), "2, 1, 0"},
    {"CL_CMODE 8", B(BuildAllowedValues_CL_CMODE(l, 8)), "1, 3, 4, 0"},
    {"CL_CMODE 20", B(BuildAllowedValues_CL_CMODE(l, 20)), "1, 3, 4, 0"},
    {"CL_CMODE 0", B(BuildAllowedValues_CL_CMODE(l, 0)), "1, 3, 4, 0"},
    {"CL_PMODE 1", B(BuildAllowedValues_CL_PMODE(l, 1)), "0, 9, 1"},
    {"CL_PMODE 2", B(BuildAllowedValues_CL_PMODE(l, 2)), "1, 2"},
    {"CL_PMODE 4", B(BuildAllowedValues_CL_PMODE(l, 4)), "0, 1"},
    {"CL_PMODE 0", B(BuildAllowedValues_CL_PMODE(l, 0)), "0, 1"},
    {"CL_PMODE 21", B(BuildAllowedValues_CL_PMODE(l, 21)), "0, 1"},
    {"CL_PMODE 9", B(BuildAllowedValues_CL_PMODE(l, 9)), "0, 4, 7, 9, 8, 1"},
    {"CL_PMODE 6", B(BuildAllowedValues_CL_PMODE(l, 6)), "3, 4, 5"},
    {"CL_PMODE 7", B(BuildAllowedValues_CL_PMODE(l, 7)), "0"},
    {"CL_PMODE 12", B(BuildAllowedValues_CL_PMODE(l, 12)), "3, 4, 7, 5"},
    {"CL_PMODE 15", B(BuildAllowedValues_CL_PMODE(l, 15)), "3, 4, 7, 8, 5"},
    {"CL_PMODE 19", B(BuildAllowedValues_CL_PMODE(l, 19)), "3, 4, 7, 8, 5"},
    {"CL_PMODE 20", B(BuildAllowedValues_CL_PMODE(l, 20)), "3, 7, 5"},
    {"CL_RGBMD 3", B(BuildAllowedValues_CL_RGBMD(l, 3, 0)), "0, 2, 1, 11-110"},
    {"CL_RGBMD 16", B(BuildAllowedValues_CL_RGBMD(l, 16, 0)), "0, 2, 1, 3, 11-110"},
    {"CL_RGBMD 15", B(BuildAllowedValues_CL_RGBMD(l, 15, 0)), "0, 2, 1, 3-7, 11-110"},
    {"CL_RGBMD numbered", B(BuildAllowedValues_CL_RGBMD(l, 3, 1)), "11-110"},
    {"CL_RGBMD_Scene", B(BuildAllowedValues_CL_RGBMD_Scene(l)), "4-7"},
    {"CL_GAMMA", B(BuildAllowedValues_CL_GAMMA(l)), "5, 0-4"},
    {"CL_OUTPF", B(BuildAllowedValues_CL_OUTPF(l, 0)), "0-100"},
    {"CL_OUTPF numbered", B(BuildAllowedValues_CL_OUTPF(l, 1)), "1-100"},
    {"CL_SIMLT 2", B(BuildAllowedValues_CL_SIMLT(l, 2, 0)), "20-119"},
    {"CL_SIMLT 3", B(BuildAllowedValues_CL_SIMLT(l, 3, 0)), "0, 20-119"},
    {"CL_SIMLT 4", B(BuildAllowedValues_CL_SIMLT(l, 4, 0)),
     "9, 1, 8, 15, 14, 12, 11, 13, 10, 130, 131, 4, 132-134, 20-119"},
    {"CL_SIMLT 5", B(BuildAllowedValues_CL_SIMLT(l, 5, 0)),
     "11, 13, 12, 10, 130, 131, 1, 14, 8, 15, 4, 132-134, 20-119"},
    {"CL_SIMLT 6", B(BuildAllowedValues_CL_SIMLT(l, 6, 0)), "12, 11, 13, 10, 130, 131, 1, 14, 15, 4, 132-134, 20-119"},
    {"CL_SIMLT 7", B(BuildAllowedValues_CL_SIMLT(l, 7, 0)), "15, 12, 11, 13, 10, 130, 131, 4, 132-134, 20-119"},
    {"CL_SIMLT 12", B(BuildAllowedValues_CL_SIMLT(l, 12, 0)),
     "11, 13, 12, 10, 130, 131, 1, 14, 15, 4, 132-134, 20-119"},
    {"CL_SIMLT 14", B(BuildAllowedValues_CL_SIMLT(l, 14, 0)),
     "160, 162, 11, 13, 12, 10, 130, 131, 14, 1, 15, 178, 4, 132-134, 20-119"},
    {"CL_SIMLT 15", B(BuildAllowedValues_CL_SIMLT(l, 15, 0)),
     "160, 162, 11, 13, 12, 10, 130, 131, 1, 15, 4, 132-134, 20-119"},
    {"CL_SIMLT 16", B(BuildAllowedValues_CL_SIMLT(l, 16, 0)),
     "179, 180, 160, 162, 161, 170, 171, 11, 12, 13, 130, 131, 15, 172, 175, 173, 176, 174, 177, 20-119"},
    {"CL_SIMLT 20", B(BuildAllowedValues_CL_SIMLT(l, 20, 0)), "179, 11, 13, 12, 130, 178, 172, 173, 174, 20-119"},
    {"CL_SIMLT 18", B(BuildAllowedValues_CL_SIMLT(l, 18, 0)),
     "160, 161, 162, 11, 13, 12, 10, 130, 131, 178, 172, 173, 174, 20-119"},
    {"CL_SIMLT 10", B(BuildAllowedValues_CL_SIMLT(l, 10, 0)),
     "0, 11, 13, 12, 10, 130, 131, 5, 6, 1, 2, 8, 15, 4, 132-134, 20-119"},
    {"CL_SIMLT 0", B(BuildAllowedValues_CL_SIMLT(l, 0, 0)),
     "0, 11, 13, 12, 10, 130, 131, 5, 6, 1, 2, 8, 15, 4, 132-134, 20-119"},
    {"CL_SIMLT numbered", B(BuildAllowedValues_CL_SIMLT(l, 16, 1)), "20-119"},
    {"CL_ADUSR numbered", B(BuildAllowedValues_CL_ADUSR(l, 1, 1)), "1-100"},
    {"CL_TOTO 12", B(BuildAllowedValues_CL_TOTO(l, 12)), "0-4"},
    {"CL_TOTO 13", B(BuildAllowedValues_CL_TOTO(l, 13)), "0, 2, 4"},
    {"CL_TOTO 20", B(BuildAllowedValues_CL_TOTO(l, 20)), "0, 2, 4"},
    {"CL_TOTO 21", B(BuildAllowedValues_CL_TOTO(l, 21)), "0-4"},
    {"CL_RICR CL_RTCR", B(BuildAllowedValues_CL_RICR(l, "CL_RTCR")), "0, 3"},
    {"CL_RICR CL_RICR", B(BuildAllowedValues_CL_RICR(l, "CL_RICR")), "0-3"},
    {"CL_RICR cl_rtcr", B(BuildAllowedValues_CL_RICR(l, "cl_rtcr")), "0-3"},
    {"CL_RICR no key", B(BuildAllowedValues_CL_RICR(l, nullptr)), "0-3"},
    {"CL_CICR CL_CTCR", B(BuildAllowedValues_CL_CICR(l, "CL_CTCR")), "0, 1, 3, 4"},
    {"CL_CICR CL_CXCR", B(BuildAllowedValues_CL_CICR(l, "CL_CXCR")), "0-4"},
    {"CL_BRGT", B(BuildAllowedValues_CL_BRGT(l)), "6-0"},
    {"CL_SCCPRF", B(BuildAllowedValues_CL_SCCPRF(l, 1, 0)), "0-101"},
    {"CL_SCCPRF numbered", B(BuildAllowedValues_CL_SCCPRF(l, 1, 1)), "2-101"},
    {"OT_COMPO", B(BuildAllowedValues_OT_COMPO(l)), "0, 1, 9, 2-8"},
    {"OT_BRIGT", B(BuildAllowedValues_OT_BRIGT(l)), "10-0"},
    {"OT_SHRPN", B(BuildAllowedValues_OT_SHRPN(l)), "6, 9, 5, 8, 4, 7, 3, 2, 1, 0"},
    {"OT_IMGS 1", B(BuildAllowedValues_OT_IMGS(l, 1, 2)), "1, 3, 5"},
    {"OT_IMGS 9", B(BuildAllowedValues_OT_IMGS(l, 9, -1)), "1, 3, 5, 6"},
    {"OT_IMGS 17", B(BuildAllowedValues_OT_IMGS(l, 17, -1)), "0, 1, 3"},
    {"OT_IMGS 18", B(BuildAllowedValues_OT_IMGS(l, 18, 2)), "0-4, 7, 5"},
    {"OT_IMGS 13", B(BuildAllowedValues_OT_IMGS(l, 13, 2)), "0-5"},
    {"OT_IMGS 16 mode 1", B(BuildAllowedValues_OT_IMGS(l, 16, 1)), "0-3, 7, 5"},
    {"OT_IMGS 16 mode 3", B(BuildAllowedValues_OT_IMGS(l, 16, 3)), "0-3, 7"},
    {"OT_IMGS 8 mode -1", B(BuildAllowedValues_OT_IMGS(l, 8, -1)), "0-5"},
    {"OT_IMGS 8 mode 0", B(BuildAllowedValues_OT_IMGS(l, 8, 0)), "1, 3, 5"},
    {"OT_IMGS 12 mode 1", B(BuildAllowedValues_OT_IMGS(l, 12, 1)), "1, 3, 5"},
    {"OT_IMGS 8 mode 2", B(BuildAllowedValues_OT_IMGS(l, 8, 2)), "0-4"},
    {"OT_IMGS 2 mode 0", B(BuildAllowedValues_OT_IMGS(l, 2, 0)), "0-5"},
    {"OT_IMGS 0 mode 4", B(BuildAllowedValues_OT_IMGS(l, 0, 4)), "0-4"},
    {"OT_IMGC", B(BuildAllowedValues_OT_IMGC(l, 1, 0)), "201, 1-100"},
    {"OT_IMGC numbered", B(BuildAllowedValues_OT_IMGC(l, 1, 1)), "1-100"},
    {"OUT_BOTH plain", B(BuildAllowedValues_OUT_BOTH(l, 0, 0)), "0-2"},
    {"OUT_BOTH model type", B(BuildAllowedValues_OUT_BOTH(l, 13, 0)), "0-4"},
    {"OUT_BOTH job setting", B(BuildAllowedValues_OUT_BOTH(l, 0, 1)), "200, 0-2"},
    {"OUT_BOTH both", B(BuildAllowedValues_OUT_BOTH(l, 1, 1)), "200, 0-4"},
    {"OUT_OFST 7", B(BuildAllowedValues_OUT_OFST(l, 7)), "0, 1"},
    {"OUT_OFST 8", B(BuildAllowedValues_OUT_OFST(l, 8)), "0-2"},
    {"OUT_TRAY 6", B(BuildAllowedValues_OUT_TRAY(l, 6)), "2, 3"},
    {"OUT_TRAY 7", B(BuildAllowedValues_OUT_TRAY(l, 7)), "2, 5, 6"},
    {"OUT_TRAY 8", B(BuildAllowedValues_OUT_TRAY(l, 8)), "5-9"},
    {"OUT_TRAY 12", B(BuildAllowedValues_OUT_TRAY(l, 12)), "5-9, 12"},
    {"OUT_TRAY 19", B(BuildAllowedValues_OUT_TRAY(l, 19)), "2, 6, 13, 14, 15"},
    {"OUT_TRAY 16", B(BuildAllowedValues_OUT_TRAY(l, 16)), "2, 6"},
    {"OUT_TRAY 15", B(BuildAllowedValues_OUT_TRAY(l, 15)), "2, 6, 9, 13, 8, 16, 14, 15, 12"},
    {"OUT_TRAY 17", B(BuildAllowedValues_OUT_TRAY(l, 17)), "2, 17, 18, 21, 22"},
    {"OUT_TRAY 11", B(BuildAllowedValues_OUT_TRAY(l, 11)), "0, 1"},
    {"OUT_TRAY 0", B(BuildAllowedValues_OUT_TRAY(l, 0)), "0, 1"},
    {"OUT_TRAY 21", B(BuildAllowedValues_OUT_TRAY(l, 21)), "0, 1"},
    {"OUT_STPL 6", B(BuildAllowedValues_OUT_STPL(l, 6, 0)), "0-9"},
    {"OUT_STPL 13", B(BuildAllowedValues_OUT_STPL(l, 13, 0)), "0-9, 30, 31, 10-17"},
    {"OUT_STPL 14", B(BuildAllowedValues_OUT_STPL(l, 14, 0)), "0-9, 30, 31, 14-17"},
    {"OUT_STPL 20", B(BuildAllowedValues_OUT_STPL(l, 20, 0)), "0-9, 30, 31, 14-17, 36, 37"},
    {"OUT_STPL 0", B(BuildAllowedValues_OUT_STPL(l, 0, 0)), "0-8"},
    {"OUT_STPL 21", B(BuildAllowedValues_OUT_STPL(l, 21, 0)), "0-8"},
    {"OUT_STPL 13 extended", B(BuildAllowedValues_OUT_STPL(l, 13, 1)), "0-9, 30, 31, 10-17, 18-25, 26-29"},
    {"OUT_STPL 16 extended", B(BuildAllowedValues_OUT_STPL(l, 16, 1)), "0-9, 30, 31, 14-17, 18-25"},
    {"OUT_STPL 15 extended", B(BuildAllowedValues_OUT_STPL(l, 15, 1)), "0-9, 30, 31, 10-17, 18-25"},
    {"OUT_STPL 17 extended", B(BuildAllowedValues_OUT_STPL(l, 17, 1)), "0-9, 30, 31, 14-17, 36, 37"},
    {"OUT_STPL 6 extended", B(BuildAllowedValues_OUT_STPL(l, 6, 1)), "0-9"},
    {"OUT_BKLF 4", B(BuildAllowedValues_OUT_BKLF(l, 4)), "0, 1, 2"},
    {"OUT_BKLF 18", B(BuildAllowedValues_OUT_BKLF(l, 18)), "0, 1, 2"},
    {"OUT_BKLF 15", B(BuildAllowedValues_OUT_BKLF(l, 15)), "1, 2"},
    {"OUT_BKLT", B(BuildAllowedValues_OUT_BKLT(l)), "0, 3, 4"},
    {"OUT_PNCH", B(BuildAllowedValues_OUT_PNCH(l, 13, 0)), "0-4, 13"},
    {"OUT_PNCH extended", B(BuildAllowedValues_OUT_PNCH(l, 13, 1)), "0-4, 13, 9-12"},
    {"OUT_PNCHL 12", B(BuildAllowedValues_OUT_PNCHL(l, 12)), ""},
    {"OUT_PNCHL 13", B(BuildAllowedValues_OUT_PNCHL(l, 13)), "0-2"},
    {"OUT_PNCHL 20", B(BuildAllowedValues_OUT_PNCHL(l, 20)), "0-2"},
    {"OUT_FOLD 1", B(BuildAllowedValues_OUT_FOLD(l, 1)), ""},
    {"OUT_FOLD 6", B(BuildAllowedValues_OUT_FOLD(l, 6)), "0-2"},
    {"OUT_FOLD 18", B(BuildAllowedValues_OUT_FOLD(l, 18)), "0, 11, 1-8"},
    {"OUT_FOLD 14", B(BuildAllowedValues_OUT_FOLD(l, 14)), "0, 11, 1, 2"},
    {"OUT_FOLD 20", B(BuildAllowedValues_OUT_FOLD(l, 20)), "0, 11, 3-8, 12"},
    {"OUT_WTPO", B(BuildAllowedValues_OUT_WTPO(l)), "1-4, 0"},
    {"OUT_IMSR", B(BuildAllowedValues_OUT_IMSR(l)), "0, 3"},
    {"OUT_PRPSB", B(BuildAllowedValues_OUT_PRPSB(l, 1, 0)), "1, 2"},
    {"OUT_PRPSB job setting", B(BuildAllowedValues_OUT_PRPSB(l, 1, 1)), "200, 1, 2"},
    {"OUT_SMXFSZ", B(BuildAllowedValues_OUT_SMXFSZ(l)), "1, 2, 5, 6, 12, 16"},
    {"GR_DIRCT", B(BuildAllowedValues_GR_DIRCT(l)), "2, 0, 1"},
    {"PR_PDFP", B(BuildAllowedValues_PR_PDFP(l, 1, 0)), "1, 2, 3"},
    {"PR_PDFP first only", B(BuildAllowedValues_PR_PDFP(l, 1, 1)), "1"},
    {"SP_MEMOT", B(BuildAllowedValues_SP_MEMOT(l)), "1-13"},
    {"ST_PPTYP 1", B(BuildAllowedValues_ST_PPTYP(l, 1)), ""},
    {"ST_PPTYP 12", B(BuildAllowedValues_ST_PPTYP(l, 12)), "1, 3, 0"},
    {"ST_PPTYP 14", B(BuildAllowedValues_ST_PPTYP(l, 14)), "1-7, 0"},
    {"ST_PPTYP 15", B(BuildAllowedValues_ST_PPTYP(l, 15)), ""},

    {"PG_PTYPE 1", B(BuildAllowedValues_PG_PTYPE(l, 1)), "0-9"},
    {"PG_PTYPE 21", B(BuildAllowedValues_PG_PTYPE(l, 21)), "0-9"},
    {"PG_PTYPE 2", B(BuildAllowedValues_PG_PTYPE(l, 2)), "0, 12-18"},
    {"PG_PTYPE 3", B(BuildAllowedValues_PG_PTYPE(l, 3)), "0-5, 7, 8, 9, 19"},
    {"PG_PTYPE 4", B(BuildAllowedValues_PG_PTYPE(l, 4)), "0, 31, 1, 2, 3, 4, 5, 9, 12, 32, 19, 30, 11"},
    {"PG_PTYPE 6", B(BuildAllowedValues_PG_PTYPE(l, 6)),
     "0, 33, 34, 1, 35, 2, 36, 12, 37, 38, 39, 9, 40, 41, 42, 3, 4, 5, 8, 43, 200-204"},
    {"PG_PTYPE 12", B(BuildAllowedValues_PG_PTYPE(l, 12)), "250-255, 3, 4, 5, 256-261, 20-29"},
    {"PG_PTYPE 16", B(BuildAllowedValues_PG_PTYPE(l, 16)),
     "270, 271, 34, 43, 12, 37, 3, 4, 5, 8, 272, 9, 41, 30, 20-29"},
    {"PG_PTYPE 15", B(BuildAllowedValues_PG_PTYPE(l, 15)), "280, 281, 282, 3, 4, 5, 286-289, 283, 284, 285, 290-307"},
    {"PG_PTYPE 20", B(BuildAllowedValues_PG_PTYPE(l, 20)),
     "310, 331, 332, 34, 10, 1, 35, 313-320, 2, 36, 321-330, 311, 312, 3, 9, 12, 37, 38, 39, 200-204"},
    {"PG_PTYPE 19", B(BuildAllowedValues_PG_PTYPE(l, 19)),
     "270, 271, 34, 43, 12, 37, 3, 4, 5, 8, 272, 9, 41, 30, 11, 20-29, 333-342"},
    {"TrayPaperType 17", B(BuildAllowedValues_TrayPaperType(l, 17)),
     "310, 331, 332, 34, 10, 1, 35, 2, 36, 311, 312, 3, 9, 12, 37, 38, 39, 11, 200-204"},
    {"TrayPaperType 18", B(BuildAllowedValues_TrayPaperType(l, 18)), ""},
    {"PG_PPCL 13", B(BuildAllowedValues_PG_PPCL(l, 13, 0)), "0-17"},
    {"PG_PPCL 20", B(BuildAllowedValues_PG_PPCL(l, 20, 5)), "0-17"},
    {"PG_PPCL 15", B(BuildAllowedValues_PG_PPCL(l, 15, 0)), "1-13"},
    {"PG_PPCL 12", B(BuildAllowedValues_PG_PPCL(l, 12, 0)), ""},

    {"DetailOriginalTypes 1", B(BuildDetailOriginalTypes(l, 1, nullptr)), "0, 1, 4"},
    {"DetailOriginalTypes 9", B(BuildDetailOriginalTypes(l, 9, nullptr)), "0, 1, 4, 8"},
    {"DetailOriginalTypes 16", B(BuildDetailOriginalTypes(l, 16, nullptr)), "11, 0, 12, 1, 14, 4"},
    {"DetailOriginalTypes 20", B(BuildDetailOriginalTypes(l, 20, nullptr)), "11, 0, 1"},
    {"DetailOriginalTypes 18", B(BuildDetailOriginalTypes(l, 18, nullptr)), "11, 0, 12, 1, 13, 14, 4"},
    {"DetailOriginalTypes 8", B(BuildDetailOriginalTypes(l, 8, nullptr)), "11, 0, 12, 1, 13, 4"},
    {"DetailOriginalTypes 0", B(BuildDetailOriginalTypes(l, 0, nullptr)), "11, 0, 12, 1, 13, 4"},
};

#undef B

// For each case a new list is built and compared with the expansion of its expected text. Model
// types 0 and 21 land in the same group as some in-range type: CL_CMODE 0 reads like 8 and 20,
// OUT_TRAY 0 and 21 like 11, and OUT_STPL 0 and 21 give only 0-8. A trailing flag narrows several
// builders to their numbered codes. With it, CL_RGBMD keeps only 11-110, CL_OUTPF drops 0 and
// CL_SCCPRF drops 0 and 1.
TEST(ValueDomains, ListsFollowTheModelTypeGroups) {
    for (const DomainCase& c : kDomainCases) {
        ValueList list;
        // The list is new for each case because a builder only appends. Reusing one list would
        // carry earlier codes into later comparisons.
        c.build(list);
        // Comparing whole vectors checks order and repeats as well as membership. For example,
        // OT_SHRPN must give 6, 9, 5, 8 and so on in exactly that order.
        EXPECT_EQ(list, Codes(c.expected)) << c.what;
    }
}

// Each call appends its codes after whatever the list already holds, so two calls after the seed
// 99 give 99, 0-3, 0-3. A caller that wants only the builder's codes must clear the list first.
TEST(ValueDomains, BuildersAppendWithoutClearing) {
    ValueList list{99};
    BuildAllowedValues_PG_RANGE(list);
    BuildAllowedValues_PG_RANGE(list);
    EXPECT_EQ(list, Codes("99, 0-3, 0-3"));
}

TEST(ValueDomains, FindCodeInListReportsTheFirstPosition) {
    int index = 42;
    // A miss writes 0 to the index instead of leaving it alone, even for an empty list, so the 42
    // is overwritten.
    EXPECT_FALSE(FindCodeInList(3, ValueList{}, &index));
    EXPECT_EQ(index, 0);

    const ValueList list{5, 7, 3, 7};
    // With 7 at positions 1 and 3, the first match is reported.
    EXPECT_TRUE(FindCodeInList(7, list, &index));
    EXPECT_EQ(index, 1);
    index = 42;
    // The index was reset to 42 so that this miss visibly writes 0 again.
    EXPECT_FALSE(FindCodeInList(9, list, &index));
    EXPECT_EQ(index, 0);
    // A null index pointer is accepted when only the found or not-found answer matters.
    EXPECT_TRUE(FindCodeInList(3, list, nullptr));
}

// The filters return non-zero to accept a code. RefuseAll accepts nothing and AcceptEven accepts
// only even codes.
int RefuseAll(int) {
    return 0;
}
int AcceptEven(int code) {
    return code % 2 == 0;
}

TEST(ValueDomains, AppendIfAcceptedAlwaysKeepsUnset) {
    ValueList list;
    // In order: 4 is refused, -1 is kept although the filter refuses everything, a null filter
    // accepts 5, and AcceptEven takes 6 but not 7. That yields -1, 5, 6.
    AppendIfAccepted(RefuseAll, 4, list);
    AppendIfAccepted(RefuseAll, -1, list);
    AppendIfAccepted(nullptr, 5, list);
    AppendIfAccepted(AcceptEven, 6, list);
    AppendIfAccepted(AcceptEven, 7, list);
    EXPECT_EQ(list, (ValueList{-1, 5, 6}));

    ValueList screens;
    // The builder passes each code through the filter. Model type 16 gives 11, 0, 12, 1, 14, 4
    // unfiltered, and AcceptEven drops 11 and 1, leaving 0, 12, 14, 4.
    BuildDetailOriginalTypes(screens, 16, AcceptEven);
    EXPECT_EQ(screens, (ValueList{0, 12, 14, 4}));
}

} // namespace

namespace {

// One weight-class case: model type and paper type go in, and the codes and the stored default
// come out.
struct WeightCase {
    int modelType;
    int paperType;
    // The weight codes the builder must append, in order.
    ValueList expected;
    int expectedDefault; // the default the builder stores (77: left untouched)
};

// The record default of PG_MTWT is 1 for every model type with weights.
const WeightCase kWeightCases[] = {
    {13, -1, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 1},
    {14, 43, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 1},
    {16, 270, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 1},
    {18, 9, {3, 4, 5, 6, 7, 8}, 3},
    {19, 41, {3, 4, 5, 6, 7, 8}, 3},
    {20, 30, {3, 4, 5, 6}, 3},
    {17, 34, {0, 1, 2}, 1},
    {17, 272, {4, 5}, 4},
    {13, 0, {}, -1},
    {15, -1, {}, 77},
    {12, -1, {}, 77},
    {0, -1, {}, 77},
    {21, 43, {}, 77},
};

// In every case with codes, the stored default is 1 when 1 is among them and otherwise the first
// code, as with 3 for 3-8 and 4 for 4, 5. Model type 13 with paper type 0 gives no codes and a
// default of -1. Model types 15, 12, 0 and 21 give no codes and never write the default.
TEST(ValueDomains, WeightClassesFollowPaperTypeAndRecordDefault) {
    for (const WeightCase& c : kWeightCases) {
        ValueList list;
        // Seeding 77 makes an unwritten default visible, since no case expects 77 as a real code.
        int defaultWeight = 77;
        BuildAllowedValues_PG_MTWT(&list, c.modelType, c.paperType, &defaultWeight);
        EXPECT_EQ(list, c.expected) << c.modelType << "/" << c.paperType;
        EXPECT_EQ(defaultWeight, c.expectedDefault) << c.modelType << "/" << c.paperType;

        // The overload without a default pointer must give the same list for every case.
        ValueList withoutDefault;
        BuildAllowedValues_PG_MTWT(&withoutDefault, c.modelType, c.paperType);
        EXPECT_EQ(withoutDefault, c.expected) << c.modelType << "/" << c.paperType;
    }
    int untouched = 77;
    // With no list to fill, the default is not written either, even for a model type that
    // otherwise stores 1.
    BuildAllowedValues_PG_MTWT(nullptr, 13, -1, &untouched);
    EXPECT_EQ(untouched, 77);
}

} // namespace
