// Table data: this file is the source and is edited by hand.
// Option keys to their choice lists, labels and value lists: one row per key and table, and one list of
// the two-valued keys whose choices and labels are the common on/off ones.

#include "optionvalues/OptionDispatchTables.h"

#include <array>
#include <iterator>

#include "optionvalues/ChoiceLists.h"
#include "optionvalues/PaperLabels.h"
#include "optionvalues/SizeTexts.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"

// clang-format off
constexpr const char* kOnOffKeys[] = {
    "OT_RASCC", "CL_CISTT", "CL_UNOBJ", "CL_RCODI", "CL_AWBA", "CL_PSCR", "CL_RMUP", "CL_CCMYK", "CL_RCO2", "CL_CMYKM",
    "CL_CMUP", "CL_BLHD", "CL_PFSI", "CL_RTNI", "CL_RTRI", "CL_PFSM", "CL_RTNM", "CL_RTRM", "CL_PFSC", "CL_RTNK",
    "CL_RTNR", "CL_SPOTM", "CL_SCNU", "OT_2CPSM", "OT_2CPS_C", "OT_2CPS_M", "OT_2CPS_Y", "OT_2CPS_K", "OT_2CPS_S",
    "OUT_WOKNT", "OT_KOVER", "OT_IQISTT", "OUT_UCT", "OUT_CPPT", "OUT_CPPI", "OUT_CPPR_S", "OUT_CPPR_C", "OUT_CPPR_M",
    "OUT_CPPR_Y", "OUT_CPPR_K", "OUT_CPFP", "OT_IGOP", "OT_ATRAP", "OT_IGTR", "OT_AUTOG", "OT_EGSMT", "OT_HSOE",
    "OT_RGB2K", "OT_RGB2G", "ST_DRILLED", "PG_RECSPC", "PG_CENTR", "PG_ATSB", "OUT_SPRT", "ST_SDRILLED", "OUT_BLPF",
    "ST_BFDRILLED", "OUT_BLPB", "ST_BBDRILLED", "BUILD_COVER_FRONT", "ST_FCDRILLED", "BUILD_COVER_REVERSE",
    "ST_BCDRILLED", "BUILD_EXPG", "OUT_IDXPRN", "PG_PDFTS", "SP_SPRIP", "SP_RCVCS", "OUT_R180", "OUT_IMPO", "OUT_IMPG",
    "OUT_IMADX", "ST_IFSDRILLED", "ST_IOSDRILLED", "OUT_IMOF", "OUT_ITRM", "OUT_ISQF", "OUT_IMHT", "OUT_IMCE",
    "ST_ISDRILLED", "OUT_BKLP", "OUT_BKLC", "OUT_BKLR", "OUT_BKLO", "OUT_BTRM", "OUT_BSQF", "ST_BLFSDRILLED",
    "ST_BLOSDRILLED", "RPT_RPTP", "RPT_R180", "RPT_PROT", "RPT_BLNK", "SP_FMRMW", "SP_FMFOC", "SP_MEMO", "MEMO_OVR",
    "OUT_PAGI", "OUT_WTMK", "OUT_PRPS", "OUT_LOCK", "OUT_PRIP", "OUT_PCSI", "OUT_PCNF", "OUT_PMLI", "OUT_COLT",
    "OUT_TRM", "OUT_SQF", "OUT_ATSL", "SP_SPTIF", "PR_SPPDFX", "OT_RGBIW", "OT_INKTW", "PP_MKUPF", "PP_MFREM",
    "PP_MFCWF", "PP_PRERP", "PP_REVPO", "NR_CFKJP", "USR_SECURITY", "OT_MNJE", "BS_PRINT", "BUILD_NEW_SHEET",
    "BUILD_NEW_SHEET_BACK", "OUT_PGOWSTN", "OUT_SMX",
};
// clang-format on
const std::size_t kOnOffKeyCount = std::size(kOnOffKeys);

namespace {

// The shapes of the rows. Most keys hand the model type to a member of their own.
template <void (*Fill)(CStringList*, int)> void ChoicesOf(CStringList* list, const char*, int modelType, int) {
    // Adapts a filler that takes only a list and the model type to the common choice-row shape
    // (list, key, model type, colour mode); the key and colour mode are dropped. Because the
    // filler is a template argument, each instantiation is a plain function, so every row holds an
    // entry of one type. Rows that share a filler, such as CL_RIPR, CL_RTPR and CL_RXPR, get the
    // same list for the same model type.
    Fill(list, modelType);
}
template <void (*Fill)(CStringList*, const char*, int)>
void KeyedChoicesOf(CStringList* list, const char* key, int modelType, int) {
    // Unlike ChoicesOf, this shape passes the key through. One filler then serves CL_RICR and
    // CL_RTCR with the key in hand, and another serves CL_CICR, CL_CTCR and CL_CXCR the same way.
    Fill(list, key, modelType);
}
template <void (*Fill)(CStringList*, int, int)>
void ChoicesWithOptionOf(CStringList* list, const char*, int modelType, int) {
    // The filler's third argument is always 0 here. OUT_BKLT and OUT_IMFN use this shape for their
    // choices, while their label rows pass the caller's finisher flag, so a change to one side
    // does not reach the other.
    Fill(list, modelType, 0);
}
void ColourModeChoices_CL_SCCPRF(CStringList* list, const char*, int modelType, int colourMode) {
    // The only choice row that reads the fourth argument. The builder wants the colour mode before
    // the model type, so the order is swapped here.
    BuildChoiceList_CL_SCCPRF(list, colourMode, modelType);
}
void OnOffChoices(CStringList* list, const char*, int modelType, int) {
    // Every key of kOnOffKeys gets this entry through WithOnOffRows; the model type is still
    // passed on.
    BuildChoiceList_OnOff(list, modelType);
}

template <CString (*Label)(int, int)> CString LabelOf(const char* value, int modelType, int, int, int) {
    // Label rows take the stored value as text plus four ints: model type, colour mode, unit and
    // finisher flag, as the named parameters of the functions below show. This shape parses the
    // value with ReadCode and passes only the code and the model type.
    return Label(ReadCode(value), modelType);
}
CString OnOffLabel(const char* value, int, int, int, int) {
    // Ignores the model type. Besides every on/off key, it serves the eight rows at the head of
    // kOwnLabelRows, none of which has a row in kOwnChoiceRows.
    return GetValueLabel_OnOff(ReadCode(value));
}
CString TrayLabel(const char* value, int, int, int, int) {
    // Tray labels use the fixed arguments 0 and 1 and no model type, so every tray key, whether
    // ST_, OUT_ or BUILD_, shows the same label for the same code.
    return GetTrayLabel(ReadCode(value), 0, 1);
}
CString LengthLabel(const char* value, int, int, int unit, int) {
    // The only label that parses the value with ReadLength and uses the unit argument; the other
    // two arguments are fixed at 1 and 0.
    return GetLengthLabel(ReadLength(value), unit, 1, 0);
}
CString PaperTypeLabel(const char* value, int, int, int, int) {
    // Serves PG_PTYPE and PG_PTYPEB only, with 0 and a null pointer as its extra arguments. The
    // ST_ paper-type keys use GetValueLabel_ST_PPTYP with the model type instead.
    return GetPaperTypeLabel(ReadCode(value), 0, nullptr);
}
CString PaperSizeLabel(const char* value, int, int, int, int) {
    // Used by PG_PSIZE alone, and it passes 0 as the second argument. The ST_ size keys and the
    // other rows on LabelOf<GetPaperSizeLabel> pass the model type there, so only those rows let
    // it reach the label.
    return GetPaperSizeLabel(ReadCode(value), 0);
}
CString FinisherLabel_OUT_BKLT(const char* value, int modelType, int, int, int finisherFlag) {
    // The fifth argument, the finisher flag, reaches a label only through this shape, which serves
    // OUT_IMFN and OUT_BKLT.
    return GetValueLabel_OUT_BKLT(ReadCode(value), modelType, finisherFlag);
}
CString ColourModeLabel_CL_SCCPRF(const char* value, int modelType, int colourMode, int, int) {
    // The second int is the colour mode. As on the choice side, the label function takes it before
    // the model type.
    return GetValueLabel_CL_SCCPRF(ReadCode(value), colourMode, modelType);
}

template <void (*Build)(ValueList&, int, int)> void ValuesOf(ValueList& values, int modelType) {
    // Value-list builders take a third int, and this table always passes 0 for it.
    Build(values, modelType, 0);
}
void Values_OT_COMPO(ValueList& values, int) {
    // OT_COMPO's value list does not depend on the model type, so it is dropped here.
    BuildAllowedValues_OT_COMPO(values);
}

// A table's rows: one per two-valued key, then the table's own.
template <class Row, std::size_t N, class Entry>
constexpr std::array<Row, std::size(kOnOffKeys) + N> WithOnOffRows(Entry onOff, const Row (&rows)[N]) {
    // Builds, at compile time, an array sized for every on/off key plus the table's own rows. The
    // array is value-initialised first, then each slot is written once, since i ends exactly at
    // the array's size. The on/off rows come first, so a key listed both in kOnOffKeys and among
    // the own rows would appear twice, with its on/off row earlier.
    std::array<Row, std::size(kOnOffKeys) + N> all{};
    std::size_t i = 0;
    for (const char* key : kOnOffKeys)
        all[i++] = {key, onOff};
    // The table's own rows follow in their written order, so their relative order is kept.
    for (const Row& row : rows)
        all[i++] = row;
    return all;
}

// clang-format off
constexpr ChoiceRow kOwnChoiceRows[] = {
    {"CL_BRGT",         ChoicesOf<BuildChoiceList_CL_BRGT>},
    {"CL_CMODE",        ChoicesOf<BuildChoiceList_CL_CMODE>},
    {"CL_CNTR",         ChoicesOf<BuildChoiceList_CL_CNTR>},
    {"CL_GAMMA",        ChoicesOf<BuildChoiceList_CL_GAMMA>},
    {"CL_ILCL",         ChoicesOf<BuildChoiceList_CL_ILCL>},
    {"CL_OUTIT",        ChoicesOf<BuildChoiceList_CL_OUTIT>},
    {"CL_OUTPF",        ChoicesOf<BuildChoiceList_CL_OUTPF>},
    {"CL_PMODE",        ChoicesOf<BuildChoiceList_CL_PMODE>},
    {"CL_PRPR",         ChoicesOf<BuildChoiceList_CL_PRPR>},
    {"CL_RGBMD",        ChoicesOf<BuildChoiceList_CL_RGBMD>},
    {"CL_RPCL",         ChoicesOf<BuildChoiceList_CL_RPCL>},
    {"CL_SCCINT",       ChoicesOf<BuildChoiceList_CL_SCCINT>},
    {"CL_SHRP",         ChoicesOf<BuildChoiceList_CL_SHRP>},
    {"CL_SIMLT",        ChoicesOf<BuildChoiceList_CL_SIMLT>},
    {"CL_VIVD",         ChoicesOf<BuildChoiceList_CL_VIVD>},
    {"CL_WHITE",        ChoicesOf<BuildChoiceList_CL_WHITE>},
    {"GR_DIRCT",        ChoicesOf<BuildChoiceList_GR_DIRCT>},
    {"GR_PTITL",        ChoicesOf<BuildChoiceList_GR_PTITL>},
    {"MEMO_CLR",        ChoicesOf<BuildChoiceList_MEMO_CLR>},
    {"NR_CFBINA",       ChoicesOf<BuildChoiceList_NR_CFBINA>},
    {"NR_CFCONT",       ChoicesOf<BuildChoiceList_NR_CFCONT>},
    {"NR_TEMPL",        ChoicesOf<BuildChoiceList_NR_TEMPL>},
    {"OT_ATRPRS",       ChoicesOf<BuildChoiceList_OT_ATRPRS>},
    {"OT_BRIGT",        ChoicesOf<BuildChoiceList_OT_BRIGT>},
    {"OT_COMPO",        ChoicesOf<BuildChoiceList_OT_COMPO>},
    {"OT_HAIRW",        ChoicesOf<BuildChoiceList_OT_HAIRW>},
    {"OT_IMGEH",        ChoicesOf<BuildChoiceList_OT_IMGEH>},
    {"OT_OVPRW",        ChoicesOf<BuildChoiceList_OT_OVPRW>},
    {"OT_PSOP",         ChoicesOf<BuildChoiceList_OT_PSOP>},
    {"OT_SCPE",         ChoicesOf<BuildChoiceList_OT_SCPE>},
    {"OT_SHRPN",        ChoicesOf<BuildChoiceList_OT_SHRPN>},
    {"OT_SHRPNA",       ChoicesOf<BuildChoiceList_OT_SHRPNA>},
    {"OT_SPOTW",        ChoicesOf<BuildChoiceList_OT_SPOTW>},
    {"OT_TXTQ",         ChoicesOf<BuildChoiceList_OT_TXTQ>},
    {"OUT_BKLB",        ChoicesOf<BuildChoiceList_OUT_BKLB>},
    {"OUT_BKLS",        ChoicesOf<BuildChoiceList_OUT_BKLS>},
    {"OUT_CPEM",        ChoicesOf<BuildChoiceList_OUT_CPEM>},
    {"OUT_CPM",         ChoicesOf<BuildChoiceList_OUT_CPM>},
    {"OUT_CPNO",        ChoicesOf<BuildChoiceList_OUT_CPNO>},
    {"OUT_CPPL",        ChoicesOf<BuildChoiceList_OUT_CPPL>},
    {"OUT_CPRP",        ChoicesOf<BuildChoiceList_OUT_CPRP>},
    {"OUT_CPT",         ChoicesOf<BuildChoiceList_OUT_CPT>},
    {"OUT_FACE",        ChoicesOf<BuildChoiceList_OUT_FACE>},
    {"OUT_FOLD",        ChoicesOf<BuildChoiceList_OUT_FOLD>},
    {"OUT_FRST",        ChoicesOf<BuildChoiceList_OUT_FRST>},
    {"OUT_IDXSTF",      ChoicesOf<BuildChoiceList_OUT_IDXSTF>},
    {"OUT_IMTE",        ChoicesOf<BuildChoiceList_OUT_IMTE>},
    {"OUT_INR",         ChoicesOf<BuildChoiceList_OUT_INR>},
    {"OUT_OFST",        ChoicesOf<BuildChoiceList_OUT_OFST>},
    {"OUT_PNCHL",       ChoicesOf<BuildChoiceList_OUT_PNCHL>},
    {"OUT_SMXFSZ",      ChoicesOf<BuildChoiceList_OUT_SMXFSZ>},
    {"OUT_SMXROT",      ChoicesOf<BuildChoiceList_OUT_SMXROT>},
    {"OUT_SPOS",        ChoicesOf<BuildChoiceList_OUT_SPOS>},
    {"OUT_TRAY",        ChoicesOf<BuildChoiceList_OUT_TRAY>},
    {"OUT_WTOR",        ChoicesOf<BuildChoiceList_OUT_WTOR>},
    {"OUT_WTPO",        ChoicesOf<BuildChoiceList_OUT_WTPO>},
    {"PG_MTDP",         ChoicesOf<BuildChoiceList_PG_MTDP>},
    {"PG_MTPRT",        ChoicesOf<BuildChoiceList_PG_MTPRT>},
    {"PP_MFROMN",       ChoicesOf<BuildChoiceList_PP_MFROMN>},
    {"PR_PDFX",         ChoicesOf<BuildChoiceList_PR_PDFX>},
    {"PR_PDFXD",        ChoicesOf<BuildChoiceList_PR_PDFXD>},
    {"PR_PPRF",         ChoicesOf<BuildChoiceList_PR_PPRF>},
    {"PR_SPPRFLT",      ChoicesOf<BuildChoiceList_PR_SPPRFLT>},
    {"SP_MEMOT",        ChoicesOf<BuildChoiceList_SP_MEMOT>},
    {"SP_PRFLT",        ChoicesOf<BuildChoiceList_SP_PRFLT>},
    {"SP_SPOPT",        ChoicesOf<BuildChoiceList_SP_SPOPT>},
    {"SP_VARIA",        ChoicesOf<BuildChoiceList_SP_VARIA>},
    {"CL_ADUSRI",       ChoicesOf<BuildChoiceList_CL_ADUSR>},
    {"CL_ADUSRT",       ChoicesOf<BuildChoiceList_CL_ADUSR>},
    {"CL_ADUSR",        ChoicesOf<BuildChoiceList_CL_ADUSR>},
    {"CL_TCFI",         ChoicesOf<BuildChoiceList_CL_TCFI>},
    {"CL_TCFC",         ChoicesOf<BuildChoiceList_CL_TCFI>},
    {"CL_TOTO2",        ChoicesOf<FillCL_TOTO2Choices>},
    {"CL_TOTO",         ChoicesOf<BuildChoiceList_CL_TOTO>},
    {"CL_RIPR",         ChoicesOf<BuildChoiceList_CL_RIPR>},
    {"CL_RTPR",         ChoicesOf<BuildChoiceList_CL_RIPR>},
    {"CL_RXPR",         ChoicesOf<BuildChoiceList_CL_RIPR>},
    {"CL_RICR",         KeyedChoicesOf<BuildChoiceList_CL_RICR>},
    {"CL_RTCR",         KeyedChoicesOf<BuildChoiceList_CL_RICR>},
    {"CL_RIKS",         ChoicesOf<BuildChoiceList_CL_RIKS>},
    {"CL_RTKS",         ChoicesOf<BuildChoiceList_CL_RIKS>},
    {"CL_RKSU",         ChoicesOf<BuildChoiceList_CL_RIKS>},
    {"CL_CIPR",         ChoicesOf<BuildChoiceList_CL_CIPR>},
    {"CL_CTPR",         ChoicesOf<BuildChoiceList_CL_CIPR>},
    {"CL_CXPR",         ChoicesOf<BuildChoiceList_CL_CIPR>},
    {"CL_CICR",         KeyedChoicesOf<BuildChoiceList_CL_CICR>},
    {"CL_CTCR",         KeyedChoicesOf<BuildChoiceList_CL_CICR>},
    {"CL_CXCR",         KeyedChoicesOf<BuildChoiceList_CL_CICR>},
    {"CL_SCCPRF",       ColourModeChoices_CL_SCCPRF},
    {"OT_IMGS",         ChoicesOf<BuildChoiceList_OT_IMGS>},
    {"OT_TXTS",         ChoicesOf<BuildChoiceList_OT_IMGS>},
    {"OT_IMGC",         ChoicesOf<BuildChoiceList_OT_IMGC>},
    {"OT_TXTC",         ChoicesOf<BuildChoiceList_OT_IMGC>},
    {"OT_IMGQ",         ChoicesOf<BuildChoiceList_OT_IMGQ>},
    {"OT_GRAD",         ChoicesOf<BuildChoiceList_OT_IMGQ>},
    {"ST_PPTYP",        ChoicesOf<BuildChoiceList_ST_PPTYP>},
    {"ST_SPPTYP",       ChoicesOf<BuildChoiceList_ST_PPTYP>},
    {"ST_BFPPTYP",      ChoicesOf<BuildChoiceList_ST_PPTYP>},
    {"ST_BBPPTYP",      ChoicesOf<BuildChoiceList_ST_PPTYP>},
    {"ST_FCPPTYP",      ChoicesOf<BuildChoiceList_ST_PPTYP>},
    {"ST_BCPPTYP",      ChoicesOf<BuildChoiceList_ST_PPTYP>},
    {"ST_IFSPPTYP",     ChoicesOf<BuildChoiceList_ST_PPTYP>},
    {"ST_IOSPPTYP",     ChoicesOf<BuildChoiceList_ST_PPTYP>},
    {"ST_ISPPTYP",      ChoicesOf<BuildChoiceList_ST_PPTYP>},
    {"ST_BLFSPPTYP",    ChoicesOf<BuildChoiceList_ST_PPTYP>},
    {"ST_BLOSPPTYP",    ChoicesOf<BuildChoiceList_ST_PPTYP>},
    {"ST_COAT",         ChoicesOf<BuildChoiceList_ST_COAT>},
    {"ST_SCOAT",        ChoicesOf<BuildChoiceList_ST_COAT>},
    {"ST_BFCOAT",       ChoicesOf<BuildChoiceList_ST_COAT>},
    {"ST_BBCOAT",       ChoicesOf<BuildChoiceList_ST_COAT>},
    {"ST_FCCOAT",       ChoicesOf<BuildChoiceList_ST_COAT>},
    {"ST_BCCOAT",       ChoicesOf<BuildChoiceList_ST_COAT>},
    {"ST_IFSCOAT",      ChoicesOf<BuildChoiceList_ST_COAT>},
    {"ST_IOSCOAT",      ChoicesOf<BuildChoiceList_ST_COAT>},
    {"ST_ISCOAT",       ChoicesOf<BuildChoiceList_ST_COAT>},
    {"ST_BLFSCOAT",     ChoicesOf<BuildChoiceList_ST_COAT>},
    {"ST_BLOSCOAT",     ChoicesOf<BuildChoiceList_ST_COAT>},
    {"ST_CTTYP",        ChoicesOf<BuildChoiceList_ST_CTTYP>},
    {"ST_SCTTYP",       ChoicesOf<BuildChoiceList_ST_CTTYP>},
    {"ST_BFCTTYP",      ChoicesOf<BuildChoiceList_ST_CTTYP>},
    {"ST_BBCTTYP",      ChoicesOf<BuildChoiceList_ST_CTTYP>},
    {"ST_FCCTTYP",      ChoicesOf<BuildChoiceList_ST_CTTYP>},
    {"ST_BCCTTYP",      ChoicesOf<BuildChoiceList_ST_CTTYP>},
    {"ST_IFSCTTYP",     ChoicesOf<BuildChoiceList_ST_CTTYP>},
    {"ST_IOSCTTYP",     ChoicesOf<BuildChoiceList_ST_CTTYP>},
    {"ST_ISCTTYP",      ChoicesOf<BuildChoiceList_ST_CTTYP>},
    {"ST_BLFSCTTYP",    ChoicesOf<BuildChoiceList_ST_CTTYP>},
    {"ST_BLOSCTTYP",    ChoicesOf<BuildChoiceList_ST_CTTYP>},
    {"PG_PTYPE",        ChoicesOf<BuildChoiceList_PG_PTYPE>},
    {"PG_PTYPEB",       ChoicesOf<BuildChoiceList_PG_PTYPE>},
    {"BUILD_PFCS_TAG",  ChoicesOf<BuildChoiceList_BUILD_PFCS_TAG>},
    {"BUILD_PBCS_TAG",  ChoicesOf<BuildChoiceList_BUILD_PFCS_TAG>},
    {"OUT_BOTH",        ChoicesWithOptionOf<BuildChoiceList_OUT_BOTH>},
    {"OUT_IMFN",        ChoicesWithOptionOf<BuildChoiceList_OUT_BKLT>},
    {"OUT_BKLT",        ChoicesWithOptionOf<BuildChoiceList_OUT_BKLT>},
    {"OUT_ISQFS",       ChoicesOf<BuildChoiceList_OUT_SQFS>},
    {"OUT_BSQFS",       ChoicesOf<BuildChoiceList_OUT_SQFS>},
    {"OUT_SQFS",        ChoicesOf<BuildChoiceList_OUT_SQFS>},
    {"OUT_PRPSB",       ChoicesWithOptionOf<BuildChoiceList_OUT_PRPSB>},
    {"OUT_STPL",        ChoicesWithOptionOf<BuildChoiceList_OUT_STPL>},
    {"OUT_PNCH",        ChoicesWithOptionOf<BuildChoiceList_OUT_PNCH>},
    {"OUT_SMXFOR",      ChoicesOf<BuildChoiceList_OUT_SMXFOR>},
    {"OUT_SMXMOR",      ChoicesOf<BuildChoiceList_OUT_SMXFOR>},
};

// clang-format off
constexpr LabelRow kOwnLabelRows[] = {
    {"BS_PRLRIP",           OnOffLabel},
    {"CL_PDFXINT",          OnOffLabel},
    {"OT_QRW",              OnOffLabel},
    {"OT_CLQRW",            OnOffLabel},
    {"OT_QRWC",             OnOffLabel},
    {"OT_USEICC",           OnOffLabel},
    {"OUT_MIRRIMG",         OnOffLabel},
    {"OT_GRSUP",            OnOffLabel},
    {"BS_RIPMODE",          LabelOf<GetValueLabel_BS_RIPMODE>},
    {"CL_BRGT",             LabelOf<GetValueLabel_CL_BRGT>},
    {"CL_CMODE",            LabelOf<GetValueLabel_CL_CMODE>},
    {"CL_CNTR",             LabelOf<GetValueLabel_CL_CNTR>},
    {"CL_GAMMA",            LabelOf<GetValueLabel_CL_GAMMA>},
    {"CL_ILCL",             LabelOf<GetValueLabel_CL_ILCL>},
    {"CL_OUTIT",            LabelOf<GetValueLabel_CL_OUTIT>},
    {"CL_OUTPF",            LabelOf<GetValueLabel_CL_OUTPF>},
    {"CL_PMODE",            LabelOf<GetValueLabel_CL_PMODE>},
    {"CL_PRPR",             LabelOf<GetValueLabel_CL_PRPR>},
    {"CL_RGBMD",            LabelOf<GetValueLabel_CL_RGBMD>},
    {"CL_RPCL",             LabelOf<GetValueLabel_CL_RPCL>},
    {"CL_SCCINT",           LabelOf<GetValueLabel_CL_SCCINT>},
    {"CL_SHRP",             LabelOf<GetValueLabel_CL_SHRP>},
    {"CL_SIMLT",            LabelOf<GetValueLabel_CL_SIMLT>},
    {"CL_TOTO",             LabelOf<GetValueLabel_CL_TOTO>},
    {"CL_TOTO2",            LabelOf<GetValueLabel_CL_TOTO2>},
    {"CL_VIVD",             LabelOf<GetValueLabel_CL_VIVD>},
    {"CL_WHITE",            LabelOf<GetValueLabel_CL_WHITE>},
    {"DOCOR_TAG",           LabelOf<GetValueLabel_DOCOR_TAG>},
    {"GR_DIRCT",            LabelOf<GetValueLabel_GR_DIRCT>},
    {"GR_PTITL",            LabelOf<GetValueLabel_GR_PTITL>},
    {"MEMO_CLR",            LabelOf<GetValueLabel_MEMO_CLR>},
    {"NR_CFBINA",           LabelOf<GetValueLabel_NR_CFBINA>},
    {"NR_CFCONT",           LabelOf<GetValueLabel_NR_CFCONT>},
    {"NR_TEMPL",            LabelOf<GetValueLabel_NR_TEMPL>},
    {"OT_ATRPRS",           LabelOf<GetValueLabel_OT_ATRPRS>},
    {"OT_BRIGT",            LabelOf<GetValueLabel_OT_BRIGT>},
    {"OT_COMPO",            LabelOf<GetValueLabel_OT_COMPO>},
    {"OT_HAIRW",            LabelOf<GetValueLabel_OT_HAIRW>},
    {"OT_IMGEH",            LabelOf<GetValueLabel_OT_IMGEH>},
    {"OT_OVPRW",            LabelOf<GetValueLabel_OT_OVPRW>},
    {"OT_PSOP",             LabelOf<GetValueLabel_OT_PSOP>},
    {"OT_SCPE",             LabelOf<GetValueLabel_OT_SCPE>},
    {"OT_SHRPN",            LabelOf<GetValueLabel_OT_SHRPN>},
    {"OT_SHRPNA",           LabelOf<GetValueLabel_OT_SHRPNA>},
    {"OT_SPOTW",            LabelOf<GetValueLabel_OT_SPOTW>},
    {"OT_TXTQ",             LabelOf<GetValueLabel_OT_TXTQ>},
    {"OT_USEICUID",         LabelOf<GetValueLabel_OT_USEICUID>},
    {"OUT_BKLA",            LabelOf<GetValueLabel_OUT_BKLA>},
    {"OUT_BKLB",            LabelOf<GetValueLabel_OUT_BKLB>},
    {"OUT_BKLF",            LabelOf<GetValueLabel_OUT_BKLF>},
    {"OUT_BKLS",            LabelOf<GetValueLabel_OUT_BKLS>},
    {"OUT_BOTH",            LabelOf<GetValueLabel_OUT_BOTH>},
    {"OUT_CPEM",            LabelOf<GetValueLabel_OUT_CPEM>},
    {"OUT_CPM",             LabelOf<GetValueLabel_OUT_CPM>},
    {"OUT_CPNO",            LabelOf<GetValueLabel_OUT_CPNO>},
    {"OUT_CPPL",            LabelOf<GetValueLabel_OUT_CPPL>},
    {"OUT_CPRP",            LabelOf<GetValueLabel_OUT_CPRP>},
    {"OUT_CPT",             LabelOf<GetValueLabel_OUT_CPT>},
    {"OUT_DFAS",            LabelOf<GetValueLabel_OUT_DFAS>},
    {"OUT_FACE",            LabelOf<GetValueLabel_OUT_FACE>},
    {"OUT_FOLD",            LabelOf<GetValueLabel_OUT_FOLD>},
    {"OUT_FRST",            LabelOf<GetValueLabel_OUT_FRST>},
    {"OUT_IDXSTF",          LabelOf<GetValueLabel_OUT_IDXSTF>},
    {"OUT_IMOR",            LabelOf<GetValueLabel_OUT_IMOR>},
    {"OUT_IMSR",            LabelOf<GetValueLabel_OUT_IMSR>},
    {"OUT_IMTE",            LabelOf<GetValueLabel_OUT_IMTE>},
    {"OUT_INR",             LabelOf<GetValueLabel_OUT_INR>},
    {"OUT_OFST",            LabelOf<GetValueLabel_OUT_OFST>},
    {"OUT_PBSTF",           LabelOf<GetValueLabel_OUT_PBSTF>},
    {"OUT_PGSR",            LabelOf<GetValueLabel_OUT_PGSR>},
    {"OUT_PNCH",            LabelOf<GetValueLabel_OUT_PNCH>},
    {"OUT_PNCHL",           LabelOf<GetValueLabel_OUT_PNCHL>},
    {"OUT_PRPSB",           LabelOf<GetValueLabel_OUT_PRPSB>},
    {"OUT_SMXFSZ",          LabelOf<GetValueLabel_OUT_SMXFSZ>},
    {"OUT_SMXROT",          LabelOf<GetValueLabel_OUT_SMXROT>},
    {"OUT_SPOS",            LabelOf<GetValueLabel_OUT_SPOS>},
    {"OUT_STPL",            LabelOf<GetValueLabel_OUT_STPL>},
    {"OUT_TRAY",            LabelOf<GetValueLabel_OUT_TRAY>},
    {"OUT_WTOR",            LabelOf<GetValueLabel_OUT_WTOR>},
    {"OUT_WTPO",            LabelOf<GetValueLabel_OUT_WTPO>},
    {"PG_DUPBF",            LabelOf<GetValueLabel_PG_DUPBF>},
    {"PG_MTDP",             LabelOf<GetValueLabel_PG_MTDP>},
    {"PG_MTPRT",            LabelOf<GetValueLabel_PG_MTPRT>},
    {"PG_RANGE",            LabelOf<GetValueLabel_PG_RANGE>},
    {"PG_RECDV",            LabelOf<GetValueLabel_PG_RECDV>},
    {"PP_MFROMN",           LabelOf<GetValueLabel_PP_MFROMN>},
    {"PR_PDFP",             LabelOf<GetValueLabel_PR_PDFP>},
    {"PR_PDFX",             LabelOf<GetValueLabel_PR_PDFX>},
    {"PR_PDFXD",            LabelOf<GetValueLabel_PR_PDFXD>},
    {"PR_PPRF",             LabelOf<GetValueLabel_PR_PPRF>},
    {"PR_SPPRFLT",          LabelOf<GetValueLabel_PR_SPPRFLT>},
    {"SP_MEMOT",            LabelOf<GetValueLabel_SP_MEMOT>},
    {"SP_PRFLT",            LabelOf<GetValueLabel_SP_PRFLT>},
    {"SP_SAVEFT",           LabelOf<GetValueLabel_SP_SAVEFT>},
    {"SP_SPOPT",            LabelOf<GetValueLabel_SP_SPOPT>},
    {"SP_VARIA",            LabelOf<GetValueLabel_SP_VARIA>},
    {"CL_ADUSRI",           LabelOf<GetValueLabel_CL_ADUSR>},
    {"CL_ADUSRT",           LabelOf<GetValueLabel_CL_ADUSR>},
    {"CL_ADUSR",            LabelOf<GetValueLabel_CL_ADUSR>},
    {"CL_TCFI",             LabelOf<GetValueLabel_CL_TCFI>},
    {"CL_TCFC",             LabelOf<GetValueLabel_CL_TCFI>},
    {"CL_RIPR",             LabelOf<GetValueLabel_CL_RIPR>},
    {"CL_RTPR",             LabelOf<GetValueLabel_CL_RIPR>},
    {"CL_RXPR",             LabelOf<GetValueLabel_CL_RIPR>},
    {"CL_RICR",             LabelOf<GetValueLabel_CL_RICR>},
    {"CL_RTCR",             LabelOf<GetValueLabel_CL_RICR>},
    {"CL_RIKS",             LabelOf<GetValueLabel_CL_RIKS>},
    {"CL_RTKS",             LabelOf<GetValueLabel_CL_RIKS>},
    {"CL_RKSU",             LabelOf<GetValueLabel_CL_RIKS>},
    {"CL_CIPR",             LabelOf<GetValueLabel_CL_CIPR>},
    {"CL_CTPR",             LabelOf<GetValueLabel_CL_CIPR>},
    {"CL_CXPR",             LabelOf<GetValueLabel_CL_CIPR>},
    {"CL_CICR",             LabelOf<GetValueLabel_CL_CICR>},
    {"CL_CTCR",             LabelOf<GetValueLabel_CL_CICR>},
    {"CL_CXCR",             LabelOf<GetValueLabel_CL_CICR>},
    {"CL_SCCPRF",           ColourModeLabel_CL_SCCPRF},
    {"OT_IMGS",             LabelOf<GetValueLabel_OT_IMGS>},
    {"OT_TXTS",             LabelOf<GetValueLabel_OT_IMGS>},
    {"OT_IMGC",             LabelOf<GetValueLabel_OT_IMGC>},
    {"OT_TXTC",             LabelOf<GetValueLabel_OT_IMGC>},
    {"OT_IMGQ",             LabelOf<GetValueLabel_OT_IMGQ>},
    {"OT_GRAD",             LabelOf<GetValueLabel_OT_IMGQ>},
    {"PG_PTRAY",            TrayLabel},
    {"ST_TRAY",             TrayLabel},
    {"OUT_STRAY",           TrayLabel},
    {"ST_STRAY",            TrayLabel},
    {"OUT_BPFT",            TrayLabel},
    {"ST_BFTRAY",           TrayLabel},
    {"OUT_BPBT",            TrayLabel},
    {"ST_BBTRAY",           TrayLabel},
    {"BUILD_COVER_TRAY_F",  TrayLabel},
    {"ST_FCTRAY",           TrayLabel},
    {"BUILD_COVER_TRAY_R",  TrayLabel},
    {"ST_BCTRAY",           TrayLabel},
    {"OUT_IDXTRY",          TrayLabel},
    {"OUT_IMFT",            TrayLabel},
    {"ST_IFSTRAY",          TrayLabel},
    {"OUT_IMOT",            TrayLabel},
    {"ST_IOSTRAY",          TrayLabel},
    {"OUT_IMTR",            TrayLabel},
    {"ST_ISTRAY",           TrayLabel},
    {"OUT_BKLFT",           TrayLabel},
    {"ST_BLFSTRAY",         TrayLabel},
    {"OUT_BKLOT",           TrayLabel},
    {"ST_BLOSTRAY",         TrayLabel},
    {"ST_PPSIZE",           LabelOf<GetPaperSizeLabel>},
    {"ST_SPPSIZE",          LabelOf<GetPaperSizeLabel>},
    {"ST_BFPPSIZE",         LabelOf<GetPaperSizeLabel>},
    {"ST_BBPPSIZE",         LabelOf<GetPaperSizeLabel>},
    {"ST_FCPPSIZE",         LabelOf<GetPaperSizeLabel>},
    {"ST_BCPPSIZE",         LabelOf<GetPaperSizeLabel>},
    {"ST_IFSPPSIZE",        LabelOf<GetPaperSizeLabel>},
    {"ST_IOSPPSIZE",        LabelOf<GetPaperSizeLabel>},
    {"OUT_IMPSIZE",         LabelOf<GetPaperSizeLabel>},
    {"ST_ISPPSIZE",         LabelOf<GetPaperSizeLabel>},
    {"OUT_BKLZ",            LabelOf<GetPaperSizeLabel>},
    {"ST_BLFSPPSIZE",       LabelOf<GetPaperSizeLabel>},
    {"ST_BLOSPPSIZE",       LabelOf<GetPaperSizeLabel>},
    {"RPT_OPSZ",            LabelOf<GetPaperSizeLabel>},
    {"PG_PSIZE",            PaperSizeLabel},
    {"ST_PPCLR",            LabelOf<GetPaperColorLabel>},
    {"PG_PPCL",             LabelOf<GetPaperColorLabel>},
    {"PG_PPCLB",            LabelOf<GetPaperColorLabel>},
    {"ST_SPPCLR",           LabelOf<GetPaperColorLabel>},
    {"ST_BFPPCLR",          LabelOf<GetPaperColorLabel>},
    {"ST_BBPPCLR",          LabelOf<GetPaperColorLabel>},
    {"ST_FCPPCLR",          LabelOf<GetPaperColorLabel>},
    {"ST_BCPPCLR",          LabelOf<GetPaperColorLabel>},
    {"ST_IFSPPCLR",         LabelOf<GetPaperColorLabel>},
    {"ST_IOSPPCLR",         LabelOf<GetPaperColorLabel>},
    {"ST_ISPPCLR",          LabelOf<GetPaperColorLabel>},
    {"ST_BLFSPPCLR",        LabelOf<GetPaperColorLabel>},
    {"ST_BLOSPPCLR",        LabelOf<GetPaperColorLabel>},
    {"ST_PPTYP",            LabelOf<GetValueLabel_ST_PPTYP>},
    {"ST_SPPTYP",           LabelOf<GetValueLabel_ST_PPTYP>},
    {"ST_BFPPTYP",          LabelOf<GetValueLabel_ST_PPTYP>},
    {"ST_BBPPTYP",          LabelOf<GetValueLabel_ST_PPTYP>},
    {"ST_FCPPTYP",          LabelOf<GetValueLabel_ST_PPTYP>},
    {"ST_BCPPTYP",          LabelOf<GetValueLabel_ST_PPTYP>},
    {"ST_IFSPPTYP",         LabelOf<GetValueLabel_ST_PPTYP>},
    {"ST_IOSPPTYP",         LabelOf<GetValueLabel_ST_PPTYP>},
    {"ST_ISPPTYP",          LabelOf<GetValueLabel_ST_PPTYP>},
    {"ST_BLFSPPTYP",        LabelOf<GetValueLabel_ST_PPTYP>},
    {"ST_BLOSPPTYP",        LabelOf<GetValueLabel_ST_PPTYP>},
    {"ST_COAT",             LabelOf<GetValueLabel_ST_COAT>},
    {"ST_SCOAT",            LabelOf<GetValueLabel_ST_COAT>},
    {"ST_BFCOAT",           LabelOf<GetValueLabel_ST_COAT>},
    {"ST_BBCOAT",           LabelOf<GetValueLabel_ST_COAT>},
    {"ST_FCCOAT",           LabelOf<GetValueLabel_ST_COAT>},
    {"ST_BCCOAT",           LabelOf<GetValueLabel_ST_COAT>},
    {"ST_IFSCOAT",          LabelOf<GetValueLabel_ST_COAT>},
    {"ST_IOSCOAT",          LabelOf<GetValueLabel_ST_COAT>},
    {"ST_ISCOAT",           LabelOf<GetValueLabel_ST_COAT>},
    {"ST_BLFSCOAT",         LabelOf<GetValueLabel_ST_COAT>},
    {"ST_BLOSCOAT",         LabelOf<GetValueLabel_ST_COAT>},
    {"ST_CTTYP",            LabelOf<GetValueLabel_ST_CTTYP>},
    {"ST_SCTTYP",           LabelOf<GetValueLabel_ST_CTTYP>},
    {"ST_BFCTTYP",          LabelOf<GetValueLabel_ST_CTTYP>},
    {"ST_BBCTTYP",          LabelOf<GetValueLabel_ST_CTTYP>},
    {"ST_FCCTTYP",          LabelOf<GetValueLabel_ST_CTTYP>},
    {"ST_BCCTTYP",          LabelOf<GetValueLabel_ST_CTTYP>},
    {"ST_IFSCTTYP",         LabelOf<GetValueLabel_ST_CTTYP>},
    {"ST_IOSCTTYP",         LabelOf<GetValueLabel_ST_CTTYP>},
    {"ST_ISCTTYP",          LabelOf<GetValueLabel_ST_CTTYP>},
    {"ST_BLFSCTTYP",        LabelOf<GetValueLabel_ST_CTTYP>},
    {"ST_BLOSCTTYP",        LabelOf<GetValueLabel_ST_CTTYP>},
    {"PG_FITTN",            LabelOf<GetValueLabel_PG_FITTN>},
    {"OUT_IMFI",            LabelOf<GetValueLabel_PG_FITTN>},
    {"PG_PTYPE",            PaperTypeLabel},
    {"PG_PTYPEB",           PaperTypeLabel},
    {"PG_MTWT",             LabelOf<GetPaperWeightLabel>},
    {"PG_MTWTB",            LabelOf<GetPaperWeightLabel>},
    {"OUT_IDXWT",           LabelOf<GetPaperWeightLabel>},
    {"BUILD_PFCS_TAG",      LabelOf<GetValueLabel_BUILD_PFCS_TAG>},
    {"BUILD_PBCS_TAG",      LabelOf<GetValueLabel_BUILD_PFCS_TAG>},
    {"OUT_IMPGS",           LabelOf<GetValueLabel_OUT_PGST>},
    {"OUT_PGST",            LabelOf<GetValueLabel_OUT_PGST>},
    {"OUT_IMFN",            FinisherLabel_OUT_BKLT},
    {"OUT_BKLT",            FinisherLabel_OUT_BKLT},
    {"OUT_ITRMF",           LengthLabel},
    {"OUT_BKLW",            LengthLabel},
    {"OUT_BKLM",            LengthLabel},
    {"OUT_BTRMF",           LengthLabel},
    {"RPT_BPTX",            LengthLabel},
    {"RPT_BPTY",            LengthLabel},
    {"RPT_MGNX",            LengthLabel},
    {"RPT_MGNY",            LengthLabel},
    {"OUT_PPSW",            LengthLabel},
    {"OUT_PPSL",            LengthLabel},
    {"OUT_PPRW",            LengthLabel},
    {"OUT_PPRL",            LengthLabel},
    {"OUT_TRMF",            LengthLabel},
    {"OUT_ISQFS",           LabelOf<GetValueLabel_OUT_SQFS>},
    {"OUT_BSQFS",           LabelOf<GetValueLabel_OUT_SQFS>},
    {"OUT_SQFS",            LabelOf<GetValueLabel_OUT_SQFS>},
    {"OUT_BKLE",            LabelOf<GetValueLabel_OUT_BKLE>},
    {"RPT_RIPS",            LabelOf<GetValueLabel_OUT_BKLE>},
    {"OUT_SMXFOR",          LabelOf<GetValueLabel_OUT_SMXFOR>},
    {"OUT_SMXMOR",          LabelOf<GetValueLabel_OUT_SMXFOR>},
};
// clang-format on

constexpr auto kAllChoiceRows = WithOnOffRows(OnOffChoices, kOwnChoiceRows);
// Both tables come from the same key list, so the on/off keys sit at the same positions, 0 to
// kOnOffKeyCount - 1, in the choice array and the label array.
constexpr auto kAllLabelRows = WithOnOffRows(OnOffLabel, kOwnLabelRows);

} // namespace

// The exported pointers view namespace-scope arrays that live for the whole program.
const ChoiceRow* const kChoiceRows = kAllChoiceRows.data();
// The count is std::size(kOnOffKeys) plus the number of rows in kOwnChoiceRows.
const std::size_t kChoiceRowCount = kAllChoiceRows.size();
const LabelRow* const kLabelRows = kAllLabelRows.data();
// The count is std::size(kOnOffKeys) plus the number of rows in kOwnLabelRows.
const std::size_t kLabelRowCount = kAllLabelRows.size();

// clang-format off
const char* const kIndexKeys[] = {
    "OT_IGOP", "OT_ATRAP", "OT_IGTR", "OT_AUTOG", "OT_EGSMT", "OT_HSOE", "OT_RGB2K", "OT_RGB2G", "PG_PDFTS",
    "OUT_LOCK", "OUT_PRIP", "OUT_PCSI", "OUT_PCNF", "OUT_PMLI",
};
// clang-format on
const std::size_t kIndexKeyCount = std::size(kIndexKeys);

// clang-format off
const ValueListRow kValueListRows[] = {
    {"OT_COMPO",   Values_OT_COMPO},
    {"OT_SCPE",    ValuesOf<BuildAllowedValues_OT_SCPE>},
    {"OT_ATRPRS",  ValuesOf<BuildAllowedValues_OT_ATRPRS>},
    {"OT_IMGEH",   ValuesOf<BuildAllowedValues_OT_IMGEH>},
    {"OT_IMGQ",    ValuesOf<BuildAllowedValues_OT_IMGQ>},
    {"OT_TXTQ",    ValuesOf<BuildAllowedValues_OT_TXTQ>},
    {"OT_GRAD",    ValuesOf<BuildAllowedValues_OT_IMGQ>},
    {"OUT_CPM",    ValuesOf<BuildAllowedValues_OUT_CPM>},
    {"OUT_CPT",    ValuesOf<BuildAllowedValues_OUT_CPT>},
    {"OUT_CPRP",   ValuesOf<BuildAllowedValues_OUT_CPRP>},
    {"OUT_CPPL",   ValuesOf<BuildAllowedValues_OUT_CPPL>},
    {"OUT_CPEM",   ValuesOf<BuildAllowedValues_OUT_CPEM>},
    {"OUT_CPNO",   ValuesOf<BuildAllowedValues_OUT_CPNO>},
    {"OT_SHRPNA",  ValuesOf<BuildAllowedValues_OT_SHRPNA>},
    {"OUT_INR",    ValuesOf<BuildAllowedValues_OUT_INR>},
};
// clang-format on
const std::size_t kValueListRowCount = std::size(kValueListRows);
