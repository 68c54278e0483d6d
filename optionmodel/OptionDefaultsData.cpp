// Generated: the factory defaults that do not depend on the printer model type, and the keys that
// the defaults leave alone. Values are stored numbers (sizes and lengths in their field's unit).

#include "optionmodel/OptionDefaultsTable.h"

namespace ddb {

// Each entry pairs a key with the raw number the defaults store in its field, not a millimetre
// value. The codec divides such a field by its scale when writing it out, so if a key is a Length
// at scale 100, a stored 21000 would be written as "210.00". The eleven stock groups (ST_, ST_S,
// ST_BF, ST_BB, ST_FC, ST_BC, ST_BLFS, ST_BLOS, ST_IS, ST_IFS, ST_IOS) repeat one value per field.
// Their size pairs hold X 21000 and Y 29700, while the PG_PPSIZE and PG_CSIZ pairs hold the two
// values the other way round.
const OptionDefaultValue kFixedOptionDefaults[] = {
    {"PG_RANGE", 0}, {"PG_PSIZE", 0}, {"PG_CENTR", 0}, {"DOCOR_TAG", 0}, {"PG_PTRAY", 0}, {"PG_DUPBF", 0},
    {"PG_PDFTS", 0}, {"PG_RECDV", 0}, {"PG_RECSPC", 0}, {"PG_MTPRT", 0}, {"PG_MTDP", 0}, {"CL_OUTPF", 0},
    {"CL_OUTIT", 0}, {"CL_ADUSR", 0}, {"CL_ADUSRI", 0}, {"CL_TCFI", 0}, {"CL_ADUSRT", 0}, {"CL_TCFC", 0},
    {"CL_RPCL", 0}, {"CL_ILCL", 0}, {"CL_PRPR", 0}, {"CL_TOTO2", 0}, {"CL_RMUP", 0}, {"CL_CCMYK", 0}, {"CL_RIPR", 0},
    {"CL_RICR", 0}, {"CL_RIKS", 0}, {"CL_SHRP", 0}, {"CL_RTPR", 0}, {"CL_RTCR", 0}, {"CL_PSCR", 0}, {"CL_RXPR", 0},
    {"CL_PDFXINT", 0}, {"CL_CMUP", 0}, {"CL_CIPR", 0}, {"CL_CTPR", 0}, {"CL_CXPR", 0}, {"CL_SCCPRF", 0},
    {"OUT_FACE", 0}, {"OUT_BOTH", 0}, {"OUT_OFST", 0}, {"OUT_FRST", 0}, {"OUT_STPL", 0}, {"OUT_PNCH", 0},
    {"OUT_FOLD", 0}, {"OUT_PBSTF", 0}, {"OUT_BKLP", 0}, {"OUT_BKLC", 0}, {"OUT_BKLA", 0}, {"OUT_BKLZ", 0},
    {"OUT_BKLR", 0}, {"OUT_BKLS", 0}, {"OUT_BKLO", 0}, {"OUT_BKLI", 0}, {"OUT_BKLT", 0}, {"OUT_BKLFT", 0},
    {"OUT_BKLOT", 0}, {"OUT_ATSL", 0}, {"OUT_SPRT", 0}, {"OUT_BLPF", 0}, {"OUT_BLPB", 0}, {"OUT_DFAF", 0},
    {"OUT_PNCHL", 0}, {"OUT_IDXPRN", 0}, {"OUT_TRM", 0}, {"OUT_SQF", 0}, {"OUT_CUTR", 0}, {"SP_SPOPT", 0},
    {"SP_RCVCS", 0}, {"OUT_BKLE", 0}, {"SP_SPRIP", 0}, {"SP_SPTIF", 0}, {"SP_SAVEFT", 0}, {"OUT_R180", 0},
    {"OUT_MIRRIMG", 0}, {"OUT_PRIP", 0}, {"OUT_PCSI", 0}, {"OUT_PCNF", 0}, {"OUT_PAGI", 0}, {"OUT_PGST", 0},
    {"OUT_PGOWSTN", 0}, {"OUT_PGSR", 0}, {"SP_MEMO", 0}, {"MEMO_OVR", 0}, {"MEMO_CLR", 0}, {"OUT_WTMK", 0},
    {"OUT_WTOR", 0}, {"OUT_WTPO", 0}, {"SP_VARIA", 0}, {"SP_FMRMW", 0}, {"SP_FMFOC", 0}, {"OUT_PRPS", 0},
    {"RPT_RPTP", 0}, {"RPT_RIPS", 0}, {"RPT_R180", 0}, {"RPT_PROT", 0}, {"RPT_BLNK", 0}, {"OUT_IMPO", 0},
    {"OUT_IMSR", 0}, {"OUT_IMPSIZE", 0}, {"OUT_IMFI", 0}, {"OUT_IMCE", 0}, {"OUT_IMTR", 0}, {"OUT_IMOR", 0},
    {"OUT_IMFT", 0}, {"OUT_IMOT", 0}, {"OUT_IMOF", 0}, {"OUT_IMHT", 0}, {"OUT_IMBH", 0}, {"OUT_IMFN", 0},
    {"OUT_IMPG", 0}, {"OUT_IMPGS", 0}, {"OUT_ITRM", 0}, {"OUT_ISQF", 0}, {"OUT_BTRM", 0}, {"OUT_BSQF", 0},
    {"PR_PPRF", 0}, {"PR_RPDF", 0}, {"PR_SPPDFX", 0}, {"PR_PDFXD", 0}, {"PR_SPPRFLT", 0}, {"OT_COMPO", 0},
    {"OT_EGSMT", 0}, {"OT_KOVER", 0}, {"OT_REDUC", 0}, {"OT_ATRAP", 0}, {"OT_ATRPR", 0}, {"OT_ATRPRS", 0},
    {"OT_SHRPNA", 0}, {"OT_GRSUP", 0}, {"OT_GLSCTRL", 0}, {"OT_RASCC", 0}, {"OT_RGBIW", 0}, {"OT_SPOTW", 0},
    {"OT_INKTW", 0}, {"OT_HAIRW", 0}, {"OT_OVPRW", 0}, {"OT_QRW", 0}, {"OT_CLQRW", 0}, {"OT_QRWC", 0},
    {"OT_2CPSM", 0}, {"OT_2CPS_C", 0}, {"OT_2CPS_M", 0}, {"OT_2CPS_Y", 0}, {"OT_2CPS_K", 0}, {"OT_IMGQ", 0},
    {"OT_TXTQ", 0}, {"OT_IGTR", 0}, {"OT_PSOP", 0}, {"OT_IGOP", 0}, {"OT_HSOE", 0}, {"OUT_WOKNT", 0}, {"OUT_INR", 0},
    {"OT_2CPS_S", 0}, {"OUT_UCT", 0}, {"OUT_CPM", 0}, {"OUT_CPT", 0}, {"OUT_CPPT", 0}, {"OUT_CPPI", 0},
    {"OUT_CPPR_C", 0}, {"OUT_CPPR_M", 0}, {"OUT_CPPR_Y", 0}, {"OUT_CPPR_K", 0}, {"OUT_CPPR_S", 0}, {"OUT_CPEM", 0},
    {"OUT_CPNO", 0}, {"GR_PSIZE", 0}, {"GR_FITTN", 0}, {"GR_REVRS", 0}, {"GR_PTITL", 0}, {"USR_SECURITY", 0},
    {"OT_MNJE", 0}, {"OT_USEICC", 0}, {"OT_USEICUID", 0}, {"PP_MFROMN", 0}, {"PP_MFREM", 0}, {"PP_MFCWF", 0},
    {"PP_PRERP", 0}, {"PP_REVPO", 0}, {"NR_TEMPL", 0}, {"BUILD_COVER_FRONT", 0}, {"BUILD_PFCS_TAG", 0},
    {"BUILD_COVER_REVERSE", 0}, {"BUILD_PBCS_TAG", 0}, {"BUILD_EXPG", 0}, {"BS_PRINT", 0}, {"BS_RIPMODE", 0},
    {"PG_NUMBR", 1}, {"PG_MTWT", 1}, {"PG_PPCL", 1}, {"PG_RECPG", 1}, {"PG_MTWTB", 1}, {"PG_PPCLB", 1},
    {"CL_CISTT", 1}, {"CL_RGBMD", 1}, {"CL_WHITE", 1}, {"CL_RCODI", 1}, {"CL_CMYKM", 1}, {"CL_SPOTM", 1},
    {"CL_SCNU", 1}, {"CL_UNOBJ", 1}, {"CL_AWBA", 1}, {"CL_RKSU", 1}, {"CL_BLHD", 1}, {"CL_CICR", 1}, {"CL_CTCR", 1},
    {"CL_PFSC", 1}, {"CL_RTNK", 1}, {"CL_RTNR", 1}, {"CL_PFSM", 1}, {"CL_RTNM", 1}, {"CL_RTRM", 1}, {"CL_PFSI", 1},
    {"CL_RTNI", 1}, {"CL_RTRI", 1}, {"CL_CXCR", 1}, {"OUT_COLT", 1}, {"OUT_OFSTUT", 1}, {"OUT_FLDN", 1},
    {"OUT_STRAY", 1}, {"OUT_SPOS", 1}, {"OUT_SSET", 1}, {"OUT_BPFT", 1}, {"OUT_BPBT", 1}, {"OUT_DFAS", 1},
    {"OUT_IDXSTF", 1}, {"OUT_IDXWT", 1}, {"OUT_LOCK", 1}, {"OUT_PMLI", 1}, {"OUT_PGSTNUM", 1}, {"SP_PRFLT", 1},
    {"SP_MEMOT", 1}, {"OUT_WTNO", 1}, {"SP_FMNUM", 1}, {"SP_FMNMR", 1}, {"OUT_PRPSB", 1}, {"RPT_OPSZ", 1},
    {"OUT_IMTE", 1}, {"OUT_IMADX", 1}, {"PR_PDFX", 1}, {"OT_RGB2K", 1}, {"OT_RGB2G", 1}, {"OT_AUTOG", 1},
    {"OT_IMGEH", 1}, {"OT_IQISTT", 1}, {"OT_GRAD", 1}, {"OT_IMGS", 1}, {"OT_TXTS", 1}, {"OUT_CPRP", 1},
    {"GR_CENTR", 1}, {"PP_MKUPF", 1}, {"NR_CFKJP", 1}, {"PG_PPSIZE", 2}, {"PG_MTSEQ", 2}, {"CL_TOTO", 2},
    {"CL_RTKS", 2}, {"CL_SCCINT", 2}, {"OUT_SQFS", 2}, {"OUT_ISQFS", 2}, {"OUT_BSQFS", 2}, {"OT_SCPE", 2},
    {"GR_DIRCT", 2}, {"NR_CFCONT", 2}, {"CL_BRGT", 3}, {"CL_VIVD", 3}, {"CL_CNTR", 3}, {"OT_SHRPN", 3},
    {"NR_CFBINA", 3}, {"OBT_DGAINLV", 3}, {"OUT_CPPL", 4}, {"OUT_IDXTRY", 5}, {"OT_BRIGT", 5}, {"OUT_BKLN", 16},
    {"BUILD_COVER_TRAY_F", 20}, {"BUILD_COVER_TRAY_R", 20}, {"PG_MTWTV", 90}, {"OT_HRLNW", 90}, {"PG_MAGNI", 100},
    {"OT_QRTHRES", 128}, {"OT_IMGC", 201}, {"OT_TXTC", 201}, {"OT_INKTA", 300}, {"PG_PPSIZEX", 29700},
    {"PG_CSIZX", 29700}, {"PG_PPSIZEY", 21000}, {"PG_CSIZY", 21000}, {"OUT_BKLX", 29700}, {"RPT_OPSX", 29700},
    {"OUT_IMPSIZEX", 29700}, {"OUT_BKLY", 42000}, {"RPT_OPSY", 42000}, {"OUT_IMPSIZEY", 42000}, {"GR_SIZEX", 2970},
    {"GR_SIZEY", 2100}, {"OUT_BKLW", 0}, {"OUT_BKLM", 0}, {"OUT_PPSW", 0}, {"OUT_PPSL", 0}, {"OUT_PPRW", 0},
    {"OUT_PPRL", 0}, {"OUT_PPSWM", 0}, {"OUT_PPSLM", 0}, {"OUT_PPRWM", 0}, {"OUT_PPRLM", 0}, {"RPT_BPTX", 0},
    {"RPT_BPTY", 0}, {"RPT_MGNX", 0}, {"RPT_MGNY", 0}, {"OUT_TRMF", 20200}, {"OUT_ITRMF", 20200},
    {"OUT_BTRMF", 20200}, {"OUT_SMX", 0}, {"OUT_SMXFSZ", 2}, {"OUT_SMXFOR", 1}, {"OUT_SMXMOR", 1}, {"OUT_SMXROT", 0},
    {"ST_TRAY", 0}, {"ST_STRAY", 0}, {"ST_BFTRAY", 0}, {"ST_BBTRAY", 0}, {"ST_FCTRAY", 0}, {"ST_BCTRAY", 0},
    {"ST_BLFSTRAY", 0}, {"ST_BLOSTRAY", 0}, {"ST_ISTRAY", 0}, {"ST_IFSTRAY", 0}, {"ST_IOSTRAY", 0}, {"ST_ORDER", 0},
    {"ST_SORDER", 0}, {"ST_BFORDER", 0}, {"ST_BBORDER", 0}, {"ST_FCORDER", 0}, {"ST_BCORDER", 0}, {"ST_BLFSORDER", 0},
    {"ST_BLOSORDER", 0}, {"ST_ISORDER", 0}, {"ST_IFSORDER", 0}, {"ST_IOSORDER", 0}, {"ST_DRILLED", 0},
    {"ST_SDRILLED", 0}, {"ST_BFDRILLED", 0}, {"ST_BBDRILLED", 0}, {"ST_FCDRILLED", 0}, {"ST_BCDRILLED", 0},
    {"ST_BLFSDRILLED", 0}, {"ST_BLOSDRILLED", 0}, {"ST_ISDRILLED", 0}, {"ST_IFSDRILLED", 0}, {"ST_IOSDRILLED", 0},
    {"ST_COAT", 0}, {"ST_SCOAT", 0}, {"ST_BFCOAT", 0}, {"ST_BBCOAT", 0}, {"ST_FCCOAT", 0}, {"ST_BCCOAT", 0},
    {"ST_BLFSCOAT", 0}, {"ST_BLOSCOAT", 0}, {"ST_ISCOAT", 0}, {"ST_IFSCOAT", 0}, {"ST_IOSCOAT", 0}, {"ST_CTTYP", 0},
    {"ST_SCTTYP", 0}, {"ST_BFCTTYP", 0}, {"ST_BBCTTYP", 0}, {"ST_FCCTTYP", 0}, {"ST_BCCTTYP", 0}, {"ST_BLFSCTTYP", 0},
    {"ST_BLOSCTTYP", 0}, {"ST_ISCTTYP", 0}, {"ST_IFSCTTYP", 0}, {"ST_IOSCTTYP", 0}, {"ST_PPSIZE", 3},
    {"ST_SPPSIZE", 3}, {"ST_BFPPSIZE", 3}, {"ST_BBPPSIZE", 3}, {"ST_FCPPSIZE", 3}, {"ST_BCPPSIZE", 3},
    {"ST_BLFSPPSIZE", 3}, {"ST_BLOSPPSIZE", 3}, {"ST_ISPPSIZE", 3}, {"ST_IFSPPSIZE", 3}, {"ST_IOSPPSIZE", 3},
    {"ST_PPSIZEX", 21000}, {"ST_SPPSIZEX", 21000}, {"ST_BFPPSIZEX", 21000}, {"ST_BBPPSIZEX", 21000},
    {"ST_FCPPSIZEX", 21000}, {"ST_BCPPSIZEX", 21000}, {"ST_BLFSPPSIZEX", 21000}, {"ST_BLOSPPSIZEX", 21000},
    {"ST_ISPPSIZEX", 21000}, {"ST_IFSPPSIZEX", 21000}, {"ST_IOSPPSIZEX", 21000}, {"ST_PPSIZEY", 29700},
    {"ST_SPPSIZEY", 29700}, {"ST_BFPPSIZEY", 29700}, {"ST_BBPPSIZEY", 29700}, {"ST_FCPPSIZEY", 29700},
    {"ST_BCPPSIZEY", 29700}, {"ST_BLFSPPSIZEY", 29700}, {"ST_BLOSPPSIZEY", 29700}, {"ST_ISPPSIZEY", 29700},
    {"ST_IFSPPSIZEY", 29700}, {"ST_IOSPPSIZEY", 29700}, {"ST_PPCLR", 1}, {"ST_SPPCLR", 1}, {"ST_BFPPCLR", 1},
    {"ST_BBPPCLR", 1}, {"ST_FCPPCLR", 1}, {"ST_BCPPCLR", 1}, {"ST_BLFSPPCLR", 1}, {"ST_BLOSPPCLR", 1},
    {"ST_ISPPCLR", 1}, {"ST_IFSPPCLR", 1}, {"ST_IOSPPCLR", 1}, {"ST_PPTYP", 1}, {"ST_SPPTYP", 1}, {"ST_BFPPTYP", 1},
    {"ST_BBPPTYP", 1}, {"ST_FCPPTYP", 1}, {"ST_BCPPTYP", 1}, {"ST_BLFSPPTYP", 1}, {"ST_BLOSPPTYP", 1},
    {"ST_ISPPTYP", 1}, {"ST_IFSPPTYP", 1}, {"ST_IOSPPTYP", 1}, {"ST_WIGHT", 90}, {"ST_SWIGHT", 90},
    {"ST_BFWIGHT", 90}, {"ST_BBWIGHT", 90}, {"ST_FCWIGHT", 90}, {"ST_BCWIGHT", 90}, {"ST_BLFSWIGHT", 90},
    {"ST_BLOSWIGHT", 90}, {"ST_ISWIGHT", 90}, {"ST_IFSWIGHT", 90}, {"ST_IOSWIGHT", 90},
};
// The count is computed here because the header declares the array without a bound, so no other
// file can take its sizeof. Adding or removing an entry above updates the count with no further
// edit.
const std::size_t kFixedOptionDefaultCount = sizeof(kFixedOptionDefaults) / sizeof(kFixedOptionDefaults[0]);

// Resetting a text to empty differs from leaving it alone: a key here loses whatever text it held.
// The stock groups contribute their NAME and FNAME keys, one pair per group.
const char* const kEmptyTextOptionDefaults[] = {
    "PG_RTEXT", "PG_RECSPN", "OUT_PGSS", "MEMO_CMT", "SP_FMPAS", "SP_FMSTR", "OUT_IMSN", "PR_PDFXF", "PR_PDFXS",
    "OT_2CPS_C_SP", "OT_2CPS_M_SP", "OT_2CPS_Y_SP", "OT_2CPS_K_SP", "OT_2CPS_S_SP", "OUT_CPSC", "OUT_CPPRS_SS",
    "GR_TITLE", "USR_SCPS", "USR_MLAD", "OT_USEICUC", "OT_USEICUP", "OT_USEICAID", "BS_COMMENT", "ST_NAME",
    "ST_FNAME", "ST_SNAME", "ST_SFNAME", "ST_BFNAME", "ST_BFFNAME", "ST_BBNAME", "ST_BBFNAME", "ST_FCNAME",
    "ST_FCFNAME", "ST_BCNAME", "ST_BCFNAME", "ST_BLFSNAME", "ST_BLFSFNAME", "ST_BLOSNAME", "ST_BLOSFNAME",
    "ST_ISNAME", "ST_ISFNAME", "ST_IFSNAME", "ST_IFSFNAME", "ST_IOSNAME", "ST_IOSFNAME",
};
// Counts pointers to key names, not characters, and is defined next to its array for the same
// reason as kFixedOptionDefaultCount.
const std::size_t kEmptyTextOptionDefaultsCount = sizeof(kEmptyTextOptionDefaults) / sizeof(kEmptyTextOptionDefaults[0]);

// A namespace-scope const object would otherwise be private to this file. These arrays and counts
// are visible elsewhere because the included header declares each of them extern before this
// definition. This list holds 29 keys: seven BUILD_ and USR_ keys plus the PPCCLR and CPPTYP keys
// of the eleven stock groups.
const char* const kOptionKeysWithoutDefaults[] = {
    "BUILD_PRINT_SETUP_F", "BUILD_NOT_INSIDE_F", "BUILD_PRINT_SETUP_R", "BUILD_NOT_INSIDE_R", "BUILD_NEW_SHEET",
    "BUILD_NEW_SHEET_BACK", "USR_COMT", "ST_PPCCLR", "ST_SPPCCLR", "ST_BFPPCCLR", "ST_BBPPCCLR", "ST_FCPPCCLR",
    "ST_BCPPCCLR", "ST_BLFSPPCCLR", "ST_BLOSPPCCLR", "ST_ISPPCCLR", "ST_IFSPPCCLR", "ST_IOSPPCCLR", "ST_CPPTYP",
    "ST_SCPPTYP", "ST_BFCPPTYP", "ST_BBCPPTYP", "ST_FCCPPTYP", "ST_BCCPPTYP", "ST_BLFSCPPTYP", "ST_BLOSCPPTYP",
    "ST_ISCPPTYP", "ST_IFSCPPTYP", "ST_IOSCPPTYP",
};
// Counts the 29 names above; like every count in this file, it must be defined beside its array.
const std::size_t kOptionKeysWithoutDefaultsCount = sizeof(kOptionKeysWithoutDefaults) / sizeof(kOptionKeysWithoutDefaults[0]);

// This list holds names only, with no numbers, because each value needs the model type and, for
// some keys, the code-page flag, which GetTypeDependentOptionDefault takes as arguments.
const char* const kTypeDependentOptionDefaultKeys[] = {
    "PG_FITTN", "PG_PTYPE", "PG_PTYPEB", "PG_ATSB", "CL_CMODE", "CL_PMODE", "CL_GAMMA", "CL_RCO2", "CL_SIMLT",
    "OUT_TRAY", "OUT_BKLB", "OUT_BKLF", "SP_TFDPI", "PR_PDFP", "OT_ITYPE", "GR_DEPTH", "BS_PRLRIP",
};
// Counts the 17 names above.
const std::size_t kTypeDependentOptionDefaultKeysCount = sizeof(kTypeDependentOptionDefaultKeys) / sizeof(kTypeDependentOptionDefaultKeys[0]);

} // namespace ddb
