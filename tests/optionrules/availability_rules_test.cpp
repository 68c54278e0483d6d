/*
 * Table-driven checks of the availability rules, one test for each group of the rule table. Each
 * case fills a FakeValues record, where every key not given reads "-1". It may sweep one key over
 * a code list that Codes expands. For each swept value, EvaluateAvailability must give every
 * listed key the stated result. An exclusion row closes a key when its condition key holds that
 * exact code. A key with requirement rows stays closed until one of them matches. Sweeps that
 * include -1 show that an unspecified condition never matches a row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AvailabilityCases.h"

namespace {

using Expect = std::vector<std::pair<const char*, bool>>;

// Pairs every key with the same expected result, keeping the given order, so one sweep can check a
// whole set of keys; an empty key list gives an empty expectation.
Expect All(std::initializer_list<const char*> keys, bool available) {
    Expect out;
    for (const char* key : keys)
        out.push_back({key, available});
    return out;
}

// Covers the first group of the table: the offset unit, keys closed under the APPE RIP type, the
// page number start and the first RGB correction details, including RGB codes that no row names.
TEST(AvailabilityRules, OffsetRipPageNumberStartAndFirstRgbDetails) {
    // Each of these nine keys has an exclusion row on BS_RIPMODE 1, so that one value closes all
    // of them once their other conditions are held open.
    const auto ripKeys = {"BS_PRLRIP", "CL_CISTT", "OUT_PGOWSTN", "OUT_PGSTNUM", "CL_ADUSRT",
                          "CL_TCFC",   "CL_RPCL",  "CL_UNOBJ",    "CL_RCODI"};
    // Every other condition of those keys holds a value that leaves them open.
    const std::vector<FakeValues::Setting> open = {
        {"OUT_PAGI", "1"}, {"OUT_PGOWSTN", "1"}, {"CL_CISTT", "0"}, {"CL_RGBMD", "4"}};
    // With OUT_PAGI 1 and OUT_PGOWSTN -1, no row of OUT_PGSTNUM matches and it stays open;
    // OUT_PAGI 0 or OUT_PGOWSTN 0 closes it. CL_RGBMD 4-7 expands to 4, 5, 6 and 7 and closes
    // CL_GAMMA and CL_WHITE. 11-110 closes CL_WHITE but not CL_GAMMA. 8-10, 111 and 342 match no
    // row, so every RGB detail stays open unless BS_RIPMODE 1 closes CL_RCODI. In a sweep text, -1
    // stays one code because Codes looks for the range dash only after the first character.
    CheckAvailabilityCases({
        {"offset unit needs offset per copy", {{"OUT_OFST", "1"}, {"BS_RIPMODE", "1"}}, {{"OUT_OFSTUT", true}}},
        {"offset unit without it", {}, {{"OUT_OFSTUT", false}}, "OUT_OFST", "0,2,-1"},
        {"APPE closes RIP-dependent keys", open, All(ripKeys, false), "BS_RIPMODE", "1"},
        {"other RIP types leave them open", open, All(ripKeys, true), "BS_RIPMODE", "0,-1"},
        {"page numbers off", {{"OUT_PGOWSTN", "1"}, {"BS_RIPMODE", "0"}, {"OUT_PAGI", "0"}}, {{"OUT_PGSTNUM", false}}},
        {"own start off", {{"OUT_PAGI", "1"}, {"OUT_PGOWSTN", "0"}}, {{"OUT_PGSTNUM", false}}},
        {"own start unspecified", {{"BS_RIPMODE", "0"}, {"OUT_PAGI", "1"}, {"OUT_PGOWSTN", "-1"}},
         {{"OUT_PGSTNUM", true}}},
        {"colour text with CL_CISTT on", {{"CL_CISTT", "1"}}, {{"CL_ADUSRT", false}, {"CL_TCFC", false}}},
        {"colour text otherwise", {{"BS_RIPMODE", "0"}}, {{"CL_ADUSRT", true}, {"CL_TCFC", true}}, "CL_CISTT", "0,-1"},
        {"RGB correction on", {{"CL_RGBMD", "2"}},
         {{"CL_GAMMA", true}, {"CL_WHITE", true}, {"CL_RCODI", false}, {"CL_AWBA", false}, {"CL_PSCR", false}}},
        {"scene values", {},
         {{"CL_GAMMA", false}, {"CL_WHITE", false}, {"CL_RCODI", true}, {"CL_AWBA", true}, {"CL_PSCR", true}},
         "CL_RGBMD", "4-7"},
        {"scene values under APPE", {{"BS_RIPMODE", "1"}}, {{"CL_RCODI", false}, {"CL_AWBA", true}}, "CL_RGBMD", "4-7"},
        {"user settings", {},
         {{"CL_GAMMA", true}, {"CL_WHITE", false}, {"CL_RCODI", false}, {"CL_AWBA", false}, {"CL_PSCR", false}},
         "CL_RGBMD", "11-110"},
        {"off, sRGB, Adobe RGB", {}, {{"CL_GAMMA", false}, {"CL_WHITE", false}, {"CL_AWBA", false}}, "CL_RGBMD",
         "0,1,3"},
        {"codes without rows", {},
         {{"CL_GAMMA", true}, {"CL_WHITE", true}, {"CL_RCODI", true}, {"CL_AWBA", true}, {"CL_PSCR", true}},
         "CL_RGBMD", "8-10,111,342,-1"},
        {"codes without rows under APPE", {{"BS_RIPMODE", "1"}}, {{"CL_RCODI", false}, {"CL_PSCR", true}},
         "CL_RGBMD", "8-10,111,-1"},
    });
}

// Covers the second group: RGB adjustments, two-colour simulation, clear toner numbering and
// patterns, stock by tray, image quality and record keys closed under APPE, record numbers, the
// page list text and a few colour keys.
TEST(AvailabilityRules, RgbAdjustmentColourSimulationImageQualityClearTonerStockAndRecords) {
    // Open for CL_RGBMD 4-7 and for codes without rows, closed for 0-3 and 11-110.
    const auto adjustments = {"CL_BRGT", "CL_CNTR", "CL_VIVD"};
    // The eighteen keys of this group that BS_RIPMODE 1 closes.
    const auto ripKeys = {"CL_RCO2",  "CL_SCNU", "OUT_WOKNT", "OT_IQISTT", "OT_TXTS", "OT_TXTC",
                          "OT_SHRPNA", "OT_COMPO", "OT_SCPE",  "OT_IGOP",   "OT_EGSMT", "OT_HSOE",
                          "OT_IMGQ",  "OT_GRAD", "PG_RECDV",  "PG_RECPG",  "PG_RECSPC", "PG_RECSPN"};
    // These values stop the other conditions of the RIP-dependent keys from closing them. For
    // example, PG_RECDV 0 would close PG_RECSPN, PG_RECSPC and PG_RECPG by itself, and then the
    // sweep would no longer test BS_RIPMODE alone.
    const std::vector<FakeValues::Setting> open = {
        {"OT_PSOP", "1"}, {"OT_IQISTT", "0"}, {"OT_SHRPN", "1"}, {"PG_RECDV", "1"}, {"PG_RECSPC", "1"}};
    // OUT_CPEM stays open only with OUT_CPT 4 and OUT_CPNO 2 and OUT_UCT other than 0; OUT_UCT -1
    // keeps it open because exclusion rows match only their exact code. ST_NAME and ST_CTTYP close
    // for trays 0-10 and 20-24 and stay open for 25, 26, 11-19 and -1. PG_RECSPN is set to the
    // text "1-3,5" as a plain record value, since only sweep values pass through Codes. PG_RTEXT
    // opens only for PG_RANGE 3.
    CheckAvailabilityCases({
        {"scene values keep the adjustments", {}, All(adjustments, true), "CL_RGBMD", "4-7"},
        {"other RGB modes close them", {}, All(adjustments, false), "CL_RGBMD", "0-3,11-110"},
        {"codes without rows", {}, All(adjustments, true), "CL_RGBMD", "8-10,111,-1"},
        {"simulation off", {{"OT_2CPSM", "0"}, {"OT_2CPS_C", "1"}}, {{"OT_2CPS_C", false}, {"OT_2CPS_C_SP", false}}},
        {"cyan off", {{"OT_2CPSM", "1"}, {"OT_2CPS_C", "0"}}, {{"OT_2CPS_C", true}, {"OT_2CPS_C_SP", false}}},
        {"both on", {{"OT_2CPSM", "1"}, {"OT_2CPS_S", "1"}}, {{"OT_2CPS_S_SP", true}}},
        {"emboss number open", {{"OUT_UCT", "1"}, {"OUT_CPT", "4"}, {"OUT_CPNO", "2"}}, {{"OUT_CPEM", true}}},
        {"emboss number with one key unspecified", {{"OUT_CPT", "4"}, {"OUT_CPNO", "2"}}, {{"OUT_CPEM", true}},
         "OUT_UCT", "-1"},
        {"emboss number, clear toner off", {{"OUT_UCT", "0"}, {"OUT_CPT", "4"}, {"OUT_CPNO", "2"}},
         {{"OUT_CPEM", false}}},
        {"emboss number, other clear toner kinds", {{"OUT_UCT", "1"}, {"OUT_CPNO", "2"}}, {{"OUT_CPEM", false}},
         "OUT_CPT", "0-3"},
        {"emboss number, plain numbering", {{"OUT_UCT", "1"}, {"OUT_CPT", "4"}}, {{"OUT_CPEM", false}}, "OUT_CPNO",
         "0,1"},
        {"spot colour text only for kind 2", {{"OUT_UCT", "1"}, {"OUT_CPT", "2"}},
         {{"OUT_CPSC", true}, {"OUT_CPPR_S", false}, {"OUT_CPRP", false}}},
        {"clear toner on patterns", {{"OUT_UCT", "1"}, {"OUT_CPT", "0"}}, {{"OUT_CPRP", true}, {"OUT_CPSC", false}}},
        {"stock specified by tray", {}, {{"ST_NAME", true}, {"ST_CTTYP", true}}, "PG_PTRAY", "25,11-19,26,-1"},
        {"other trays", {}, {{"ST_NAME", false}, {"ST_CTTYP", false}}, "PG_PTRAY", "0-10,20-24"},
        {"APPE closes RIP-dependent keys", open, All(ripKeys, false), "BS_RIPMODE", "1"},
        {"other RIP types leave them open", open, All(ripKeys, true), "BS_RIPMODE", "0,-1"},
        {"record numbers", {{"PG_RECDV", "1"}, {"PG_RECSPC", "1"}, {"BS_RIPMODE", "0"}, {"PG_RECSPN", "1-3,5"}},
         {{"PG_RECSPN", true}, {"PG_RECPG", true}}},
        {"record numbers, no division", {{"PG_RECDV", "0"}, {"PG_RECSPC", "1"}},
         {{"PG_RECSPN", false}, {"PG_RECSPC", false}, {"PG_RECPG", false}}},
        {"page list text", {}, {{"PG_RTEXT", false}}, "PG_RANGE", "0-2"},
        {"page list text for given pages", {{"PG_RANGE", "3"}}, {{"PG_RTEXT", true}}},
        {"relative colour", {{"CL_CCMYK", "0"}, {"CL_RICR", "3"}}, {{"CL_RIKS", false}, {"CL_RICR", true}}},
        {"grayscale", {{"CL_CMODE", "0"}}, {{"OUT_INR", false}}},
    });
}

// Covers the third group: custom sizes, media settings by paper type, the bypass tray, separator
// sheets, start and end sheets, and front and back covers with their stock keys.
TEST(AvailabilityRules, CustomSizePaperMediaInsertedSheetsAndCovers) {
    // The five media keys, checked together where paper types 321 and 322 leave all of them open.
    const auto media = {"PG_MTWT", "PG_MTPRT", "PG_MTDP", "PG_MTSEQ", "PG_MTWTV"};
    // PG_CSIZX and PG_CSIZY close for the fixed size codes 0-19, 21-85 and 88-95 and stay open for
    // 20, 86, 87, 96 and -1. PG_PTYPE 286 leaves only PG_MTWT and PG_MTWTV open. The bypass tray's
    // own keys close while PG_ATSB is 1 and stay open for 0 or -1. Stock name keys need the tray
    // code 25 here: OUT_STRAY 5 closes ST_SNAME, and BUILD_COVER_TRAY_F 9 or 5 closes ST_FCNAME,
    // while 5 opens BUILD_PFCS_TAG and 9 closes it.
    CheckAvailabilityCases({
        {"sizes without fixed dimensions", {}, {{"PG_CSIZX", true}, {"PG_CSIZY", true}}, "PG_PSIZE",
         "20,86,87,96,-1"},
        {"fixed sizes", {}, {{"PG_CSIZX", false}, {"PG_CSIZY", false}}, "PG_PSIZE", "0-19,21-85,88-95"},
        {"film", {{"PG_PTYPE", "286"}},
         {{"PG_MTWT", true}, {"PG_MTWTV", true}, {"PG_MTPRT", false}, {"PG_MTDP", false}, {"PG_MTSEQ", false}}},
        {"film in the bypass tray", {{"PG_PTYPEB", "286"}, {"PG_ATSB", "0"}}, {{"PG_MTWTB", false}}},
        {"custom papers 1-10", {},
         {{"PG_MTWT", false}, {"PG_MTPRT", false}, {"PG_MTDP", false}, {"PG_MTWTV", false}, {"PG_MTSEQ", true}},
         "PG_PTYPE", "20-29"},
        {"custom papers 11-20", {},
         {{"PG_MTWT", false}, {"PG_MTPRT", true}, {"PG_MTDP", true}, {"PG_MTWTV", true}, {"PG_MTSEQ", true}},
         "PG_PTYPE", "333-342"},
        {"heavy paper 2 grade A", {}, All(media, true), "PG_PTYPE", "321,322"},
        {"heavy paper 2 grades B to S", {},
         {{"PG_MTWT", false}, {"PG_MTPRT", false}, {"PG_MTDP", false}, {"PG_MTWTV", false}, {"PG_MTSEQ", true}},
         "PG_PTYPE", "323-330"},
        {"index and one-set paper", {}, {{"PG_MTSEQ", true}}, "PG_PTYPE", "290-295,302-307"},
        {"full-cut tab paper", {}, {{"PG_MTSEQ", false}}, "PG_PTYPE", "296-301"},
        {"bypass tray follows the automatic tray", {{"PG_PTYPEB", "1"}},
         {{"PG_PTYPEB", false}, {"PG_MTWTB", false}, {"PG_PPCLB", false}}, "PG_ATSB", "1"},
        {"bypass tray on its own", {{"PG_PTYPEB", "1"}},
         {{"PG_PTYPEB", true}, {"PG_MTWTB", true}, {"PG_PPCLB", true}}, "PG_ATSB", "0,-1"},
        {"bypass weight by its paper type", {{"PG_ATSB", "0"}, {"PG_PTYPEB", "11"}},
         {{"PG_PTYPEB", true}, {"PG_MTWTB", false}}},
        {"separator switch unspecified", {{"OUT_SPRT", "-1"}, {"OUT_STRAY", "25"}},
         {{"OUT_SSET", true}, {"OUT_SPOS", true}, {"OUT_STRAY", true}, {"ST_SNAME", true}, {"ST_SCTTYP", true}}},
        {"separator stock follows its tray", {{"OUT_SPRT", "-1"}, {"OUT_STRAY", "5"}},
         {{"ST_SNAME", false}, {"ST_SCTTYP", false}}},
        {"separator sheets off", {{"OUT_SPRT", "0"}, {"OUT_STRAY", "25"}},
         {{"OUT_SSET", false}, {"OUT_STRAY", false}, {"ST_SNAME", false}}},
        {"start sheet off with stock tray", {{"OUT_BLPF", "0"}, {"OUT_BPFT", "25"}},
         {{"ST_BFNAME", false}, {"OUT_BPFT", false}}},
        {"start sheet stock", {{"OUT_BLPF", "1"}}, {{"ST_BFNAME", true}, {"ST_BFCTTYP", true}}, "OUT_BPFT", "25,-1"},
        {"start sheet from a tray", {{"OUT_BLPF", "1"}}, {{"ST_BFNAME", false}, {"ST_BFCTTYP", false}}, "OUT_BPFT",
         "0-10,20-24"},
        {"end sheet", {{"OUT_BLPB", "1"}, {"OUT_BPBT", "3"}},
         {{"OUT_BPBT", true}, {"ST_BBNAME", false}, {"ST_BBCTTYP", false}}},
        {"front cover from tray 8", {{"BUILD_COVER_FRONT", "1"}, {"BUILD_COVER_TRAY_F", "9"}},
         {{"BUILD_PFCS_TAG", false}, {"ST_FCNAME", false}, {"ST_FCCTTYP", false}, {"BUILD_COVER_TRAY_F", true}}},
        {"front cover from the bypass tray", {{"BUILD_COVER_FRONT", "1"}, {"BUILD_COVER_TRAY_F", "5"}},
         {{"BUILD_PFCS_TAG", true}, {"ST_FCNAME", false}, {"ST_FCCTTYP", false}}},
        {"no front cover", {{"BUILD_COVER_FRONT", "0"}, {"BUILD_COVER_TRAY_F", "25"}},
         {{"BUILD_PFCS_TAG", false}, {"BUILD_COVER_TRAY_F", false}, {"ST_FCNAME", false}}},
        {"back cover with stock", {{"BUILD_COVER_REVERSE", "1"}, {"BUILD_COVER_TRAY_R", "25"}},
         {{"BUILD_PBCS_TAG", true}, {"BUILD_COVER_TRAY_R", true}, {"ST_BCNAME", true}, {"ST_BCCTTYP", true}}},
        {"back cover from tray 8", {{"BUILD_COVER_REVERSE", "1"}, {"BUILD_COVER_TRAY_R", "9"}},
         {{"BUILD_PBCS_TAG", false}, {"ST_BCNAME", false}}},
    });
}

// Covers the fourth group: index print, imposition with its trays, finishing and output size,
// saving with ICC, and the booklet settings up to its custom size and subsets.
TEST(AvailabilityRules, IndexPrintImpositionAndBooklet) {
    // SP_SPRIP has requirement rows on two keys that count as one group. SP_SPOPT 1 or 2, or
    // OT_USEICC 1, opens it, and with both unspecified nothing matches, so it stays closed. No
    // OUT_IMPO 0 row closes ST_IFSNAME, so imposition tray stock stays open with imposition off.
    // OUT_IMFN 3 or 4 opens OUT_IMOF, while 1 or 2 closes it. OUT_IMFI and OUT_IMCE close for
    // OUT_IMPSIZE 0 and stay open for 1, 20, 95 and -1.
    CheckAvailabilityCases({
        {"imposition unspecified", {},
         {{"OUT_IMTE", true}, {"OUT_IMPG", true}, {"OUT_IMOR", true}, {"OUT_IMHT", true}, {"OUT_IMTR", true}}},
        {"imposition off", {{"OUT_IMPO", "0"}},
         {{"OUT_IMTE", false}, {"OUT_IMOR", false}, {"OUT_IMFT", false}, {"OUT_IMPSIZE", false}}},
        {"saving or ICC", {{"SP_SPOPT", "0"}, {"OT_USEICC", "0"}}, {{"SP_SPRIP", false}}},
        {"saving or ICC, neither specified", {}, {{"SP_SPRIP", false}}},
        {"saving", {{"OT_USEICC", "0"}}, {{"SP_SPRIP", true}}, "SP_SPOPT", "1,2"},
        {"saving with ICC unspecified", {{"OT_USEICC", "-1"}}, {{"SP_SPRIP", true}}, "SP_SPOPT", "1,2"},
        {"ICC without saving", {{"SP_SPOPT", "0"}, {"OT_USEICC", "1"}}, {{"SP_SPRIP", true}}},
        {"imposition tray stock", {{"BS_RIPMODE", "0"}},
         {{"ST_IFSNAME", true}, {"ST_IFSCTTYP", true}}, "OUT_IMFT", "25,11-19,26,-1"},
        {"imposition tray without stock", {},
         {{"ST_IFSNAME", false}, {"ST_IFSCTTYP", false}}, "OUT_IMFT", "0-10,20-24"},
        {"tray stock does not follow imposition", {{"OUT_IMPO", "0"}, {"OUT_IMFT", "25"}}, {{"ST_IFSNAME", true}}},
        {"APPE and other tray stock",
         {{"BS_RIPMODE", "1"}, {"OUT_IMFT", "25"}, {"OUT_IMOT", "25"}, {"OUT_IMTR", "25"}},
         {{"ST_IOSCTTYP", false}, {"ST_IOSNAME", true}, {"ST_IFSCTTYP", true}, {"ST_ISCTTYP", true}}},
        {"second tray after the bypass tray", {{"OUT_IMPO", "1"}, {"OUT_IMFT", "5"}}, {{"OUT_IMOT", false}}},
        {"imposition finishing under OUT_IMOF", {{"OUT_IMPO", "1"}, {"OUT_IMOF", "1"}}, {{"OUT_IMFN", false}}},
        {"offered imposition finishing", {{"OUT_IMPO", "1"}}, {{"OUT_IMOF", true}, {"OUT_ITRM", true}}, "OUT_IMFN",
         "3,4"},
        {"unoffered imposition finishing codes", {{"OUT_IMPO", "1"}}, {{"OUT_IMOF", false}}, "OUT_IMFN", "1,2"},
        {"booklet finishing under OUT_BKLO", {{"OUT_BKLP", "1"}, {"OUT_BKLO", "1"}}, {{"OUT_BKLT", false}}},
        {"offered booklet finishing", {{"OUT_BKLP", "1"}, {"OUT_BKLS", "2"}}, {{"OUT_BKLO", true}, {"OUT_BTRM", true}},
         "OUT_BKLT", "3,4"},
        {"unoffered booklet finishing codes", {{"OUT_BKLP", "1"}, {"OUT_BKLS", "2"}}, {{"OUT_BKLO", false}},
         "OUT_BKLT", "1,2"},
        {"imposition custom size", {{"OUT_IMPO", "1"}}, {{"OUT_IMPSIZEX", true}, {"OUT_IMPSIZEY", true}},
         "OUT_IMPSIZE", "20,86,87,96,-1"},
        {"imposition fixed size", {{"OUT_IMPO", "1"}}, {{"OUT_IMPSIZEX", false}, {"OUT_IMPSIZEY", false}},
         "OUT_IMPSIZE", "0-19,21-85,88-95"},
        {"imposition off with custom size", {{"OUT_IMPO", "0"}, {"OUT_IMPSIZE", "20"}}, {{"OUT_IMPSIZEX", false}}},
        {"booklet custom size", {{"OUT_BKLP", "1"}}, {{"OUT_BKLX", true}, {"OUT_BKLY", true}}, "OUT_BKLZ",
         "20,86,87,96,-1"},
        {"booklet fixed size", {{"OUT_BKLP", "1"}}, {{"OUT_BKLX", false}, {"OUT_BKLY", false}}, "OUT_BKLZ", "0,5,95"},
        {"unchanged output size", {{"OUT_IMPO", "1"}, {"OUT_IMPSIZE", "0"}}, {{"OUT_IMFI", false}, {"OUT_IMCE", false}}},
        {"other output sizes", {{"OUT_IMPO", "1"}}, {{"OUT_IMFI", true}, {"OUT_IMCE", true}}, "OUT_IMPSIZE",
         "1,20,95,-1"},
        {"sheets per subset", {{"OUT_BKLP", "1"}, {"OUT_BKLS", "2"}}, {{"OUT_BKLN", true}}},
        {"no or automatic subsets", {{"OUT_BKLP", "1"}}, {{"OUT_BKLN", false}}, "OUT_BKLS", "0,1"},
        {"booklet off", {{"OUT_BKLP", "0"}, {"OUT_BKLS", "2"}}, {{"OUT_BKLN", false}, {"OUT_BKLB", false}}},
        {"index print off", {{"OUT_IDXPRN", "0"}}, {{"OUT_IDXSTF", false}, {"OUT_IDXTRY", false}, {"OUT_IDXWT", false}}},
    });
}

// Covers the last group: booklet trays, trimming and folding, saving formats, memos, forms,
// preflight and PDF/X, authentication, keys closed under APPE, mixed sizes, new sheets, titles,
// repeat print, print position and security print.
TEST(AvailabilityRules, BookletTraysRepeatFormsFinishingPreflightSecurityAndMixedSizes) {
    // The 43 keys of this group whose line closes them under the APPE RIP.
    const auto ripKeys = {
        "SP_VARIA", "SP_FMNUM",   "SP_FMPAS",  "SP_FMRMW",   "SP_FMNMR",  "SP_FMSTR",  "SP_FMFOC",  "OUT_PAGI",
        "OUT_PGST", "OUT_PGSR",   "OUT_PGSS",  "OUT_WTMK",   "OUT_WTNO",  "OUT_WTPO",  "OUT_WTOR",  "OUT_PCSI",
        "OUT_PMLI", "SP_PRFLT",   "PR_PDFP",   "PR_PPRF",    "PR_SPPRFLT", "OT_HAIRW", "OT_HRLNW",  "OT_OVPRW",
        "OT_QRW",   "OT_QRTHRES", "OT_CLQRW",  "OT_QRWC",    "GR_DIRCT",  "GR_PTITL",  "GR_TITLE",  "PP_MKUPF",
        "PP_MFROMN", "PP_MFREM",  "PP_MFCWF",  "PP_PRERP",   "PP_REVPO",  "NR_CFCONT", "NR_CFBINA", "NR_CFKJP",
        "NR_TEMPL", "BS_PRINT",   "BS_COMMENT"};
    // The five mixed-size keys, closed together by OUT_SMX 0 and open for 1, 2 and -1.
    const auto mixed = {"OUT_SMXFSZ", "OUT_SMXFOR", "OUT_SMXMOR", "OUT_SMXROT", "OUT_SMXMSZ"};
    // OUT_TRM and OUT_SQF need a matching requirement row such as OUT_STPL 9 or OUT_FOLD 11, so
    // they stay closed when both are unspecified. OUT_TRMF and OUT_SQFS also need a stitch or fold
    // and close on OUT_TRM or OUT_SQF 0, so OUT_TRM 1 or -1 with OUT_STPL 30 leaves them open.
    // BUILD_NEW_SHEET 255 leaves its back key open like 1 and 2, while 0 closes it. GR_TITLE's own
    // empty text cannot affect it, since no row names a key as its own condition.
    CheckAvailabilityCases({
        {"booklet unspecified", {}, {{"OUT_BKLFT", true}, {"OUT_BKLF", true}, {"OUT_BKLOT", true}}},
        {"booklet unspecified, cover on bypass", {{"OUT_BKLFT", "5"}}, {{"OUT_BKLOT", false}}},
        {"booklet subsets", {{"OUT_BKLP", "1"}}, {{"OUT_BKLOT", false}}, "OUT_BKLS", "1,2"},
        {"booklet tray stock", {}, {{"ST_BLFSNAME", true}, {"ST_BLFSCTTYP", true}}, "OUT_BKLFT", "25,11-19,26,-1"},
        {"booklet tray stock, booklet off", {{"OUT_BKLP", "0"}, {"OUT_BKLFT", "25"}},
         {{"ST_BLFSNAME", true}, {"OUT_BKLFT", false}}},
        {"booklet body tray without stock", {}, {{"ST_BLOSNAME", false}, {"ST_BLOSCTTYP", false}}, "OUT_BKLOT",
         "0-10,20-24"},
        {"saddle stitch", {{"OUT_STPL", "9"}}, {{"OUT_TRM", true}, {"OUT_SQF", true}}, "OUT_FOLD", "0,5,-1"},
        {"bi-fold", {{"OUT_FOLD", "11"}}, {{"OUT_TRM", true}, {"OUT_SQF", true}}, "OUT_STPL", "0,1,-1"},
        {"no stitch, no fold", {{"OUT_STPL", "0"}, {"OUT_FOLD", "0"}}, {{"OUT_TRM", false}, {"OUT_SQF", false}}},
        {"stitch and fold unspecified", {}, {{"OUT_TRM", false}, {"OUT_SQF", false}}},
        {"trim size with trimming off", {{"OUT_TRM", "0"}, {"OUT_SQF", "0"}, {"OUT_STPL", "30"}},
         {{"OUT_TRMF", false}, {"OUT_SQFS", false}}},
        {"trim size follows the requirement", {{"OUT_STPL", "30"}}, {{"OUT_TRMF", true}, {"OUT_SQFS", true}},
         "OUT_TRM", "1,-1"},
        {"trim size without stitch or fold", {{"OUT_TRM", "1"}, {"OUT_SQF", "1"}, {"OUT_STPL", "0"}, {"OUT_FOLD", "0"}},
         {{"OUT_TRMF", false}, {"OUT_SQFS", false}}},
        {"TIFF switch", {{"SP_SPTIF", "1"}}, {{"SP_TFDPI", true}}, "SP_SAVEFT", "0,-1"},
        {"saved as TIFF or PDF", {{"SP_SPTIF", "0"}}, {{"SP_TFDPI", true}}, "SP_SAVEFT", "1,2"},
        {"not saved", {{"SP_SPTIF", "0"}, {"SP_SAVEFT", "0"}}, {{"SP_TFDPI", false}}},
        {"saving unspecified", {}, {{"SP_TFDPI", false}}},
        {"face and order with saddle stitch 9 or folds 11, 12", {{"OUT_STPL", "9"}},
         {{"OUT_FACE", true}, {"OUT_FRST", true}}, "OUT_FOLD", "11,12"},
        {"saddle stitches 30 and 31", {}, {{"OUT_FACE", false}, {"OUT_FRST", false}}, "OUT_STPL", "30,31"},
        {"folds 1-10", {}, {{"OUT_FACE", false}, {"OUT_FRST", false}}, "OUT_FOLD", "1-10"},
        {"fold count open", {}, {{"OUT_FLDN", true}}, "OUT_FOLD", "1,2,11,9,10,-1"},
        {"fold count closed", {}, {{"OUT_FLDN", false}}, "OUT_FOLD", "0,3-8,12"},
        {"external finisher open", {}, {{"OUT_DFAS", true}}, "OUT_TRAY", "12,4,17-22,-1"},
        {"external finisher closed", {}, {{"OUT_DFAS", false}}, "OUT_TRAY", "0-3,5-11,13-16"},
        {"comment memo", {{"SP_MEMO", "1"}}, {{"MEMO_CMT", true}}, "SP_MEMOT", "3,14,-1"},
        {"other memo kinds", {{"SP_MEMO", "1"}}, {{"MEMO_CMT", false}}, "SP_MEMOT", "0-2,4-13"},
        {"memo colour", {{"SP_MEMO", "1"}}, {{"MEMO_CLR", true}}, "SP_MEMOT", "2-13,-1"},
        {"memo colour for none or patch", {{"SP_MEMO", "1"}}, {{"MEMO_CLR", false}}, "SP_MEMOT", "0,1"},
        {"memo off", {{"SP_MEMO", "0"}, {"SP_MEMOT", "3"}},
         {{"MEMO_CMT", false}, {"MEMO_CLR", false}, {"SP_MEMOT", false}, {"MEMO_OVR", false}}},
        {"use a form", {{"SP_VARIA", "1"}},
         {{"SP_FMNUM", true}, {"SP_FMPAS", true}, {"SP_FMRMW", true}, {"SP_FMNMR", false}, {"SP_FMSTR", false},
          {"SP_FMFOC", false}}},
        {"register a form", {{"SP_VARIA", "2"}},
         {{"SP_FMNUM", false}, {"SP_FMPAS", false}, {"SP_FMRMW", false}, {"SP_FMNMR", true}, {"SP_FMSTR", true},
          {"SP_FMFOC", true}}},
        {"no form", {{"SP_VARIA", "0"}}, {{"SP_FMNUM", false}, {"SP_FMNMR", false}}},
        {"form unspecified", {}, {{"SP_FMNUM", true}, {"SP_FMFOC", true}}},
        {"PDF/X to a folder", {{"PR_SPPDFX", "1"}, {"PR_PDFXD", "0"}}, {{"PR_PDFXF", true}, {"PR_PDFXS", false}}},
        {"PDF/X to a destination", {{"PR_SPPDFX", "1"}, {"PR_PDFXD", "1"}}, {{"PR_PDFXF", false}, {"PR_PDFXS", true}}},
        {"PDF/X place unspecified", {{"PR_SPPDFX", "1"}}, {{"PR_PDFXF", true}, {"PR_PDFXS", true}}},
        {"PDF/X off", {{"PR_SPPDFX", "0"}}, {{"PR_PDFXF", false}, {"PR_PDFXS", false}, {"PR_PDFX", false}}},
        {"ID entered", {{"OT_USEICC", "1"}, {"OT_USEICUID", "1"}}, {{"OT_USEICUC", true}}},
        {"login name as ID", {{"OT_USEICC", "1"}, {"OT_USEICUID", "0"}},
         {{"OT_USEICUC", false}, {"OT_USEICUP", true}, {"OT_USEICAID", true}}},
        {"authentication off", {{"OT_USEICC", "0"}, {"OT_USEICUID", "1"}},
         {{"OT_USEICUC", false}, {"OT_USEICUP", false}, {"OT_USEICUID", false}}},
        {"APPE closes RIP-dependent keys", {{"GR_PTITL", "2"}}, All(ripKeys, false), "BS_RIPMODE", "1"},
        {"other RIP types leave them open", {{"GR_PTITL", "2"}}, All(ripKeys, true), "BS_RIPMODE", "0,-1"},
        {"mixed sizes off", {}, All(mixed, false), "OUT_SMX", "0"},
        {"mixed sizes on or unspecified", {}, All(mixed, true), "OUT_SMX", "1,2,-1"},
        {"new sheet byte off", {{"BUILD_NEW_SHEET", "0"}}, {{"BUILD_NEW_SHEET_BACK", false}}},
        {"new sheet byte values", {}, {{"BUILD_NEW_SHEET_BACK", true}}, "BUILD_NEW_SHEET", "1,2,255"},
        {"title text", {{"GR_PTITL", "2"}, {"BS_RIPMODE", "0"}, {"GR_TITLE", ""}}, {{"GR_TITLE", true}}},
        {"title from nothing or the file name", {}, {{"GR_TITLE", false}}, "GR_PTITL", "0,1"},
        {"repeat print blanks", {{"RPT_RPTP", "1"}, {"RPT_BLNK", "1"}},
         {{"RPT_BPTX", false}, {"RPT_MGNY", false}, {"RPT_BLNK", true}}},
        {"repeat print custom size", {{"RPT_RPTP", "1"}}, {{"RPT_OPSX", true}, {"RPT_OPSY", true}}, "RPT_OPSZ",
         "20,86,87,-1"},
        {"repeat print fixed size", {{"RPT_RPTP", "1"}}, {{"RPT_OPSX", false}}, "RPT_OPSZ", "0-19,21-85,88-95"},
        {"print position off", {{"OUT_PRPS", "0"}}, {{"OUT_PRPSB", false}, {"OUT_PPRLM", false}}},
        {"security print off", {{"USR_SECURITY", "0"}, {"OT_MNJE", "0"}}, {{"USR_SCPS", false}, {"USR_MLAD", false}}},
    });
}

}  // namespace
