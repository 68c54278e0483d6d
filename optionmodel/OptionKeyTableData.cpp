// Table data: this file is the source and is edited by hand.
// The option keys: record keys first in record order, then the keys of the job extension, the second
// keys of two fields and the two keys the codec reads and drops.

#include "optionmodel/OptionKeyTable.h"

#include <climits>
#include <cstddef>
#include <cstdint>

#include "optionmodel/PersistentOption.h"

namespace ddb {

namespace {
using K = OptionFieldKind;
using R = OptionCodecRule;
using S = OptionStreamItem;
using D = OptionDefaultRule;
} // namespace

// One row per key; the columns are those of OptionKeyInfo:
// key, kind, codec rule, flags, offset, width, set byte, bit shift, bit width, force word, force bit,
// value of a new record, stream item, factory default rule, factory default.
// clang-format off
const OptionKeyInfo kOptionKeys[] = {
    {"PG_NUMBR",             K::Int,      R::PageCount,     kOptionKeyInCodec,                   0,     4,   -1, 0,  0, 0,  0,  -1,        S::IntNonNegative, D::Fixed,       1},
    {"PG_RANGE",             K::Int,      R::Plain,         kOptionKeyInCodec,                   4,     4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"PG_RTEXT",             K::Text,     R::Plain,         kOptionKeyInCodec,                   8,     256, 0,  0,  0, -1, -1, 0,         S::Text,           D::EmptyText,   0},
    {"PG_PPSIZE",            K::Int,      R::Plain,         kOptionKeyInCodec,                   264,   4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       2},
    {"PG_PPSIZEX",           K::Size,     R::Plain,         kOptionKeyInCodec,                   268,   4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       29700},
    {"PG_PPSIZEY",           K::Size,     R::Plain,         kOptionKeyInCodec,                   272,   4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       21000},
    {"PG_PSIZE",             K::Int,      R::Plain,         kOptionKeyInCodec,                   276,   4,   -1, 0,  0, 0,  4,  -1,        S::Int,            D::Fixed,       0},
    {"PG_CSIZX",             K::Size,     R::Plain,         kOptionKeyInCodec,                   280,   4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       29700},
    {"PG_CSIZY",             K::Size,     R::Plain,         kOptionKeyInCodec,                   284,   4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       21000},
    {"PG_FITTN",             K::Int,      R::Plain,         kOptionKeyInCodec,                   288,   4,   -1, 0,  0, 0,  5,  -1,        S::Int,            D::ByModelType, 0},
    {"PG_CENTR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   292,   4,   -1, 0,  0, 0,  6,  -1,        S::Int,            D::Fixed,       0},
    {"DOCOR_TAG",            K::Int,      R::Plain,         kOptionKeyInCodec,                   296,   4,   -1, 0,  0, 0,  14, -1,        S::Int,            D::Fixed,       0},
    {"PG_MAGNI",             K::Int,      R::Plain,         kOptionKeyInCodec,                   300,   4,   -1, 0,  0, -1, -1, -1,        S::IntNonNegative, D::Fixed,       100},
    {"PG_PTRAY",             K::Int,      R::Plain,         kOptionKeyInCodec,                   304,   4,   -1, 0,  0, 0,  1,  -1,        S::Int,            D::Fixed,       0},
    {"PG_PTYPE",             K::Int,      R::PaperType,     kOptionKeyInCodec,                   308,   4,   -1, 0,  0, 0,  2,  -1,        S::PaperType,      D::ByModelType, 0},
    {"PG_MTWT",              K::Int,      R::Plain,         kOptionKeyInCodec,                   312,   4,   -1, 0,  0, 0,  12, -1,        S::Int,            D::Fixed,       1},
    {"PG_PPCL",              K::Int,      R::Plain,         kOptionKeyInCodec,                   316,   4,   -1, 0,  0, 0,  13, -1,        S::Int,            D::Fixed,       1},
    {"PG_DUPBF",             K::Int,      R::Plain,         kOptionKeyInCodec,                   320,   4,   -1, 0,  0, 0,  3,  -1,        S::Int,            D::Fixed,       0},
    {"PG_PDFTS",             K::Int,      R::Plain,         kOptionKeyInCodec,                   324,   4,   -1, 0,  0, 0,  7,  -1,        S::Int,            D::Fixed,       0},
    {"PG_RECDV",             K::Int,      R::Plain,         kOptionKeyInCodec,                   328,   4,   -1, 0,  0, 0,  8,  -1,        S::Int,            D::Fixed,       0},
    {"PG_RECPG",             K::Int,      R::Plain,         kOptionKeyInCodec,                   332,   4,   -1, 0,  0, 0,  9,  -1,        S::Int,            D::Fixed,       1},
    {"PG_RECSPC",            K::Int,      R::Plain,         kOptionKeyInCodec,                   336,   4,   -1, 0,  0, 0,  10, -1,        S::Int,            D::Fixed,       0},
    {"PG_RECSPN",            K::Text,     R::Plain,         kOptionKeyInCodec,                   340,   256, 15, 0,  0, 0,  11, 0,         S::Text,           D::EmptyText,   0},
    {"PG_ATSB",              K::Int,      R::Plain,         kOptionKeyInCodec,                   596,   4,   -1, 0,  0, 0,  15, -1,        S::Int,            D::ByModelType, 0},
    {"PG_PTYPEB",            K::Int,      R::PaperType,     kOptionKeyInCodec,                   600,   4,   -1, 0,  0, 0,  16, -1,        S::PaperType,      D::ByModelType, 0},
    {"PG_MTWTB",             K::Int,      R::Plain,         kOptionKeyInCodec,                   604,   4,   -1, 0,  0, 0,  17, -1,        S::Int,            D::Fixed,       1},
    {"PG_PPCLB",             K::Int,      R::Plain,         kOptionKeyInCodec,                   608,   4,   -1, 0,  0, 0,  18, -1,        S::Int,            D::Fixed,       1},
    {"PG_MTPRT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   612,   4,   -1, 0,  0, 0,  19, -1,        S::Int,            D::Fixed,       0},
    {"PG_MTDP",              K::Int,      R::Plain,         kOptionKeyInCodec,                   616,   4,   -1, 0,  0, 0,  20, -1,        S::Int,            D::Fixed,       0},
    {"PG_MTSEQ",             K::Int,      R::Plain,         kOptionKeyInCodec,                   620,   4,   -1, 0,  0, 0,  22, -1,        S::Int,            D::Fixed,       2},
    {"PG_MTWTV",             K::Int,      R::Plain,         kOptionKeyInCodec,                   624,   4,   -1, 0,  0, 0,  23, -1,        S::Int,            D::Fixed,       90},
    {"CL_CMODE",             K::Int,      R::Plain,         kOptionKeyInCodec,                   628,   4,   -1, 0,  0, 1,  0,  -1,        S::Int,            D::ByModelType, 0},
    {"CL_PMODE",             K::Int,      R::Plain,         kOptionKeyInCodec,                   632,   4,   -1, 0,  0, 1,  1,  -1,        S::Int,            D::ByModelType, 0},
    {"CL_CISTT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   636,   4,   -1, 0,  0, 1,  23, -1,        S::Int,            D::Fixed,       1},
    {"CL_RGBMD",             K::Int,      R::Plain,         kOptionKeyInCodec,                   640,   4,   -1, 0,  0, 1,  2,  -1,        S::Int,            D::Fixed,       1},
    {"CL_GAMMA",             K::Int,      R::Plain,         kOptionKeyInCodec,                   644,   4,   -1, 0,  0, 1,  4,  -1,        S::Int,            D::ByModelType, 0},
    {"CL_WHITE",             K::Int,      R::Plain,         kOptionKeyInCodec,                   648,   4,   -1, 0,  0, 1,  3,  -1,        S::Int,            D::Fixed,       1},
    {"CL_OUTPF",             K::Int,      R::Plain,         kOptionKeyInCodec,                   652,   4,   -1, 0,  0, 1,  5,  -1,        S::Int,            D::Fixed,       0},
    {"CL_OUTIT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   656,   4,   -1, 0,  0, 1,  6,  -1,        S::Int,            D::Fixed,       0},
    {"CL_RCODI",             K::Int,      R::Plain,         kOptionKeyInCodec,                   660,   4,   -1, 0,  0, 1,  11, -1,        S::Int,            D::Fixed,       1},
    {"CL_RCO2",              K::Int,      R::Plain,         kOptionKeyInCodec,                   664,   4,   -1, 0,  0, 1,  20, -1,        S::Int,            D::ByModelType, 0},
    {"CL_CMYKM",             K::Int,      R::Plain,         kOptionKeyInCodec,                   668,   4,   -1, 0,  0, 1,  7,  -1,        S::Int,            D::Fixed,       1},
    {"CL_SIMLT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   672,   4,   -1, 0,  0, 1,  8,  -1,        S::Int,            D::ByModelType, 0},
    {"CL_ADUSR",             K::Int,      R::AddUser,       kOptionKeyInCodec,                   676,   4,   -1, 0,  0, 1,  9,  -1,        S::AddUser,        D::Fixed,       0},
    {"CL_SPOTM",             K::Int,      R::Plain,         kOptionKeyInCodec,                   680,   4,   -1, 0,  0, 1,  10, -1,        S::Int,            D::Fixed,       1},
    {"CL_SCNU",              K::Int,      R::Plain,         kOptionKeyInCodec,                   684,   4,   -1, 0,  0, 1,  22, -1,        S::Int,            D::Fixed,       1},
    {"CL_ADUSRI",            K::Int,      R::AddUser,       kOptionKeyInCodec,                   688,   4,   -1, 0,  0, 1,  12, -1,        S::AddUser,        D::Fixed,       0},
    {"CL_TCFI",              K::Int,      R::Plain,         kOptionKeyInCodec,                   692,   4,   -1, 0,  0, 1,  13, -1,        S::Int,            D::Fixed,       0},
    {"CL_ADUSRT",            K::Int,      R::AddUser,       kOptionKeyInCodec,                   696,   4,   -1, 0,  0, 1,  14, -1,        S::AddUser,        D::Fixed,       0},
    {"CL_TCFC",              K::Int,      R::Plain,         kOptionKeyInCodec,                   700,   4,   -1, 0,  0, 1,  15, -1,        S::Int,            D::Fixed,       0},
    {"CL_RPCL",              K::Int,      R::Plain,         kOptionKeyInCodec,                   704,   4,   -1, 0,  0, 1,  24, -1,        S::Int,            D::Fixed,       0},
    {"CL_UNOBJ",             K::Int,      R::Plain,         kOptionKeyInCodec,                   708,   4,   -1, 0,  0, 1,  16, -1,        S::Int,            D::Fixed,       1},
    {"CL_ILCL",              K::Int,      R::Plain,         kOptionKeyInCodec,                   712,   4,   -1, 0,  0, 1,  17, -1,        S::Int,            D::Fixed,       0},
    {"CL_PRPR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   716,   4,   -1, 0,  0, 1,  18, -1,        S::Int,            D::Fixed,       0},
    {"CL_TOTO",              K::Int,      R::Plain,         kOptionKeyInCodec,                   720,   4,   -1, 0,  0, 1,  19, -1,        S::Int,            D::Fixed,       2},
    {"CL_TOTO2",             K::Int,      R::Plain,         kOptionKeyInCodec,                   724,   4,   -1, 0,  0, 1,  21, -1,        S::Int,            D::Fixed,       0},
    {"CL_RMUP",              K::Int,      R::Plain,         kOptionKeyInCodec,                   728,   4,   -1, 0,  0, 2,  0,  -1,        S::Int,            D::Fixed,       0},
    {"CL_CCMYK",             K::Int,      R::Plain,         kOptionKeyInCodec,                   732,   4,   -1, 0,  0, 2,  1,  -1,        S::Int,            D::Fixed,       0},
    {"CL_RIPR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   736,   4,   -1, 0,  0, 2,  2,  -1,        S::Int,            D::Fixed,       0},
    {"CL_RICR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   740,   4,   -1, 0,  0, 2,  3,  -1,        S::Int,            D::Fixed,       0},
    {"CL_RIKS",              K::Int,      R::Plain,         kOptionKeyInCodec,                   744,   4,   -1, 0,  0, 2,  4,  -1,        S::Int,            D::Fixed,       0},
    {"CL_SHRP",              K::Int,      R::Plain,         kOptionKeyInCodec,                   748,   4,   -1, 0,  0, 2,  5,  -1,        S::Int,            D::Fixed,       0},
    {"CL_RTPR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   752,   4,   -1, 0,  0, 2,  6,  -1,        S::Int,            D::Fixed,       0},
    {"CL_RTCR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   756,   4,   -1, 0,  0, 2,  7,  -1,        S::Int,            D::Fixed,       0},
    {"CL_RTKS",              K::Int,      R::Plain,         kOptionKeyInCodec,                   760,   4,   -1, 0,  0, 2,  8,  -1,        S::Int,            D::Fixed,       2},
    {"CL_BRGT",              K::Int,      R::Plain,         kOptionKeyInCodec,                   764,   4,   -1, 0,  0, 2,  9,  -1,        S::Int,            D::Fixed,       3},
    {"CL_VIVD",              K::Int,      R::Plain,         kOptionKeyInCodec,                   768,   4,   -1, 0,  0, 2,  10, -1,        S::Int,            D::Fixed,       3},
    {"CL_CNTR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   772,   4,   -1, 0,  0, 2,  11, -1,        S::Int,            D::Fixed,       3},
    {"CL_AWBA",              K::Int,      R::Plain,         kOptionKeyInCodec,                   776,   4,   -1, 0,  0, 2,  12, -1,        S::Int,            D::Fixed,       1},
    {"CL_PSCR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   780,   4,   -1, 0,  0, 2,  13, -1,        S::Int,            D::Fixed,       0},
    {"CL_RXPR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   784,   4,   -1, 0,  0, 2,  14, -1,        S::Int,            D::Fixed,       0},
    {"CL_RKSU",              K::Int,      R::Plain,         kOptionKeyInCodec,                   788,   4,   -1, 0,  0, 2,  16, -1,        S::Int,            D::Fixed,       1},
    {"CL_PDFXINT",           K::Int,      R::Plain,         kOptionKeyInCodec,                   792,   4,   -1, 0,  0, 3,  17, -1,        S::Int,            D::Fixed,       0},
    {"CL_CMUP",              K::Int,      R::Plain,         kOptionKeyInCodec,                   796,   4,   -1, 0,  0, 3,  0,  -1,        S::Int,            D::Fixed,       0},
    {"CL_BLHD",              K::Int,      R::Plain,         kOptionKeyInCodec,                   800,   4,   -1, 0,  0, 3,  1,  -1,        S::Int,            D::Fixed,       1},
    {"CL_CIPR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   804,   4,   -1, 0,  0, 3,  2,  -1,        S::Int,            D::Fixed,       0},
    {"CL_CICR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   808,   4,   -1, 0,  0, 3,  3,  -1,        S::Int,            D::Fixed,       1},
    {"CL_CTPR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   812,   4,   -1, 0,  0, 3,  4,  -1,        S::Int,            D::Fixed,       0},
    {"CL_CTCR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   816,   4,   -1, 0,  0, 3,  5,  -1,        S::Int,            D::Fixed,       1},
    {"CL_PFSC",              K::Int,      R::Plain,         kOptionKeyInCodec,                   820,   4,   -1, 0,  0, 3,  6,  -1,        S::Int,            D::Fixed,       1},
    {"CL_RTNK",              K::Int,      R::Plain,         kOptionKeyInCodec,                   824,   4,   -1, 0,  0, 3,  7,  -1,        S::Int,            D::Fixed,       1},
    {"CL_RTNR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   828,   4,   -1, 0,  0, 3,  8,  -1,        S::Int,            D::Fixed,       1},
    {"CL_PFSM",              K::Int,      R::Plain,         kOptionKeyInCodec,                   832,   4,   -1, 0,  0, 3,  9,  -1,        S::Int,            D::Fixed,       1},
    {"CL_RTNM",              K::Int,      R::Plain,         kOptionKeyInCodec,                   836,   4,   -1, 0,  0, 3,  10, -1,        S::Int,            D::Fixed,       1},
    {"CL_RTRM",              K::Int,      R::Plain,         kOptionKeyInCodec,                   840,   4,   -1, 0,  0, 3,  11, -1,        S::Int,            D::Fixed,       1},
    {"CL_PFSI",              K::Int,      R::Plain,         kOptionKeyInCodec,                   844,   4,   -1, 0,  0, 3,  12, -1,        S::Int,            D::Fixed,       1},
    {"CL_RTNI",              K::Int,      R::Plain,         kOptionKeyInCodec,                   848,   4,   -1, 0,  0, 3,  13, -1,        S::Int,            D::Fixed,       1},
    {"CL_RTRI",              K::Int,      R::Plain,         kOptionKeyInCodec,                   852,   4,   -1, 0,  0, 3,  14, -1,        S::Int,            D::Fixed,       1},
    {"CL_CXPR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   856,   4,   -1, 0,  0, 3,  15, -1,        S::Int,            D::Fixed,       0},
    {"CL_CXCR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   860,   4,   -1, 0,  0, 3,  16, -1,        S::Int,            D::Fixed,       1},
    {"CL_SCCPRF",            K::Int,      R::Plain,         kOptionKeyInCodec,                   864,   4,   -1, 0,  0, 1,  25, -1,        S::Int,            D::Fixed,       0},
    {"CL_SCCINT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   868,   4,   -1, 0,  0, 1,  26, -1,        S::Int,            D::Fixed,       2},
    {"OUT_COLT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   872,   4,   -1, 0,  0, 4,  0,  -1,        S::Int,            D::Fixed,       1},
    {"OUT_FACE",             K::Int,      R::Plain,         kOptionKeyInCodec,                   876,   4,   -1, 0,  0, 4,  1,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_BOTH",             K::Int,      R::Plain,         kOptionKeyInCodec,                   880,   4,   -1, 0,  0, 4,  2,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_OFST",             K::Int,      R::Plain,         kOptionKeyInCodec,                   884,   4,   -1, 0,  0, 4,  3,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_OFSTUT",           K::Int,      R::Plain,         kOptionKeyInCodec,                   888,   4,   -1, 0,  0, 4,  25, -1,        S::Int,            D::Fixed,       1},
    {"OUT_TRAY",             K::Int,      R::Plain,         kOptionKeyInCodec,                   892,   4,   -1, 0,  0, 4,  4,  -1,        S::Int,            D::ByModelType, 0},
    {"OUT_FRST",             K::Int,      R::Plain,         kOptionKeyInCodec,                   896,   4,   -1, 0,  0, 4,  5,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_STPL",             K::Int,      R::Plain,         kOptionKeyInCodec,                   900,   4,   -1, 0,  0, 4,  6,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_PNCH",             K::Int,      R::Plain,         kOptionKeyInCodec,                   904,   4,   -1, 0,  0, 4,  12, -1,        S::Int,            D::Fixed,       0},
    {"OUT_FOLD",             K::Int,      R::Plain,         kOptionKeyInCodec,                   908,   4,   -1, 0,  0, 4,  13, -1,        S::Int,            D::Fixed,       0},
    {"OUT_FLDN",             K::Int,      R::Plain,         kOptionKeyInCodec,                   912,   4,   -1, 0,  0, 4,  14, -1,        S::Int,            D::Fixed,       1},
    {"OUT_PBSTF",            K::Int,      R::Plain,         kOptionKeyInCodec,                   916,   4,   -1, 0,  0, 5,  21, -1,        S::Int,            D::Fixed,       0},
    {"OUT_BKLP",             K::Int,      R::Plain,         kOptionKeyInCodec,                   920,   4,   -1, 0,  0, 4,  7,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_BKLB",             K::Int,      R::Plain,         kOptionKeyInCodec,                   924,   4,   -1, 0,  0, 4,  8,  -1,        S::Int,            D::ByModelType, 0},
    {"OUT_BKLC",             K::Int,      R::Plain,         kOptionKeyInCodec,                   928,   4,   -1, 0,  0, 4,  15, -1,        S::Int,            D::Fixed,       0},
    {"OUT_BKLA",             K::Int,      R::Plain,         kOptionKeyInCodec,                   932,   4,   -1, 0,  0, 4,  9,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_BKLZ",             K::Int,      R::Plain,         kOptionKeyInCodec,                   936,   4,   -1, 0,  0, 4,  21, -1,        S::Int,            D::Fixed,       0},
    {"OUT_BKLX",             K::Size,     R::Plain,         kOptionKeyInCodec,                   940,   4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       29700},
    {"OUT_BKLY",             K::Size,     R::Plain,         kOptionKeyInCodec,                   944,   4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       42000},
    {"OUT_BKLF",             K::Int,      R::Plain,         kOptionKeyInCodec,                   948,   4,   -1, 0,  0, 4,  10, -1,        S::Int,            D::ByModelType, 0},
    {"OUT_BKLW",             K::Length,   R::Plain,         kOptionKeyInCodec,                   952,   4,   -1, 0,  0, 4,  22, -1,        S::Decimal2,       D::Fixed,       0},
    {"OUT_BKLM",             K::Length,   R::Plain,         kOptionKeyInCodec,                   956,   4,   -1, 0,  0, 4,  23, -1,        S::Decimal2,       D::Fixed,       0},
    {"OUT_BKLR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   960,   4,   -1, 0,  0, 4,  24, -1,        S::Int,            D::Fixed,       0},
    {"OUT_BKLS",             K::Int,      R::Plain,         kOptionKeyInCodec,                   964,   4,   -1, 0,  0, 4,  16, -1,        S::Int,            D::Fixed,       0},
    {"OUT_BKLN",             K::Int,      R::Plain,         kOptionKeyInCodec,                   968,   4,   -1, 0,  0, 4,  17, -1,        S::Int,            D::Fixed,       16},
    {"OUT_BKLO",             K::Int,      R::Plain,         kOptionKeyInCodec,                   972,   4,   -1, 0,  0, 4,  18, -1,        S::Int,            D::Fixed,       0},
    {"OUT_BKLI",             K::Int,      R::Plain,         kOptionKeyInCodec,                   976,   4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"OUT_BKLT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   980,   4,   -1, 0,  0, 4,  20, -1,        S::Int,            D::Fixed,       0},
    {"OUT_BKLFT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   984,   4,   -1, 0,  0, 5,  0,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_BKLOT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   988,   4,   -1, 0,  0, 5,  1,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_ATSL",             K::Int,      R::Plain,         kOptionKeyInCodec,                   992,   4,   -1, 0,  0, 4,  11, -1,        S::Int,            D::Fixed,       0},
    {"OUT_SPRT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   996,   4,   -1, 0,  0, 5,  2,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_STRAY",            K::Int,      R::Plain,         kOptionKeyInCodec,                   1000,  4,   -1, 0,  0, 5,  3,  -1,        S::Int,            D::Fixed,       1},
    {"OUT_SPOS",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1004,  4,   -1, 0,  0, 5,  4,  -1,        S::Int,            D::Fixed,       1},
    {"OUT_SSET",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1008,  4,   -1, 0,  0, 5,  5,  -1,        S::Int,            D::Fixed,       1},
    {"OUT_BLPF",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1012,  4,   -1, 0,  0, 5,  6,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_BPFT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1016,  4,   -1, 0,  0, 5,  7,  -1,        S::Int,            D::Fixed,       1},
    {"OUT_BLPB",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1020,  4,   -1, 0,  0, 5,  8,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_BPBT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1024,  4,   -1, 0,  0, 5,  9,  -1,        S::Int,            D::Fixed,       1},
    {"OUT_DFAF",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1028,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"OUT_DFAS",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1032,  4,   -1, 0,  0, 5,  11, -1,        S::Int,            D::Fixed,       1},
    {"OUT_PNCHL",            K::Int,      R::Plain,         kOptionKeyInCodec,                   1036,  4,   -1, 0,  0, 5,  12, -1,        S::Int,            D::Fixed,       0},
    {"OUT_IDXPRN",           K::Int,      R::Plain,         kOptionKeyInCodec,                   1040,  4,   -1, 0,  0, 5,  13, -1,        S::Int,            D::Fixed,       0},
    {"OUT_IDXSTF",           K::Int,      R::Plain,         kOptionKeyInCodec,                   1044,  4,   -1, 0,  0, 5,  14, -1,        S::Int,            D::Fixed,       1},
    {"OUT_IDXTRY",           K::Int,      R::Plain,         kOptionKeyInCodec,                   1048,  4,   -1, 0,  0, 5,  15, -1,        S::Int,            D::Fixed,       5},
    {"OUT_IDXWT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   1052,  4,   -1, 0,  0, 5,  16, -1,        S::Int,            D::Fixed,       1},
    {"OUT_TRM",              K::Int,      R::Plain,         kOptionKeyInCodec,                   1056,  4,   -1, 0,  0, 5,  17, -1,        S::Int,            D::Fixed,       0},
    {"OUT_TRMF",             K::Length,   R::Plain,         kOptionKeyInCodec,                   1060,  4,   -1, 0,  0, 5,  18, INT32_MIN, S::Length2,        D::Fixed,       20200},
    {"OUT_SQF",              K::Int,      R::Plain,         kOptionKeyInCodec,                   1064,  4,   -1, 0,  0, 5,  19, -1,        S::Int,            D::Fixed,       0},
    {"OUT_SQFS",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1068,  4,   -1, 0,  0, 5,  20, -1,        S::Int,            D::Fixed,       2},
    {"OUT_CUTR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1072,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"SP_SPOPT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1076,  4,   -1, 0,  0, 6,  0,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_LOCK",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1080,  4,   -1, 0,  0, 6,  11, -1,        S::Int,            D::Fixed,       1},
    {"SP_RCVCS",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1084,  4,   -1, 0,  0, 6,  10, -1,        S::Int,            D::Fixed,       0},
    {"OUT_BKLE",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1088,  4,   -1, 0,  0, 6,  22, -1,        S::Int,            D::Fixed,       0},
    {"SP_SPRIP",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1092,  4,   -1, 0,  0, 6,  1,  -1,        S::Int,            D::Fixed,       0},
    {"SP_SPTIF",             K::Int,      R::TiffFlag,      kOptionKeyInCodec,                   1096,  4,   -1, 0,  0, 6,  2,  -1,        S::TiffFlag,       D::Fixed,       0},
    {"SP_SAVEFT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   1100,  4,   -1, 0,  0, 15, 31, -1,        S::Int,            D::Fixed,       0},
    {"SP_TFDPI",             K::Int,      R::TiffDpi,       kOptionKeyInCodec,                   1104,  4,   -1, 0,  0, 6,  3,  -1,        S::IntNonNegative, D::ByModelType, 0},
    {"OUT_R180",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1108,  4,   -1, 0,  0, 6,  12, -1,        S::Int,            D::Fixed,       0},
    {"OUT_MIRRIMG",          K::Int,      R::Plain,         kOptionKeyInCodec,                   1112,  4,   -1, 0,  0, 6,  26, -1,        S::Int,            D::Fixed,       0},
    {"OUT_PRIP",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1116,  4,   -1, 0,  0, 7,  0,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_PCSI",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1120,  4,   -1, 0,  0, 7,  1,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_PCNF",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1124,  4,   -1, 0,  0, 7,  2,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_PMLI",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1128,  4,   -1, 0,  0, 6,  14, -1,        S::Int,            D::Fixed,       1},
    {"OUT_PAGI",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1132,  4,   -1, 0,  0, 15, 0,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_PGST",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1136,  4,   -1, 0,  0, 15, 18, -1,        S::Int,            D::Fixed,       0},
    {"OUT_PGOWSTN",          K::Int,      R::Plain,         kOptionKeyInCodec,                   1140,  4,   -1, 0,  0, 6,  27, -1,        S::Int,            D::Fixed,       0},
    {"OUT_PGSTNUM",          K::Int,      R::Plain,         kOptionKeyInCodec,                   1144,  4,   -1, 0,  0, 6,  28, -1,        S::Int,            D::Fixed,       1},
    {"OUT_PGSR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1148,  4,   -1, 0,  0, 15, 19, -1,        S::Int,            D::Fixed,       0},
    {"OUT_PGSS",             K::Text,     R::Plain,         kOptionKeyInCodec,                   1152,  256, 16, 0,  0, 15, 20, 0,         S::TextNonEmpty,   D::EmptyText,   0},
    {"SP_PRFLT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1408,  4,   -1, 0,  0, 6,  4,  -1,        S::Int,            D::Fixed,       1},
    {"SP_MEMO",              K::Int,      R::Plain,         kOptionKeyInCodec,                   1412,  4,   -1, 0,  0, 6,  24, -1,        S::Int,            D::Fixed,       0},
    {"SP_MEMOT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1416,  4,   -1, 0,  0, 6,  6,  -1,        S::Int,            D::Fixed,       1},
    {"MEMO_CMT",             K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 1420,  65,  1,  0,  0, 6,  7,  0,         S::Text,           D::EmptyText,   0},
    {"MEMO_OVR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1488,  4,   -1, 0,  0, 6,  8,  -1,        S::Int,            D::Fixed,       0},
    {"MEMO_CLR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1492,  4,   -1, 0,  0, 7,  3,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_WTMK",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1496,  4,   -1, 0,  0, 7,  4,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_WTNO",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1500,  4,   -1, 0,  0, 7,  5,  -1,        S::Int,            D::Fixed,       1},
    {"OUT_WTOR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1504,  4,   -1, 0,  0, 7,  6,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_WTPO",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1508,  4,   -1, 0,  0, 7,  7,  -1,        S::Int,            D::Fixed,       0},
    {"SP_VARIA",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1512,  4,   -1, 0,  0, 6,  9,  -1,        S::Int,            D::Fixed,       0},
    {"SP_FMNUM",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1516,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       1},
    {"SP_FMPAS",             K::Text,     R::Plain,         kOptionKeyInCodec,                   1520,  65,  13, 0,  0, -1, -1, 0,         S::Text,           D::EmptyText,   0},
    {"SP_FMRMW",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1588,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"SP_FMNMR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1592,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       1},
    {"SP_FMFOC",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1596,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"SP_FMSTR",             K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 1600,  256, 2,  0,  0, -1, -1, 0,         S::Text,           D::EmptyText,   0},
    {"OUT_PRPS",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1856,  4,   -1, 0,  0, 6,  13, -1,        S::Int,            D::Fixed,       0},
    {"OUT_PRPSB",            K::Int,      R::Plain,         kOptionKeyInCodec,                   1860,  4,   -1, 0,  0, 6,  25, -1,        S::Int,            D::Fixed,       1},
    {"OUT_PPSW",             K::Length,   R::Plain,         kOptionKeyInCodec,                   1864,  4,   -1, 0,  0, 6,  15, INT32_MIN, S::Length2,        D::Fixed,       0},
    {"OUT_PPSL",             K::Length,   R::Plain,         kOptionKeyInCodec,                   1868,  4,   -1, 0,  0, 6,  16, INT32_MIN, S::Length2,        D::Fixed,       0},
    {"OUT_PPRW",             K::Length,   R::Plain,         kOptionKeyInCodec,                   1872,  4,   -1, 0,  0, 6,  17, INT32_MIN, S::Length2,        D::Fixed,       0},
    {"OUT_PPRL",             K::Length,   R::Plain,         kOptionKeyInCodec,                   1876,  4,   -1, 0,  0, 6,  18, INT32_MIN, S::Length2,        D::Fixed,       0},
    {"OUT_PPSWM",            K::Length01, R::Plain,         kOptionKeyInCodec,                   1880,  4,   -1, 0,  0, 7,  8,  INT32_MIN, S::Length1,        D::Fixed,       0},
    {"OUT_PPSLM",            K::Length01, R::Plain,         kOptionKeyInCodec,                   1884,  4,   -1, 0,  0, 7,  9,  INT32_MIN, S::Length1,        D::Fixed,       0},
    {"OUT_PPRWM",            K::Length01, R::Plain,         kOptionKeyInCodec,                   1888,  4,   -1, 0,  0, 7,  10, INT32_MIN, S::Length1,        D::Fixed,       0},
    {"OUT_PPRLM",            K::Length01, R::Plain,         kOptionKeyInCodec,                   1892,  4,   -1, 0,  0, 7,  11, INT32_MIN, S::Length1,        D::Fixed,       0},
    {"RPT_RPTP",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1896,  4,   -1, 0,  0, 7,  12, -1,        S::Int,            D::Fixed,       0},
    {"RPT_OPSZ",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1900,  4,   -1, 0,  0, 7,  13, -1,        S::Int,            D::Fixed,       1},
    {"RPT_OPSX",             K::Size,     R::Plain,         kOptionKeyInCodec,                   1904,  4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       29700},
    {"RPT_OPSY",             K::Size,     R::Plain,         kOptionKeyInCodec,                   1908,  4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       42000},
    {"RPT_RIPS",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1912,  4,   -1, 0,  0, 7,  15, -1,        S::Int,            D::Fixed,       0},
    {"RPT_R180",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1916,  4,   -1, 0,  0, 7,  16, -1,        S::Int,            D::Fixed,       0},
    {"RPT_PROT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1920,  4,   -1, 0,  0, 7,  17, -1,        S::Int,            D::Fixed,       0},
    {"RPT_BLNK",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1924,  4,   -1, 0,  0, 7,  18, -1,        S::Int,            D::Fixed,       0},
    {"RPT_BPTX",             K::Length,   R::Plain,         kOptionKeyInCodec,                   1928,  4,   -1, 0,  0, 7,  19, INT32_MIN, S::Length2,        D::Fixed,       0},
    {"RPT_BPTY",             K::Length,   R::Plain,         kOptionKeyInCodec,                   1932,  4,   -1, 0,  0, 7,  20, INT32_MIN, S::Length2,        D::Fixed,       0},
    {"RPT_MGNX",             K::Length,   R::Plain,         kOptionKeyInCodec,                   1936,  4,   -1, 0,  0, 7,  23, INT32_MIN, S::Length2,        D::Fixed,       0},
    {"RPT_MGNY",             K::Length,   R::Plain,         kOptionKeyInCodec,                   1940,  4,   -1, 0,  0, 7,  24, INT32_MIN, S::Length2,        D::Fixed,       0},
    {"OUT_IMPO",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1944,  4,   -1, 0,  0, 15, 1,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMTE",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1948,  4,   -1, 0,  0, 15, 2,  -1,        S::Int,            D::Fixed,       1},
    {"OUT_IMSR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   1952,  4,   -1, 0,  0, 15, 3,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMSN",             K::Text,     R::Plain,         kOptionKeyInCodec,                   1956,  256, 14, 0,  0, 15, 4,  0,         S::TextNonEmpty,   D::EmptyText,   0},
    {"OUT_IMPSIZE",          K::Int,      R::Plain,         kOptionKeyInCodec,                   2212,  4,   -1, 0,  0, 15, 5,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMPSIZEX",         K::Size,     R::Plain,         kOptionKeyInCodec,                   2216,  4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       29700},
    {"OUT_IMPSIZEY",         K::Size,     R::Plain,         kOptionKeyInCodec,                   2220,  4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       42000},
    {"OUT_IMFI",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2224,  4,   -1, 0,  0, 15, 7,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMCE",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2228,  4,   -1, 0,  0, 15, 8,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMTR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2232,  4,   -1, 0,  0, 15, 9,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMOR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2236,  4,   -1, 0,  0, 15, 10, -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMFT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2240,  4,   -1, 0,  0, 15, 11, -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMOT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2244,  4,   -1, 0,  0, 15, 12, -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMOF",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2248,  4,   -1, 0,  0, 15, 13, -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMHT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2252,  4,   -1, 0,  0, 15, 14, -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMBH",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2256,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMFN",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2260,  4,   -1, 0,  0, 15, 16, -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMPG",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2264,  4,   -1, 0,  0, 15, 17, -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMPGS",            K::Int,      R::Plain,         kOptionKeyInCodec,                   2268,  4,   -1, 0,  0, 15, 21, -1,        S::Int,            D::Fixed,       0},
    {"OUT_IMADX",            K::Int,      R::Plain,         kOptionKeyInCodec,                   2272,  4,   -1, 0,  0, 15, 30, -1,        S::Int,            D::Fixed,       1},
    {"OUT_ITRM",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2276,  4,   -1, 0,  0, 15, 22, -1,        S::Int,            D::Fixed,       0},
    {"OUT_ITRMF",            K::Length,   R::Plain,         kOptionKeyInCodec,                   2280,  4,   -1, 0,  0, 15, 23, INT32_MIN, S::Length2,        D::Fixed,       20200},
    {"OUT_ISQF",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2284,  4,   -1, 0,  0, 15, 24, -1,        S::Int,            D::Fixed,       0},
    {"OUT_ISQFS",            K::Int,      R::Plain,         kOptionKeyInCodec,                   2288,  4,   -1, 0,  0, 15, 25, -1,        S::Int,            D::Fixed,       2},
    {"OUT_BTRM",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2292,  4,   -1, 0,  0, 15, 26, -1,        S::Int,            D::Fixed,       0},
    {"OUT_BTRMF",            K::Length,   R::Plain,         kOptionKeyInCodec,                   2296,  4,   -1, 0,  0, 15, 27, INT32_MIN, S::Length2,        D::Fixed,       20200},
    {"OUT_BSQF",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2300,  4,   -1, 0,  0, 15, 28, -1,        S::Int,            D::Fixed,       0},
    {"OUT_BSQFS",            K::Int,      R::Plain,         kOptionKeyInCodec,                   2304,  4,   -1, 0,  0, 15, 29, -1,        S::Int,            D::Fixed,       2},
    {"PR_PDFP",              K::Int,      R::Plain,         kOptionKeyInCodec,                   2308,  4,   -1, 0,  0, 8,  1,  -1,        S::Int,            D::ByModelType, 0},
    {"PR_PPRF",              K::Int,      R::Plain,         kOptionKeyInCodec,                   2312,  4,   -1, 0,  0, 8,  2,  -1,        S::Int,            D::Fixed,       0},
    {"PR_RPDF",              K::Int,      R::Plain,         kOptionKeyInCodec,                   2316,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"PR_SPPDFX",            K::Int,      R::Plain,         kOptionKeyInCodec,                   2320,  4,   -1, 0,  0, 8,  9,  -1,        S::Int,            D::Fixed,       0},
    {"PR_PDFX",              K::Int,      R::Plain,         kOptionKeyInCodec,                   2324,  4,   -1, 0,  0, 8,  4,  -1,        S::Int,            D::Fixed,       1},
    {"PR_PDFXD",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2328,  4,   -1, 0,  0, 8,  5,  -1,        S::Int,            D::Fixed,       0},
    {"PR_PDFXF",             K::Text,     R::Plain,         kOptionKeyInCodec,                   2332,  260, 43, 0,  0, 8,  6,  0,         S::Text,           D::EmptyText,   0},
    {"PR_PDFXS",             K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 2592,  32,  44, 0,  0, 8,  7,  0,         S::Text,           D::EmptyText,   0},
    {"PR_SPPRFLT",           K::Int,      R::Plain,         kOptionKeyInCodec,                   2624,  4,   -1, 0,  0, 8,  8,  -1,        S::Int,            D::Fixed,       0},
    {"OT_COMPO",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2628,  4,   -1, 0,  0, 9,  0,  -1,        S::Int,            D::Fixed,       0},
    {"OT_EGSMT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2632,  4,   -1, 0,  0, 9,  1,  -1,        S::Int,            D::Fixed,       0},
    {"OT_KOVER",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2636,  4,   -1, 0,  0, 9,  2,  -1,        S::Int,            D::Fixed,       0},
    {"OT_RGB2K",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2640,  4,   -1, 0,  0, 9,  3,  -1,        S::Int,            D::Fixed,       1},
    {"OT_RGB2G",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2644,  4,   -1, 0,  0, 9,  11, -1,        S::Int,            D::Fixed,       1},
    {"OT_ITYPE",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2648,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::ByModelType, 0},
    {"OT_AUTOG",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2652,  4,   -1, 0,  0, 9,  5,  -1,        S::Int,            D::Fixed,       1},
    {"OT_REDUC",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2656,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"OT_ATRAP",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2660,  4,   -1, 0,  0, 9,  17, -1,        S::None,           D::Fixed,       0},
    {"OT_ATRPR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2664,  4,   -1, 0,  0, -1, -1, -1,        S::None,           D::Fixed,       0},
    {"OT_ATRPRS",            K::Int,      R::Plain,         kOptionKeyInCodec,                   2668,  4,   -1, 0,  0, 10, 15, -1,        S::Int,            D::Fixed,       0},
    {"OT_IMGEH",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2672,  4,   -1, 0,  0, 9,  18, -1,        S::Int,            D::Fixed,       1},
    {"OT_BRIGT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2676,  4,   -1, 0,  0, 9,  19, -1,        S::Int,            D::Fixed,       5},
    {"OT_SHRPN",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2680,  4,   -1, 0,  0, 9,  20, -1,        S::Int,            D::Fixed,       3},
    {"OT_SHRPNA",            K::Int,      R::Plain,         kOptionKeyInCodec,                   2684,  4,   -1, 0,  0, 16, 2,  -1,        S::Int,            D::Fixed,       0},
    {"OT_GRSUP",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2688,  4,   -1, 0,  0, 9,  21, -1,        S::Int,            D::Fixed,       0},
    {"OT_GLSCTRL",           K::Int,      R::Plain,         kOptionKeyInCodec,                   2692,  4,   -1, 0,  0, 16, 6,  -1,        S::Int,            D::Fixed,       0},
    {"OT_RASCC",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2696,  4,   -1, 0,  0, 9,  22, -1,        S::Int,            D::Fixed,       0},
    {"OT_RGBIW",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2700,  4,   -1, 0,  0, 9,  7,  -1,        S::Int,            D::Fixed,       0},
    {"OT_SPOTW",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2704,  4,   -1, 0,  0, 9,  23, -1,        S::Int,            D::Fixed,       0},
    {"OT_INKTW",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2708,  4,   -1, 0,  0, 9,  24, -1,        S::Int,            D::Fixed,       0},
    {"OT_INKTA",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2712,  4,   -1, 0,  0, 9,  25, -1,        S::Int,            D::Fixed,       300},
    {"OT_HAIRW",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2716,  4,   -1, 0,  0, 9,  8,  -1,        S::Int,            D::Fixed,       0},
    {"OT_HRLNW",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2720,  4,   -1, 0,  0, 9,  9,  -1,        S::Int,            D::Fixed,       90},
    {"OT_OVPRW",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2724,  4,   -1, 0,  0, 9,  10, -1,        S::Int,            D::Fixed,       0},
    {"OT_QRW",               K::Int,      R::Plain,         kOptionKeyInCodec,                   2728,  4,   -1, 0,  0, 8,  10, -1,        S::Int,            D::Fixed,       0},
    {"OT_CLQRW",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2732,  4,   -1, 0,  0, 8,  11, -1,        S::Int,            D::Fixed,       0},
    {"OT_QRTHRES",           K::Int,      R::Plain,         kOptionKeyInCodec,                   2736,  4,   -1, 0,  0, 8,  12, -1,        S::Int,            D::Fixed,       128},
    {"OT_QRWC",              K::Int,      R::Plain,         kOptionKeyInCodec,                   2740,  4,   -1, 0,  0, 8,  13, -1,        S::Int,            D::Fixed,       0},
    {"OT_IQISTT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   2744,  4,   -1, 0,  0, 10, 14, -1,        S::Int,            D::Fixed,       1},
    {"OT_2CPSM",             K::Int,      R::Plain,         kOptionKeyInCodec,                   2748,  4,   -1, 0,  0, 9,  12, -1,        S::Int,            D::Fixed,       0},
    {"OT_2CPS_C_SP",         K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 2752,  65,  3,  0,  0, -1, -1, 0,         S::Text,           D::EmptyText,   0},
    {"OT_2CPS_M_SP",         K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 2817,  65,  4,  0,  0, -1, -1, 0,         S::Text,           D::EmptyText,   0},
    {"OT_2CPS_Y_SP",         K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 2882,  65,  5,  0,  0, -1, -1, 0,         S::Text,           D::EmptyText,   0},
    {"OT_2CPS_K_SP",         K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 2947,  65,  6,  0,  0, -1, -1, 0,         S::Text,           D::EmptyText,   0},
    {"OT_2CPS_C",            K::Int,      R::Plain,         kOptionKeyInCodec,                   3012,  4,   -1, 0,  0, 9,  13, -1,        S::Int,            D::Fixed,       0},
    {"OT_2CPS_M",            K::Int,      R::Plain,         kOptionKeyInCodec,                   3016,  4,   -1, 0,  0, 9,  14, -1,        S::Int,            D::Fixed,       0},
    {"OT_2CPS_Y",            K::Int,      R::Plain,         kOptionKeyInCodec,                   3020,  4,   -1, 0,  0, 9,  15, -1,        S::Int,            D::Fixed,       0},
    {"OT_2CPS_K",            K::Int,      R::Plain,         kOptionKeyInCodec,                   3024,  4,   -1, 0,  0, 9,  16, -1,        S::Int,            D::Fixed,       0},
    {"OT_IMGQ",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3028,  4,   -1, 0,  0, 10, 1,  -1,        S::Int,            D::Fixed,       0},
    {"OT_TXTQ",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3032,  4,   -1, 0,  0, 10, 2,  -1,        S::Int,            D::Fixed,       0},
    {"OT_GRAD",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3036,  4,   -1, 0,  0, 10, 3,  -1,        S::Int,            D::Fixed,       1},
    {"OT_IGTR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3040,  4,   -1, 0,  0, 10, 4,  -1,        S::Int,            D::Fixed,       0},
    {"OT_PSOP",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3044,  4,   -1, 0,  0, 10, 5,  -1,        S::Int,            D::Fixed,       0},
    {"OT_SCPE",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3048,  4,   -1, 0,  0, 10, 7,  -1,        S::Int,            D::Fixed,       2},
    {"OT_IGOP",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3052,  4,   -1, 0,  0, 10, 8,  -1,        S::Int,            D::Fixed,       0},
    {"OT_HSOE",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3056,  4,   -1, 0,  0, 10, 9,  -1,        S::Int,            D::Fixed,       0},
    {"OT_IMGS",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3060,  4,   -1, 0,  0, 10, 10, -1,        S::Int,            D::Fixed,       1},
    {"OT_IMGC",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3064,  4,   -1, 0,  0, 10, 11, -1,        S::Int,            D::Fixed,       201},
    {"OT_TXTS",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3068,  4,   -1, 0,  0, 10, 12, -1,        S::Int,            D::Fixed,       1},
    {"OT_TXTC",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3072,  4,   -1, 0,  0, 10, 13, -1,        S::Int,            D::Fixed,       201},
    {"OUT_WOKNT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   3076,  4,   -1, 0,  0, 10, 16, -1,        S::Int,            D::Fixed,       0},
    {"OUT_INR",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3080,  4,   -1, 0,  0, 16, 5,  -1,        S::Int,            D::Fixed,       0},
    {"OT_2CPS_S_SP",         K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 3084,  513, 45, 0,  0, -1, -1, 0,         S::Text,           D::EmptyText,   0},
    {"OT_2CPS_S",            K::Int,      R::Plain,         kOptionKeyInCodec,                   3600,  4,   -1, 0,  0, 10, 18, -1,        S::Int,            D::Fixed,       0},
    {"OUT_UCT",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3604,  4,   -1, 0,  0, 10, 19, -1,        S::Int,            D::Fixed,       0},
    {"OUT_CPM",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3608,  4,   -1, 0,  0, 10, 20, -1,        S::Int,            D::Fixed,       0},
    {"OUT_CPT",              K::Int,      R::Plain,         kOptionKeyInCodec,                   3612,  4,   -1, 0,  0, 10, 21, -1,        S::Int,            D::Fixed,       0},
    {"OUT_CPRP",             K::Int,      R::Plain,         kOptionKeyInCodec,                   3616,  4,   -1, 0,  0, 10, 22, -1,        S::Int,            D::Fixed,       1},
    {"OUT_CPPL",             K::Int,      R::Plain,         kOptionKeyInCodec,                   3620,  4,   -1, 0,  0, 10, 23, -1,        S::Int,            D::Fixed,       4},
    {"OUT_CPPT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   3624,  4,   -1, 0,  0, 10, 24, -1,        S::Int,            D::Fixed,       0},
    {"OUT_CPPI",             K::Int,      R::Plain,         kOptionKeyInCodec,                   3628,  4,   -1, 0,  0, 10, 25, -1,        S::Int,            D::Fixed,       0},
    {"OUT_CPSC",             K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 3632,  513, 46, 0,  0, 10, 26, 0,         S::Text,           D::EmptyText,   0},
    {"OUT_CPPR_C",           K::Int,      R::Plain,         kOptionKeyInCodec,                   4148,  4,   -1, 0,  0, 10, 27, -1,        S::Int,            D::Fixed,       0},
    {"OUT_CPPR_M",           K::Int,      R::Plain,         kOptionKeyInCodec,                   4152,  4,   -1, 0,  0, 10, 28, -1,        S::Int,            D::Fixed,       0},
    {"OUT_CPPR_Y",           K::Int,      R::Plain,         kOptionKeyInCodec,                   4156,  4,   -1, 0,  0, 10, 29, -1,        S::Int,            D::Fixed,       0},
    {"OUT_CPPR_K",           K::Int,      R::Plain,         kOptionKeyInCodec,                   4160,  4,   -1, 0,  0, 10, 30, -1,        S::Int,            D::Fixed,       0},
    {"OUT_CPPR_S",           K::Int,      R::Plain,         kOptionKeyInCodec,                   4164,  4,   -1, 0,  0, 10, 31, -1,        S::Int,            D::Fixed,       0},
    {"OUT_CPPRS_SS",         K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 4168,  513, 47, 0,  0, 16, 0,  0,         S::Text,           D::EmptyText,   0},
    {"OUT_CPEM",             K::Int,      R::Plain,         kOptionKeyInCodec,                   4684,  4,   -1, 0,  0, 16, 1,  -1,        S::Int,            D::Fixed,       0},
    {"OUT_CPNO",             K::Int,      R::Plain,         kOptionKeyInCodec,                   4688,  4,   -1, 0,  0, 16, 3,  -1,        S::Int,            D::Fixed,       0},
    {"GR_DIRCT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   4692,  4,   -1, 0,  0, 11, 0,  -1,        S::Int,            D::Fixed,       2},
    {"GR_PSIZE",             K::Int,      R::Plain,         kOptionKeyInCodec,                   4696,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"GR_SIZEX",             K::Size01,   R::Plain,         kOptionKeyInCodec,                   4700,  4,   -1, 0,  0, -1, -1, 0,         S::PairWidth1,     D::Fixed,       2970},
    {"GR_SIZEY",             K::Size01,   R::Plain,         kOptionKeyInCodec,                   4704,  4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       2100},
    {"GR_CENTR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   4708,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       1},
    {"GR_FITTN",             K::Int,      R::Plain,         kOptionKeyInCodec,                   4712,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"GR_DEPTH",             K::Int,      R::GraphicsDepth, kOptionKeyInCodec,                   4716,  4,   -1, 0,  0, -1, -1, -1,        S::IntNonNegative, D::ByModelType, 0},
    {"GR_REVRS",             K::Int,      R::Plain,         kOptionKeyInCodec,                   4720,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"GR_PTITL",             K::Int,      R::Plain,         kOptionKeyInCodec,                   4724,  4,   -1, 0,  0, 11, 6,  -1,        S::Int,            D::Fixed,       0},
    {"GR_TITLE",             K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 4728,  32,  7,  0,  0, -1, -1, 0,         S::Text,           D::EmptyText,   0},
    {"USR_SECURITY",         K::Int,      R::Plain,         kOptionKeyInCodec,                   4760,  4,   -1, 0,  0, 11, 7,  -1,        S::Int,            D::Fixed,       0},
    {"USR_SCPS",             K::Text,     R::Plain,         kOptionKeyInCodec,                   4764,  65,  8,  0,  0, -1, -1, 0,         S::Text,           D::EmptyText,   0},
    {"OT_MNJE",              K::Int,      R::Plain,         kOptionKeyInCodec,                   4832,  4,   -1, 0,  0, 11, 8,  -1,        S::AlwaysZero,     D::Fixed,       0},
    {"USR_MLAD",             K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 4836,  129, 9,  0,  0, -1, -1, 0,         S::None,           D::EmptyText,   0},
    {"OT_USEICC",            K::Int,      R::Plain,         kOptionKeyInCodec,                   4968,  4,   -1, 0,  0, 11, 12, -1,        S::Int,            D::Fixed,       0},
    {"OT_USEICUID",          K::Int,      R::Plain,         kOptionKeyInCodec,                   4972,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"OT_USEICUC",           K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 4976,  33,  10, 0,  0, -1, -1, 0,         S::Text,           D::EmptyText,   0},
    {"OT_USEICUP",           K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 5009,  25,  11, 0,  0, -1, -1, 0,         S::Text,           D::EmptyText,   0},
    {"OT_USEICAID",          K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 5034,  33,  12, 0,  0, -1, -1, 0,         S::Text,           D::EmptyText,   0},
    {"PP_MKUPF",             K::Int,      R::Plain,         kOptionKeyInCodec,                   5068,  4,   -1, 0,  0, 12, 0,  -1,        S::Int,            D::Fixed,       1},
    {"PP_MFROMN",            K::Int,      R::Plain,         kOptionKeyInCodec,                   5072,  4,   -1, 0,  0, 12, 1,  -1,        S::Int,            D::Fixed,       0},
    {"PP_MFREM",             K::Int,      R::Plain,         kOptionKeyInCodec,                   5076,  4,   -1, 0,  0, 12, 2,  -1,        S::Int,            D::Fixed,       0},
    {"PP_MFCWF",             K::Int,      R::Plain,         kOptionKeyInCodec,                   5080,  4,   -1, 0,  0, 12, 3,  -1,        S::Int,            D::Fixed,       0},
    {"PP_PRERP",             K::Int,      R::Plain,         kOptionKeyInCodec,                   5084,  4,   -1, 0,  0, 12, 4,  -1,        S::Int,            D::Fixed,       0},
    {"PP_REVPO",             K::Int,      R::Plain,         kOptionKeyInCodec,                   5088,  4,   -1, 0,  0, 12, 5,  -1,        S::Int,            D::Fixed,       0},
    {"NR_CFCONT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   5092,  4,   -1, 0,  0, 13, 0,  -1,        S::Int,            D::Fixed,       2},
    {"NR_CFBINA",            K::Int,      R::Plain,         kOptionKeyInCodec,                   5096,  4,   -1, 0,  0, 13, 1,  -1,        S::Int,            D::Fixed,       3},
    {"NR_CFKJP",             K::Int,      R::Plain,         kOptionKeyInCodec,                   5100,  4,   -1, 0,  0, 13, 2,  -1,        S::Int,            D::Fixed,       1},
    {"NR_TEMPL",             K::Int,      R::Plain,         kOptionKeyInCodec,                   5104,  4,   -1, 0,  0, 13, 3,  -1,        S::Int,            D::Fixed,       0},
    {"BUILD_COVER_FRONT",    K::Flag,     R::Plain,         kOptionKeyInCodec,                   5108,  1,   -1, 0,  0, 14, 2,  0,         S::Byte,           D::Fixed,       0},
    {"BUILD_PRINT_SETUP_F",  K::Flag,     R::Plain,         0,                                   5109,  1,   -1, 0,  0, -1, -1, 0,         S::Byte,           D::None,        0},
    {"BUILD_NOT_INSIDE_F",   K::Flag,     R::Plain,         0,                                   5110,  1,   -1, 0,  0, -1, -1, 0,         S::Byte,           D::None,        0},
    {"BUILD_COVER_TRAY_F",   K::Int,      R::Plain,         kOptionKeyInCodec,                   5112,  4,   -1, 0,  0, 14, 3,  -1,        S::Int,            D::Fixed,       20},
    {"BUILD_PFCS_TAG",       K::Int,      R::Plain,         kOptionKeyInCodec,                   5116,  4,   -1, 0,  0, 14, 4,  -1,        S::Int,            D::Fixed,       0},
    {"BUILD_COVER_REVERSE",  K::Flag,     R::Plain,         kOptionKeyInCodec,                   5120,  1,   -1, 0,  0, 14, 5,  0,         S::Byte,           D::Fixed,       0},
    {"BUILD_PRINT_SETUP_R",  K::Flag,     R::Plain,         0,                                   5121,  1,   -1, 0,  0, -1, -1, 0,         S::Byte,           D::None,        0},
    {"BUILD_NOT_INSIDE_R",   K::Flag,     R::Plain,         0,                                   5122,  1,   -1, 0,  0, -1, -1, 0,         S::Byte,           D::None,        0},
    {"BUILD_COVER_TRAY_R",   K::Int,      R::Plain,         kOptionKeyInCodec,                   5124,  4,   -1, 0,  0, 14, 6,  -1,        S::Int,            D::Fixed,       20},
    {"BUILD_PBCS_TAG",       K::Int,      R::Plain,         kOptionKeyInCodec,                   5128,  4,   -1, 0,  0, 14, 7,  -1,        S::Int,            D::Fixed,       0},
    {"BUILD_NEW_SHEET",      K::Flag,     R::Plain,         kOptionKeyInCodec,                   5132,  1,   -1, 0,  0, 14, 0,  0,         S::Byte,           D::None,        0},
    {"BUILD_NEW_SHEET_BACK", K::Flag,     R::Plain,         0,                                   5133,  1,   -1, 0,  0, 14, 1,  0,         S::Byte,           D::None,        0},
    {"BUILD_EXPG",           K::Int,      R::Plain,         kOptionKeyInCodec,                   5136,  4,   -1, 0,  0, 14, 8,  -1,        S::Int,            D::Fixed,       0},
    {"BS_PRINT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   5140,  4,   -1, 0,  0, 11, 9,  -1,        S::Int,            D::Fixed,       0},
    {"BS_COMMENT",           K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 5144,  513, 41, 0,  0, 11, 10, 0,         S::Text,           D::EmptyText,   0},
    {"USR_COMT",             K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 5657,  256, 42, 0,  0, 11, 11, 0,         S::Text,           D::None,        0},
    {"ST_NAME",              K::Text,     R::Plain,         kOptionKeyInCodec,                   5916,  511, 17, 0,  0, 17, 0,  0,         S::Text,           D::EmptyText,   0},
    {"ST_FNAME",             K::Text,     R::Plain,         kOptionKeyInCodec,                   6427,  260, 18, 0,  0, 17, 1,  0,         S::Text,           D::EmptyText,   0},
    {"ST_TRAY",              K::Int,      R::Plain,         kOptionKeyInCodec,                   6688,  4,   -1, 0,  0, 17, 2,  -1,        S::Int,            D::Fixed,       0},
    {"ST_PPSIZE",            K::Int,      R::Plain,         kOptionKeyInCodec,                   6692,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       3},
    {"ST_PPSIZEX",           K::Size,     R::Plain,         kOptionKeyInCodec,                   6696,  4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       21000},
    {"ST_PPSIZEY",           K::Size,     R::Plain,         kOptionKeyInCodec,                   6700,  4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       29700},
    {"ST_PPCLR",             K::Int,      R::Plain,         kOptionKeyInCodec,                   6704,  4,   -1, 0,  0, 17, 4,  -1,        S::Int,            D::Fixed,       1},
    {"ST_PPCCLR",            K::Text,     R::Plain,         kOptionKeyInCodec,                   6708,  61,  19, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_PPTYP",             K::Int,      R::Plain,         kOptionKeyInCodec,                   6772,  4,   -1, 0,  0, 17, 5,  -1,        S::Int,            D::Fixed,       1},
    {"ST_CPPTYP",            K::Text,     R::Plain,         kOptionKeyInCodec,                   6776,  61,  20, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_ORDER",             K::Int,      R::Plain,         kOptionKeyInCodec,                   6840,  4,   -1, 0,  0, 17, 6,  -1,        S::Int,            D::Fixed,       0},
    {"ST_DRILLED",           K::Int,      R::Plain,         kOptionKeyInCodec,                   6844,  4,   -1, 0,  0, 17, 7,  -1,        S::Int,            D::Fixed,       0},
    {"ST_WIGHT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   6848,  4,   -1, 0,  0, 17, 8,  -1,        S::Int,            D::Fixed,       90},
    {"ST_COAT",              K::Int,      R::Plain,         kOptionKeyInCodec,                   6852,  4,   -1, 0,  0, 17, 9,  -1,        S::Int,            D::Fixed,       0},
    {"ST_CTTYP",             K::Int,      R::Plain,         kOptionKeyInCodec,                   6856,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"ST_SNAME",             K::Text,     R::Plain,         kOptionKeyInCodec,                   6860,  511, 21, 0,  0, 17, 11, 0,         S::Text,           D::EmptyText,   0},
    {"ST_SFNAME",            K::Text,     R::Plain,         kOptionKeyInCodec,                   7371,  260, 22, 0,  0, 17, 12, 0,         S::Text,           D::EmptyText,   0},
    {"ST_STRAY",             K::Int,      R::Plain,         kOptionKeyInCodec,                   7632,  4,   -1, 0,  0, 17, 13, -1,        S::Int,            D::Fixed,       0},
    {"ST_SPPSIZE",           K::Int,      R::Plain,         kOptionKeyInCodec,                   7636,  4,   -1, 0,  0, 17, 13, -1,        S::Int,            D::Fixed,       3},
    {"ST_SPPSIZEX",          K::Size,     R::Plain,         kOptionKeyInCodec,                   7640,  4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       21000},
    {"ST_SPPSIZEY",          K::Size,     R::Plain,         kOptionKeyInCodec,                   7644,  4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       29700},
    {"ST_SPPCLR",            K::Int,      R::Plain,         kOptionKeyInCodec,                   7648,  4,   -1, 0,  0, 17, 15, -1,        S::Int,            D::Fixed,       1},
    {"ST_SPPCCLR",           K::Text,     R::Plain,         kOptionKeyInCodec,                   7652,  61,  23, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_SPPTYP",            K::Int,      R::Plain,         kOptionKeyInCodec,                   7716,  4,   -1, 0,  0, 17, 16, -1,        S::Int,            D::Fixed,       1},
    {"ST_SCPPTYP",           K::Text,     R::Plain,         kOptionKeyInCodec,                   7720,  61,  24, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_SORDER",            K::Int,      R::Plain,         kOptionKeyInCodec,                   7784,  4,   -1, 0,  0, 17, 17, -1,        S::Int,            D::Fixed,       0},
    {"ST_SDRILLED",          K::Int,      R::Plain,         kOptionKeyInCodec,                   7788,  4,   -1, 0,  0, 17, 18, -1,        S::Int,            D::Fixed,       0},
    {"ST_SWIGHT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   7792,  4,   -1, 0,  0, 17, 19, -1,        S::Int,            D::Fixed,       90},
    {"ST_SCOAT",             K::Int,      R::Plain,         kOptionKeyInCodec,                   7796,  4,   -1, 0,  0, 17, 20, -1,        S::Int,            D::Fixed,       0},
    {"ST_SCTTYP",            K::Int,      R::Plain,         kOptionKeyInCodec,                   7800,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"ST_BFNAME",            K::Text,     R::Plain,         kOptionKeyInCodec,                   7804,  511, 25, 0,  0, 18, 0,  0,         S::Text,           D::EmptyText,   0},
    {"ST_BFFNAME",           K::Text,     R::Plain,         kOptionKeyInCodec,                   8315,  260, 26, 0,  0, 18, 1,  0,         S::Text,           D::EmptyText,   0},
    {"ST_BFTRAY",            K::Int,      R::Plain,         kOptionKeyInCodec,                   8576,  4,   -1, 0,  0, 18, 2,  -1,        S::Int,            D::Fixed,       0},
    {"ST_BFPPSIZE",          K::Int,      R::Plain,         kOptionKeyInCodec,                   8580,  4,   -1, 0,  0, 18, 3,  -1,        S::Int,            D::Fixed,       3},
    {"ST_BFPPSIZEX",         K::Size,     R::Plain,         kOptionKeyInCodec,                   8584,  4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       21000},
    {"ST_BFPPSIZEY",         K::Size,     R::Plain,         kOptionKeyInCodec,                   8588,  4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       29700},
    {"ST_BFPPCLR",           K::Int,      R::Plain,         kOptionKeyInCodec,                   8592,  4,   -1, 0,  0, 18, 4,  -1,        S::Int,            D::Fixed,       1},
    {"ST_BFPPCCLR",          K::Text,     R::Plain,         kOptionKeyInCodec,                   8596,  61,  27, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_BFPPTYP",           K::Int,      R::Plain,         kOptionKeyInCodec,                   8660,  4,   -1, 0,  0, 18, 5,  -1,        S::Int,            D::Fixed,       1},
    {"ST_BFCPPTYP",          K::Text,     R::Plain,         kOptionKeyInCodec,                   8664,  61,  28, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_BFORDER",           K::Int,      R::Plain,         kOptionKeyInCodec,                   8728,  4,   -1, 0,  0, 18, 6,  -1,        S::Int,            D::Fixed,       0},
    {"ST_BFDRILLED",         K::Int,      R::Plain,         kOptionKeyInCodec,                   8732,  4,   -1, 0,  0, 18, 7,  -1,        S::Int,            D::Fixed,       0},
    {"ST_BFWIGHT",           K::Int,      R::Plain,         kOptionKeyInCodec,                   8736,  4,   -1, 0,  0, 18, 8,  -1,        S::Int,            D::Fixed,       90},
    {"ST_BFCOAT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   8740,  4,   -1, 0,  0, 18, 9,  -1,        S::Int,            D::Fixed,       0},
    {"ST_BFCTTYP",           K::Int,      R::Plain,         kOptionKeyInCodec,                   8744,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"ST_BBNAME",            K::Text,     R::Plain,         kOptionKeyInCodec,                   8748,  511, 29, 0,  0, 18, 11, 0,         S::Text,           D::EmptyText,   0},
    {"ST_BBFNAME",           K::Text,     R::Plain,         kOptionKeyInCodec,                   9259,  260, 30, 0,  0, 18, 12, 0,         S::Text,           D::EmptyText,   0},
    {"ST_BBTRAY",            K::Int,      R::Plain,         kOptionKeyInCodec,                   9520,  4,   -1, 0,  0, 18, 13, -1,        S::Int,            D::Fixed,       0},
    {"ST_BBPPSIZE",          K::Int,      R::Plain,         kOptionKeyInCodec,                   9524,  4,   -1, 0,  0, 18, 14, -1,        S::Int,            D::Fixed,       3},
    {"ST_BBPPSIZEX",         K::Size,     R::Plain,         kOptionKeyInCodec,                   9528,  4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       21000},
    {"ST_BBPPSIZEY",         K::Size,     R::Plain,         kOptionKeyInCodec,                   9532,  4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       29700},
    {"ST_BBPPCLR",           K::Int,      R::Plain,         kOptionKeyInCodec,                   9536,  4,   -1, 0,  0, 18, 15, -1,        S::Int,            D::Fixed,       1},
    {"ST_BBPPCCLR",          K::Text,     R::Plain,         kOptionKeyInCodec,                   9540,  61,  31, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_BBPPTYP",           K::Int,      R::Plain,         kOptionKeyInCodec,                   9604,  4,   -1, 0,  0, 18, 16, -1,        S::Int,            D::Fixed,       1},
    {"ST_BBCPPTYP",          K::Text,     R::Plain,         kOptionKeyInCodec,                   9608,  61,  32, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_BBORDER",           K::Int,      R::Plain,         kOptionKeyInCodec,                   9672,  4,   -1, 0,  0, 18, 17, -1,        S::Int,            D::Fixed,       0},
    {"ST_BBDRILLED",         K::Int,      R::Plain,         kOptionKeyInCodec,                   9676,  4,   -1, 0,  0, 18, 18, -1,        S::Int,            D::Fixed,       0},
    {"ST_BBWIGHT",           K::Int,      R::Plain,         kOptionKeyInCodec,                   9680,  4,   -1, 0,  0, 18, 19, -1,        S::Int,            D::Fixed,       90},
    {"ST_BBCOAT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   9684,  4,   -1, 0,  0, 18, 20, -1,        S::Int,            D::Fixed,       0},
    {"ST_BBCTTYP",           K::Int,      R::Plain,         kOptionKeyInCodec,                   9688,  4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"ST_FCNAME",            K::Text,     R::Plain,         kOptionKeyInCodec,                   9692,  511, 33, 0,  0, 19, 0,  0,         S::Text,           D::EmptyText,   0},
    {"ST_FCFNAME",           K::Text,     R::Plain,         kOptionKeyInCodec,                   10203, 260, 34, 0,  0, 19, 1,  0,         S::Text,           D::EmptyText,   0},
    {"ST_FCTRAY",            K::Int,      R::Plain,         kOptionKeyInCodec,                   10464, 4,   -1, 0,  0, 19, 2,  -1,        S::Int,            D::Fixed,       0},
    {"ST_FCPPSIZE",          K::Int,      R::Plain,         kOptionKeyInCodec,                   10468, 4,   -1, 0,  0, 19, 3,  -1,        S::Int,            D::Fixed,       3},
    {"ST_FCPPSIZEX",         K::Size,     R::Plain,         kOptionKeyInCodec,                   10472, 4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       21000},
    {"ST_FCPPSIZEY",         K::Size,     R::Plain,         kOptionKeyInCodec,                   10476, 4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       29700},
    {"ST_FCPPCLR",           K::Int,      R::Plain,         kOptionKeyInCodec,                   10480, 4,   -1, 0,  0, 19, 4,  -1,        S::Int,            D::Fixed,       1},
    {"ST_FCPPCCLR",          K::Text,     R::Plain,         kOptionKeyInCodec,                   10484, 61,  35, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_FCPPTYP",           K::Int,      R::Plain,         kOptionKeyInCodec,                   10548, 4,   -1, 0,  0, 19, 5,  -1,        S::Int,            D::Fixed,       1},
    {"ST_FCCPPTYP",          K::Text,     R::Plain,         kOptionKeyInCodec,                   10552, 61,  36, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_FCORDER",           K::Int,      R::Plain,         kOptionKeyInCodec,                   10616, 4,   -1, 0,  0, 19, 6,  -1,        S::Int,            D::Fixed,       0},
    {"ST_FCDRILLED",         K::Int,      R::Plain,         kOptionKeyInCodec,                   10620, 4,   -1, 0,  0, 19, 7,  -1,        S::Int,            D::Fixed,       0},
    {"ST_FCWIGHT",           K::Int,      R::Plain,         kOptionKeyInCodec,                   10624, 4,   -1, 0,  0, 19, 8,  -1,        S::Int,            D::Fixed,       90},
    {"ST_FCCOAT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   10628, 4,   -1, 0,  0, 19, 9,  -1,        S::Int,            D::Fixed,       0},
    {"ST_FCCTTYP",           K::Int,      R::Plain,         kOptionKeyInCodec,                   10632, 4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"ST_BCNAME",            K::Text,     R::Plain,         kOptionKeyInCodec,                   10636, 511, 37, 0,  0, 19, 11, 0,         S::Text,           D::EmptyText,   0},
    {"ST_BCFNAME",           K::Text,     R::Plain,         kOptionKeyInCodec,                   11147, 260, 38, 0,  0, 19, 12, 0,         S::Text,           D::EmptyText,   0},
    {"ST_BCTRAY",            K::Int,      R::Plain,         kOptionKeyInCodec,                   11408, 4,   -1, 0,  0, 19, 13, -1,        S::Int,            D::Fixed,       0},
    {"ST_BCPPSIZE",          K::Int,      R::Plain,         kOptionKeyInCodec,                   11412, 4,   -1, 0,  0, 17, 3,  -1,        S::Int,            D::Fixed,       3},
    {"ST_BCPPSIZEX",         K::Size,     R::Plain,         kOptionKeyInCodec,                   11416, 4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       21000},
    {"ST_BCPPSIZEY",         K::Size,     R::Plain,         kOptionKeyInCodec,                   11420, 4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       29700},
    {"ST_BCPPCLR",           K::Int,      R::Plain,         kOptionKeyInCodec,                   11424, 4,   -1, 0,  0, 19, 15, -1,        S::Int,            D::Fixed,       1},
    {"ST_BCPPCCLR",          K::Text,     R::Plain,         kOptionKeyInCodec,                   11428, 61,  39, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_BCPPTYP",           K::Int,      R::Plain,         kOptionKeyInCodec,                   11492, 4,   -1, 0,  0, 19, 16, -1,        S::Int,            D::Fixed,       1},
    {"ST_BCCPPTYP",          K::Text,     R::Plain,         kOptionKeyInCodec,                   11496, 61,  40, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_BCORDER",           K::Int,      R::Plain,         kOptionKeyInCodec,                   11560, 4,   -1, 0,  0, 19, 17, -1,        S::Int,            D::Fixed,       0},
    {"ST_BCDRILLED",         K::Int,      R::Plain,         kOptionKeyInCodec,                   11564, 4,   -1, 0,  0, 19, 18, -1,        S::Int,            D::Fixed,       0},
    {"ST_BCWIGHT",           K::Int,      R::Plain,         kOptionKeyInCodec,                   11568, 4,   -1, 0,  0, 19, 19, -1,        S::Int,            D::Fixed,       90},
    {"ST_BCCOAT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   11572, 4,   -1, 0,  0, 19, 20, -1,        S::Int,            D::Fixed,       0},
    {"ST_BCCTTYP",           K::Int,      R::Plain,         kOptionKeyInCodec,                   11576, 4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"ST_BLFSNAME",          K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 11580, 511, 48, 0,  0, 20, 0,  0,         S::Text,           D::EmptyText,   0},
    {"ST_BLFSFNAME",         K::Text,     R::Plain,         kOptionKeyInCodec,                   12091, 260, 49, 0,  0, 20, 1,  0,         S::Text,           D::EmptyText,   0},
    {"ST_BLFSTRAY",          K::Int,      R::Plain,         kOptionKeyInCodec,                   12352, 4,   -1, 0,  0, 20, 2,  -1,        S::Int,            D::Fixed,       0},
    {"ST_BLFSPPSIZE",        K::Int,      R::Plain,         kOptionKeyInCodec,                   12356, 4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       3},
    {"ST_BLFSPPSIZEX",       K::Size,     R::Plain,         kOptionKeyInCodec,                   12360, 4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       21000},
    {"ST_BLFSPPSIZEY",       K::Size,     R::Plain,         kOptionKeyInCodec,                   12364, 4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       29700},
    {"ST_BLFSPPCLR",         K::Int,      R::Plain,         kOptionKeyInCodec,                   12368, 4,   -1, 0,  0, 20, 4,  -1,        S::Int,            D::Fixed,       1},
    {"ST_BLFSPPCCLR",        K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 12372, 61,  50, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_BLFSPPTYP",         K::Int,      R::Plain,         kOptionKeyInCodec,                   12436, 4,   -1, 0,  0, 20, 5,  -1,        S::Int,            D::Fixed,       1},
    {"ST_BLFSCPPTYP",        K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 12440, 61,  51, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_BLFSORDER",         K::Int,      R::Plain,         kOptionKeyInCodec,                   12504, 4,   -1, 0,  0, 20, 6,  -1,        S::Int,            D::Fixed,       0},
    {"ST_BLFSDRILLED",       K::Int,      R::Plain,         kOptionKeyInCodec,                   12508, 4,   -1, 0,  0, 20, 7,  -1,        S::Int,            D::Fixed,       0},
    {"ST_BLFSWIGHT",         K::Int,      R::Plain,         kOptionKeyInCodec,                   12512, 4,   -1, 0,  0, 20, 8,  -1,        S::Int,            D::Fixed,       90},
    {"ST_BLFSCOAT",          K::Int,      R::Plain,         kOptionKeyInCodec,                   12516, 4,   -1, 0,  0, 20, 9,  -1,        S::Int,            D::Fixed,       0},
    {"ST_BLFSCTTYP",         K::Int,      R::Plain,         kOptionKeyInCodec,                   12520, 4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"ST_BLOSNAME",          K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 12524, 511, 52, 0,  0, 20, 11, 0,         S::Text,           D::EmptyText,   0},
    {"ST_BLOSFNAME",         K::Text,     R::Plain,         kOptionKeyInCodec,                   13035, 260, 53, 0,  0, 20, 12, 0,         S::Text,           D::EmptyText,   0},
    {"ST_BLOSTRAY",          K::Int,      R::Plain,         kOptionKeyInCodec,                   13296, 4,   -1, 0,  0, 20, 13, -1,        S::Int,            D::Fixed,       0},
    {"ST_BLOSPPSIZE",        K::Int,      R::Plain,         kOptionKeyInCodec,                   13300, 4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       3},
    {"ST_BLOSPPSIZEX",       K::Size,     R::Plain,         kOptionKeyInCodec,                   13304, 4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       21000},
    {"ST_BLOSPPSIZEY",       K::Size,     R::Plain,         kOptionKeyInCodec,                   13308, 4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       29700},
    {"ST_BLOSPPCLR",         K::Int,      R::Plain,         kOptionKeyInCodec,                   13312, 4,   -1, 0,  0, 20, 16, -1,        S::Int,            D::Fixed,       1},
    {"ST_BLOSPPCCLR",        K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 13316, 61,  54, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_BLOSPPTYP",         K::Int,      R::Plain,         kOptionKeyInCodec,                   13380, 4,   -1, 0,  0, 20, 17, -1,        S::Int,            D::Fixed,       1},
    {"ST_BLOSCPPTYP",        K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 13384, 61,  55, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_BLOSORDER",         K::Int,      R::Plain,         kOptionKeyInCodec,                   13448, 4,   -1, 0,  0, 20, 18, -1,        S::Int,            D::Fixed,       0},
    {"ST_BLOSDRILLED",       K::Int,      R::Plain,         kOptionKeyInCodec,                   13452, 4,   -1, 0,  0, 20, 19, -1,        S::Int,            D::Fixed,       0},
    {"ST_BLOSWIGHT",         K::Int,      R::Plain,         kOptionKeyInCodec,                   13456, 4,   -1, 0,  0, 20, 20, -1,        S::Int,            D::Fixed,       90},
    {"ST_BLOSCOAT",          K::Int,      R::Plain,         kOptionKeyInCodec,                   13460, 4,   -1, 0,  0, 20, 20, -1,        S::Int,            D::Fixed,       0},
    {"ST_BLOSCTTYP",         K::Int,      R::Plain,         kOptionKeyInCodec,                   13464, 4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"ST_ISNAME",            K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 13468, 511, 56, 0,  0, 21, 0,  0,         S::Text,           D::EmptyText,   0},
    {"ST_ISFNAME",           K::Text,     R::Plain,         kOptionKeyInCodec,                   13979, 260, 57, 0,  0, 21, 1,  0,         S::Text,           D::EmptyText,   0},
    {"ST_ISTRAY",            K::Int,      R::Plain,         kOptionKeyInCodec,                   14240, 4,   -1, 0,  0, 21, 2,  -1,        S::Int,            D::Fixed,       0},
    {"ST_ISPPSIZE",          K::Int,      R::Plain,         kOptionKeyInCodec,                   14244, 4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       3},
    {"ST_ISPPSIZEX",         K::Size,     R::Plain,         kOptionKeyInCodec,                   14248, 4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       21000},
    {"ST_ISPPSIZEY",         K::Size,     R::Plain,         kOptionKeyInCodec,                   14252, 4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       29700},
    {"ST_ISPPCLR",           K::Int,      R::Plain,         kOptionKeyInCodec,                   14256, 4,   -1, 0,  0, 21, 4,  -1,        S::Int,            D::Fixed,       1},
    {"ST_ISPPCCLR",          K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 14260, 61,  58, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_ISPPTYP",           K::Int,      R::Plain,         kOptionKeyInCodec,                   14324, 4,   -1, 0,  0, 21, 5,  -1,        S::Int,            D::Fixed,       1},
    {"ST_ISCPPTYP",          K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 14328, 61,  59, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_ISORDER",           K::Int,      R::Plain,         kOptionKeyInCodec,                   14392, 4,   -1, 0,  0, 21, 6,  -1,        S::Int,            D::Fixed,       0},
    {"ST_ISDRILLED",         K::Int,      R::Plain,         kOptionKeyInCodec,                   14396, 4,   -1, 0,  0, 21, 7,  -1,        S::Int,            D::Fixed,       0},
    {"ST_ISWIGHT",           K::Int,      R::Plain,         kOptionKeyInCodec,                   14400, 4,   -1, 0,  0, 21, 8,  -1,        S::Int,            D::Fixed,       90},
    {"ST_ISCOAT",            K::Int,      R::Plain,         kOptionKeyInCodec,                   14404, 4,   -1, 0,  0, 21, 9,  -1,        S::Int,            D::Fixed,       0},
    {"ST_ISCTTYP",           K::Int,      R::Plain,         kOptionKeyInCodec,                   14408, 4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"ST_IFSNAME",           K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 14412, 511, 60, 0,  0, 21, 11, 0,         S::Text,           D::EmptyText,   0},
    {"ST_IFSFNAME",          K::Text,     R::Plain,         kOptionKeyInCodec,                   14923, 260, 61, 0,  0, 21, 12, 0,         S::Text,           D::EmptyText,   0},
    {"ST_IFSTRAY",           K::Int,      R::Plain,         kOptionKeyInCodec,                   15184, 4,   -1, 0,  0, 21, 13, -1,        S::Int,            D::Fixed,       0},
    {"ST_IFSPPSIZE",         K::Int,      R::Plain,         kOptionKeyInCodec,                   15188, 4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       3},
    {"ST_IFSPPSIZEX",        K::Size,     R::Plain,         kOptionKeyInCodec,                   15192, 4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       21000},
    {"ST_IFSPPSIZEY",        K::Size,     R::Plain,         kOptionKeyInCodec,                   15196, 4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       29700},
    {"ST_IFSPPCLR",          K::Int,      R::Plain,         kOptionKeyInCodec,                   15200, 4,   -1, 0,  0, 21, 15, -1,        S::Int,            D::Fixed,       1},
    {"ST_IFSPPCCLR",         K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 15204, 61,  62, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_IFSPPTYP",          K::Int,      R::Plain,         kOptionKeyInCodec,                   15268, 4,   -1, 0,  0, 21, 16, -1,        S::Int,            D::Fixed,       1},
    {"ST_IFSCPPTYP",         K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 15272, 61,  63, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_IFSORDER",          K::Int,      R::Plain,         kOptionKeyInCodec,                   15336, 4,   -1, 0,  0, 21, 17, -1,        S::Int,            D::Fixed,       0},
    {"ST_IFSDRILLED",        K::Int,      R::Plain,         kOptionKeyInCodec,                   15340, 4,   -1, 0,  0, 21, 18, -1,        S::Int,            D::Fixed,       0},
    {"ST_IFSWIGHT",          K::Int,      R::Plain,         kOptionKeyInCodec,                   15344, 4,   -1, 0,  0, 21, 19, -1,        S::Int,            D::Fixed,       90},
    {"ST_IFSCOAT",           K::Int,      R::Plain,         kOptionKeyInCodec,                   15348, 4,   -1, 0,  0, 21, 20, -1,        S::Int,            D::Fixed,       0},
    {"ST_IFSCTTYP",          K::Int,      R::Plain,         kOptionKeyInCodec,                   15352, 4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       0},
    {"ST_IOSNAME",           K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 15356, 511, 64, 0,  0, 22, 0,  0,         S::Text,           D::EmptyText,   0},
    {"ST_IOSFNAME",          K::Text,     R::Plain,         kOptionKeyInCodec,                   15867, 260, 65, 0,  0, 22, 1,  0,         S::Text,           D::EmptyText,   0},
    {"ST_IOSTRAY",           K::Int,      R::Plain,         kOptionKeyInCodec,                   16128, 4,   -1, 0,  0, 22, 2,  -1,        S::Int,            D::Fixed,       0},
    {"ST_IOSPPSIZE",         K::Int,      R::Plain,         kOptionKeyInCodec,                   16132, 4,   -1, 0,  0, -1, -1, -1,        S::Int,            D::Fixed,       3},
    {"ST_IOSPPSIZEX",        K::Size,     R::Plain,         kOptionKeyInCodec,                   16136, 4,   -1, 0,  0, -1, -1, 0,         S::PairWidth2,     D::Fixed,       21000},
    {"ST_IOSPPSIZEY",        K::Size,     R::Plain,         kOptionKeyInCodec,                   16140, 4,   -1, 0,  0, -1, -1, 0,         S::PairLength,     D::Fixed,       29700},
    {"ST_IOSPPCLR",          K::Int,      R::Plain,         kOptionKeyInCodec,                   16144, 4,   -1, 0,  0, 22, 4,  -1,        S::Int,            D::Fixed,       1},
    {"ST_IOSPPCCLR",         K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 16148, 61,  66, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_IOSPPTYP",          K::Int,      R::Plain,         kOptionKeyInCodec,                   16212, 4,   -1, 0,  0, 22, 5,  -1,        S::Int,            D::Fixed,       1},
    {"ST_IOSCPPTYP",         K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyDbcsCut, 16216, 61,  67, 0,  0, -1, -1, 0,         S::Text,           D::None,        0},
    {"ST_IOSORDER",          K::Int,      R::Plain,         kOptionKeyInCodec,                   16280, 4,   -1, 0,  0, 22, 6,  -1,        S::Int,            D::Fixed,       0},
    {"ST_IOSDRILLED",        K::Int,      R::Plain,         kOptionKeyInCodec,                   16284, 4,   -1, 0,  0, 22, 7,  -1,        S::Int,            D::Fixed,       0},
    {"ST_IOSWIGHT",          K::Int,      R::Plain,         kOptionKeyInCodec,                   16288, 4,   -1, 0,  0, 22, 8,  -1,        S::Int,            D::Fixed,       90},
    {"ST_IOSCOAT",           K::Int,      R::Plain,         kOptionKeyInCodec,                   16292, 4,   -1, 0,  0, 22, 9,  -1,        S::Int,            D::Fixed,       0},
    {"ST_IOSCTTYP",          K::Int,      R::Plain,         kOptionKeyInCodec,                   16296, 4,   -1, 0,  0, 22, 10, -1,        S::Int,            D::Fixed,       0},
    {"OBT_DGAINLV",          K::Int,      R::Plain,         kOptionKeyInCodec,                   16300, 4,   -1, 0,  0, 16, 4,  -1,        S::Int,            D::Fixed,       3},
    {"BS_RIPMODE",           K::Int,      R::Plain,         kOptionKeyInCodec,                   16372, 4,   -1, 0,  0, 23, 0,  -1,        S::Int,            D::Fixed,       0},
    {"BS_PRLRIP",            K::Int,      R::Plain,         kOptionKeyInCodec,                   16376, 4,   -1, 0,  0, 23, 1,  -1,        S::Int,            D::ByModelType, 0},
    {"OUT_SMX",              K::Packed,   R::Plain,         kOptionKeyInCodec,                   16476, 4,   -1, 0,  2, 7,  25, -1,        S::Packed,         D::Fixed,       0},
    {"OUT_SMXFSZ",           K::Packed,   R::Plain,         kOptionKeyInCodec,                   16476, 4,   -1, 2,  9, 7,  26, -1,        S::Packed,         D::Fixed,       2},
    {"OUT_SMXFOR",           K::Packed,   R::Plain,         kOptionKeyInCodec,                   16476, 4,   -1, 11, 6, 7,  27, -1,        S::Packed,         D::Fixed,       1},
    {"OUT_SMXMOR",           K::Packed,   R::Plain,         kOptionKeyInCodec,                   16476, 4,   -1, 17, 6, 7,  28, -1,        S::Packed,         D::Fixed,       1},
    {"OUT_SMXROT",           K::Packed,   R::Plain,         kOptionKeyInCodec,                   16476, 4,   -1, 23, 9, 7,  29, -1,        S::Packed,         D::Fixed,       0},
    {"USR_NAME",             K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyInJobExtension|kOptionKeyDbcsCut, offsetof(PrintOptionJobExtension, USR_NAME), 32,  -1, 0,  0, -1, -1, 0,         S::None,           D::None,        0},
    {"USR_ACNT",             K::Text,     R::Plain,         kOptionKeyInCodec|kOptionKeyInJobExtension|kOptionKeyDbcsCut, offsetof(PrintOptionJobExtension, USR_ACNT), 32,  -1, 0,  0, -1, -1, 0,         S::None,           D::None,        0},
    {"OBT_USEC",             K::Flag,     R::Plain,         kOptionKeyInCodec|kOptionKeyInJobExtension, offsetof(PrintOptionJobExtension, OBT_USEC), 1,   -1, 0,  0, -1, -1, 0,         S::None,           D::None,        0},
    {"OBT_USEM",             K::Flag,     R::Plain,         kOptionKeyInCodec|kOptionKeyInJobExtension, offsetof(PrintOptionJobExtension, OBT_USEM), 1,   -1, 0,  0, -1, -1, 0,         S::None,           D::None,        0},
    {"OBT_USEY",             K::Flag,     R::Plain,         kOptionKeyInCodec|kOptionKeyInJobExtension, offsetof(PrintOptionJobExtension, OBT_USEY), 1,   -1, 0,  0, -1, -1, 0,         S::None,           D::None,        0},
    {"OBT_USEK",             K::Flag,     R::Plain,         kOptionKeyInCodec|kOptionKeyInJobExtension, offsetof(PrintOptionJobExtension, OBT_USEK), 1,   -1, 0,  0, -1, -1, 0,         S::None,           D::None,        0},
    {"CL_STYLE",             K::Int,      R::Plain,         kOptionKeyInCodec|kOptionKeyAlias,   656,   4,   -1, 0,  0, -1, -1, -1,        S::None,           D::None,        0},
    {"SP_MEMOM",             K::Int,      R::Plain,         kOptionKeyInCodec|kOptionKeyAlias,   1416,  4,   -1, 0,  0, -1, -1, -1,        S::None,           D::None,        0},
    {"PG_SIZEX",             K::None,     R::Ignored,       kOptionKeyInCodec,                   0,     0,   -1, 0,  0, -1, -1, 0,         S::None,           D::None,        0},
    {"PG_SIZEY",             K::None,     R::Ignored,       kOptionKeyInCodec,                   0,     0,   -1, 0,  0, -1, -1, 0,         S::None,           D::None,        0},
};
// clang-format on

const std::size_t kOptionKeyCount = sizeof(kOptionKeys) / sizeof(kOptionKeys[0]);

// The offsets above are literal so that the table is plain data; check them against the declaration.
static_assert(offsetof(PrintOptionBlock, PG_NUMBR) == 0);
// Each assert checks one member of PrintOptionBlock against the literal offset column of its row
// in kOptionKeys. If a member is added, dropped or resized, the build stops here, and the row and
// this value must then be changed together. PG_RANGE comes right after the four-byte PG_NUMBR, so
// 0 + 4 = 4. A new record holds -1 here, and the factory default is 0.
static_assert(offsetof(PrintOptionBlock, PG_RANGE) == 4);
// PG_RTEXT is the first text field. Its width of 256 holds 255 bytes and the NUL, and set byte 0
// marks it as given. The EmptyText default stores "" and sets that byte, so the Text stream item
// writes the key even when it is empty.
static_assert(offsetof(PrintOptionBlock, PG_RTEXT) == 8);
// 8 + 256 = 264, which is already a multiple of 4, so the int PG_PPSIZE needs no padding after the
// text. The factory default is 2 and a new record holds -1.
static_assert(offsetof(PrintOptionBlock, PG_PPSIZE) == 264);
// PG_PPSIZEX is the width half of a size pair (Size, unsigned, 0.01 mm). Its PairWidth2 item
// writes it together with the PairLength row that follows it in the table. The factory value 29700
// is 297.00 mm, and a new record holds 0 rather than -1.
static_assert(offsetof(PrintOptionBlock, PG_PPSIZEX) == 268);
static_assert(offsetof(PrintOptionBlock, PG_PPSIZEY) == 272);
// PG_PSIZE uses force word 0, bit 4, and defaults to 0. Neither size half around it has a
// force-write flag.
static_assert(offsetof(PrintOptionBlock, PG_PSIZE) == 276);
// PG_CSIZX starts a second size pair with the same factory values, 29700 by 21000 (297.00 by
// 210.00 mm). No Size or Size01 row in the table has a force-write flag.
static_assert(offsetof(PrintOptionBlock, PG_CSIZX) == 280);
// 280 + 4 = 284. As a PairLength row, PG_CSIZY reaches the stream only through the width entry
// before it.
static_assert(offsetof(PrintOptionBlock, PG_CSIZY) == 284);
// PG_FITTN is ByModelType, so SetOptionRecordDefaults stores GetTypeDependentOptionDefault for it.
// The factoryDefault column only counts for Fixed rows, so its 0 here carries nothing.
static_assert(offsetof(PrintOptionBlock, PG_FITTN) == 288);
// PG_CENTR uses force word 0, bit 6, and its Fixed default is 0.
static_assert(offsetof(PrintOptionBlock, PG_CENTR) == 292);
// DOCOR_TAG does not carry the PG_ prefix, but it lies in record order among the PG_ fields and
// uses force word 0, bit 14.
static_assert(offsetof(PrintOptionBlock, DOCOR_TAG) == 296);
// PG_MAGNI is written as IntNonNegative, so it is left out while negative. The new-record value -1
// therefore never reaches the stream. Its factory default is 100.
static_assert(offsetof(PrintOptionBlock, PG_MAGNI) == 300);
// PG_PTRAY uses force word 0, bit 1.
static_assert(offsetof(PrintOptionBlock, PG_PTRAY) == 304);
// PG_PTYPE has the PaperType rule in both the codec and the stream. The stored number is
// renumbered into the external paper-type numbering and is left out when it is -1. Its default
// comes from the printer model type.
static_assert(offsetof(PrintOptionBlock, PG_PTYPE) == 308);
// PG_MTWT has a factory default of 1 and uses force word 0, bit 12.
static_assert(offsetof(PrintOptionBlock, PG_MTWT) == 312);
// PG_PPCL has a factory default of 1 and uses force word 0, bit 13.
static_assert(offsetof(PrintOptionBlock, PG_PPCL) == 316);
// PG_DUPBF uses force word 0, bit 3. Bits inside a force word do not follow record order.
static_assert(offsetof(PrintOptionBlock, PG_DUPBF) == 320);
// PG_PDFTS uses force word 0, bit 7.
static_assert(offsetof(PrintOptionBlock, PG_PDFTS) == 324);
// PG_RECDV uses force word 0, bit 8.
static_assert(offsetof(PrintOptionBlock, PG_RECDV) == 328);
// PG_RECPG has a factory default of 1 and uses force word 0, bit 9.
static_assert(offsetof(PrintOptionBlock, PG_RECPG) == 332);
// PG_RECSPC uses force word 0, bit 10. It is followed by the text PG_RECSPN.
static_assert(offsetof(PrintOptionBlock, PG_RECSPC) == 336);
// PG_RECSPN is a 256-byte text with set byte 15. Unlike PG_RTEXT, it also has a force-write flag
// (word 0, bit 11). It starts at 336 + 4 = 340.
static_assert(offsetof(PrintOptionBlock, PG_RECSPN) == 340);
// 340 + 256 = 596, a multiple of 4, so PG_ATSB follows the text with no padding. Its default comes
// from the model type.
static_assert(offsetof(PrintOptionBlock, PG_ATSB) == 596);
// PG_PTYPEB is the second paper-type field. It has the same PaperType renumbering, stream item and
// model-type default as PG_PTYPE.
static_assert(offsetof(PrintOptionBlock, PG_PTYPEB) == 600);
// PG_MTWTB has a factory default of 1 and uses force word 0, bit 17.
static_assert(offsetof(PrintOptionBlock, PG_MTWTB) == 604);
// PG_PPCLB has a factory default of 1 and uses force word 0, bit 18.
static_assert(offsetof(PrintOptionBlock, PG_PPCLB) == 608);
// PG_MTPRT uses force word 0, bit 19.
static_assert(offsetof(PrintOptionBlock, PG_MTPRT) == 612);
// PG_MTDP uses force word 0, bit 20.
static_assert(offsetof(PrintOptionBlock, PG_MTDP) == 616);
// PG_MTSEQ has a factory default of 2 and uses force word 0, bit 22.
static_assert(offsetof(PrintOptionBlock, PG_MTSEQ) == 620);
// PG_MTWTV has a factory default of 90 and uses bit 23. No later row in the table uses force word
// 0.
static_assert(offsetof(PrintOptionBlock, PG_MTWTV) == 624);
// CL_CMODE opens the CL_ fields and force word 1, bit 0. Its default comes from the model type.
static_assert(offsetof(PrintOptionBlock, CL_CMODE) == 628);
// CL_PMODE uses force word 1, bit 1, and also takes its default from the model type.
static_assert(offsetof(PrintOptionBlock, CL_PMODE) == 632);
// CL_CISTT uses bit 23 of word 1 although it is the third field of the group, which shows again
// that flag bits are not assigned in record order. Its factory default is 1.
static_assert(offsetof(PrintOptionBlock, CL_CISTT) == 636);
// CL_RGBMD has a factory default of 1 and uses force word 1, bit 2.
static_assert(offsetof(PrintOptionBlock, CL_RGBMD) == 640);
// CL_GAMMA takes its default from the model type and uses force word 1, bit 4.
static_assert(offsetof(PrintOptionBlock, CL_GAMMA) == 644);
// CL_WHITE has a factory default of 1 and uses force word 1, bit 3.
static_assert(offsetof(PrintOptionBlock, CL_WHITE) == 648);
// CL_OUTPF uses force word 1, bit 5.
static_assert(offsetof(PrintOptionBlock, CL_OUTPF) == 652);
// The alias row CL_STYLE also gives offset 656, with kOptionKeyAlias set, no stream item and no
// default. If CL_OUTIT moves, both rows must change, or CL_STYLE will address a different field.
static_assert(offsetof(PrintOptionBlock, CL_OUTIT) == 656);
// CL_RCODI has a factory default of 1 and uses force word 1, bit 11.
static_assert(offsetof(PrintOptionBlock, CL_RCODI) == 660);
// CL_RCO2 takes its default from the model type and uses force word 1, bit 20.
static_assert(offsetof(PrintOptionBlock, CL_RCO2) == 664);
// CL_CMYKM has a factory default of 1 and uses force word 1, bit 7.
static_assert(offsetof(PrintOptionBlock, CL_CMYKM) == 668);
// CL_SIMLT takes its default from the model type and uses force word 1, bit 8.
static_assert(offsetof(PrintOptionBlock, CL_SIMLT) == 672);
// CL_ADUSR has the AddUser rule. In external numbering the value is shifted by 9, and the stream
// writes values above 0 plus 9, so a stored 2 goes out as 11. It is left out at -1.
static_assert(offsetof(PrintOptionBlock, CL_ADUSR) == 676);
// CL_SPOTM has a factory default of 1 and uses force word 1, bit 10.
static_assert(offsetof(PrintOptionBlock, CL_SPOTM) == 680);
// CL_SCNU has a factory default of 1 and uses force word 1, bit 22.
static_assert(offsetof(PrintOptionBlock, CL_SCNU) == 684);
// CL_ADUSRI is the second AddUser field and follows the same shift by 9 as CL_ADUSR. It uses force
// word 1, bit 12.
static_assert(offsetof(PrintOptionBlock, CL_ADUSRI) == 688);
// CL_TCFI uses force word 1, bit 13.
static_assert(offsetof(PrintOptionBlock, CL_TCFI) == 692);
// CL_ADUSRT is the third and last AddUser field and uses force word 1, bit 14.
static_assert(offsetof(PrintOptionBlock, CL_ADUSRT) == 696);
// CL_TCFC uses force word 1, bit 15.
static_assert(offsetof(PrintOptionBlock, CL_TCFC) == 700);
// CL_RPCL uses force word 1, bit 24.
static_assert(offsetof(PrintOptionBlock, CL_RPCL) == 704);
// CL_UNOBJ has a factory default of 1 and uses force word 1, bit 16.
static_assert(offsetof(PrintOptionBlock, CL_UNOBJ) == 708);
// CL_ILCL uses force word 1, bit 17.
static_assert(offsetof(PrintOptionBlock, CL_ILCL) == 712);
// CL_PRPR uses force word 1, bit 18.
static_assert(offsetof(PrintOptionBlock, CL_PRPR) == 716);
// CL_TOTO has a factory default of 2 and uses force word 1, bit 19.
static_assert(offsetof(PrintOptionBlock, CL_TOTO) == 720);
// CL_TOTO2 uses force word 1, bit 21.
static_assert(offsetof(PrintOptionBlock, CL_TOTO2) == 724);
// CL_RMUP opens force word 2 at bit 0. The fields from here to CL_RKSU all use word 2.
static_assert(offsetof(PrintOptionBlock, CL_RMUP) == 728);
// CL_CCMYK uses force word 2, bit 1.
static_assert(offsetof(PrintOptionBlock, CL_CCMYK) == 732);
static_assert(offsetof(PrintOptionBlock, CL_RIPR) == 736);
static_assert(offsetof(PrintOptionBlock, CL_RICR) == 740);
static_assert(offsetof(PrintOptionBlock, CL_RIKS) == 744);
static_assert(offsetof(PrintOptionBlock, CL_SHRP) == 748);
static_assert(offsetof(PrintOptionBlock, CL_RTPR) == 752);
static_assert(offsetof(PrintOptionBlock, CL_RTCR) == 756);
// CL_RTKS has a factory default of 2 and uses force word 2, bit 8.
static_assert(offsetof(PrintOptionBlock, CL_RTKS) == 760);
// CL_BRGT, CL_VIVD and CL_CNTR each have a factory default of 3, with bits 9, 10 and 11 of word 2.
static_assert(offsetof(PrintOptionBlock, CL_BRGT) == 764);
static_assert(offsetof(PrintOptionBlock, CL_VIVD) == 768);
static_assert(offsetof(PrintOptionBlock, CL_CNTR) == 772);
// CL_AWBA has a factory default of 1 and uses force word 2, bit 12.
static_assert(offsetof(PrintOptionBlock, CL_AWBA) == 776);
static_assert(offsetof(PrintOptionBlock, CL_PSCR) == 780);
static_assert(offsetof(PrintOptionBlock, CL_RXPR) == 784);
// CL_RKSU has a factory default of 1 and uses force word 2, bit 16. Right after it, word 3 begins.
static_assert(offsetof(PrintOptionBlock, CL_RKSU) == 788);
// CL_PDFXINT is first in record order among the word-3 fields, yet it uses bit 17. CL_CMUP, which
// comes after it, takes bit 0.
static_assert(offsetof(PrintOptionBlock, CL_PDFXINT) == 792);
// CL_CMUP uses force word 3, bit 0.
static_assert(offsetof(PrintOptionBlock, CL_CMUP) == 796);
// CL_BLHD has a factory default of 1 and uses force word 3, bit 1.
static_assert(offsetof(PrintOptionBlock, CL_BLHD) == 800);
static_assert(offsetof(PrintOptionBlock, CL_CIPR) == 804);
// CL_CICR has a factory default of 1 and uses force word 3, bit 3.
static_assert(offsetof(PrintOptionBlock, CL_CICR) == 808);
static_assert(offsetof(PrintOptionBlock, CL_CTPR) == 812);
// CL_CTCR has a factory default of 1 and uses force word 3, bit 5.
static_assert(offsetof(PrintOptionBlock, CL_CTCR) == 816);
// CL_PFSC through CL_RTRI each have a factory default of 1, on consecutive bits 6 to 14 of word 3.
static_assert(offsetof(PrintOptionBlock, CL_PFSC) == 820);
static_assert(offsetof(PrintOptionBlock, CL_RTNK) == 824);
static_assert(offsetof(PrintOptionBlock, CL_RTNR) == 828);
static_assert(offsetof(PrintOptionBlock, CL_PFSM) == 832);
static_assert(offsetof(PrintOptionBlock, CL_RTNM) == 836);
static_assert(offsetof(PrintOptionBlock, CL_RTRM) == 840);
static_assert(offsetof(PrintOptionBlock, CL_PFSI) == 844);
static_assert(offsetof(PrintOptionBlock, CL_RTNI) == 848);
static_assert(offsetof(PrintOptionBlock, CL_RTRI) == 852);
// CL_CXPR has a factory default of 0 and uses force word 3, bit 15.
static_assert(offsetof(PrintOptionBlock, CL_CXPR) == 856);
// CL_CXCR has a factory default of 1 and uses force word 3, bit 16.
static_assert(offsetof(PrintOptionBlock, CL_CXCR) == 860);
// CL_SCCPRF comes back to force word 1 with bit 25, after the word-2 and word-3 fields.
static_assert(offsetof(PrintOptionBlock, CL_SCCPRF) == 864);
// CL_SCCINT has a factory default of 2 and uses force word 1, bit 26. It is the last CL_ field.
static_assert(offsetof(PrintOptionBlock, CL_SCCINT) == 868);
// OUT_COLT opens force word 4 at bit 0 and has a factory default of 1.
static_assert(offsetof(PrintOptionBlock, OUT_COLT) == 872);
// OUT_FACE uses force word 4, bit 1.
static_assert(offsetof(PrintOptionBlock, OUT_FACE) == 876);
// OUT_BOTH uses force word 4, bit 2.
static_assert(offsetof(PrintOptionBlock, OUT_BOTH) == 880);
// OUT_OFST uses force word 4, bit 3.
static_assert(offsetof(PrintOptionBlock, OUT_OFST) == 884);
// OUT_OFSTUT has a factory default of 1 and uses force word 4, bit 25.
static_assert(offsetof(PrintOptionBlock, OUT_OFSTUT) == 888);
// OUT_TRAY takes its default from the model type and uses force word 4, bit 4.
static_assert(offsetof(PrintOptionBlock, OUT_TRAY) == 892);
// OUT_FRST uses force word 4, bit 5.
static_assert(offsetof(PrintOptionBlock, OUT_FRST) == 896);
// OUT_STPL uses force word 4, bit 6.
static_assert(offsetof(PrintOptionBlock, OUT_STPL) == 900);
// OUT_PNCH uses force word 4, bit 12.
static_assert(offsetof(PrintOptionBlock, OUT_PNCH) == 904);
// OUT_FOLD uses force word 4, bit 13.
static_assert(offsetof(PrintOptionBlock, OUT_FOLD) == 908);
// OUT_FLDN has a factory default of 1 and uses force word 4, bit 14.
static_assert(offsetof(PrintOptionBlock, OUT_FLDN) == 912);
// OUT_PBSTF lies among the word-4 fields but uses force word 5, bit 21.
static_assert(offsetof(PrintOptionBlock, OUT_PBSTF) == 916);
// OUT_BKLP opens the OUT_BKL fields and uses force word 4, bit 7.
static_assert(offsetof(PrintOptionBlock, OUT_BKLP) == 920);
// OUT_BKLB takes its default from the model type and uses force word 4, bit 8.
static_assert(offsetof(PrintOptionBlock, OUT_BKLB) == 924);
// OUT_BKLC uses force word 4, bit 15.
static_assert(offsetof(PrintOptionBlock, OUT_BKLC) == 928);
// OUT_BKLA uses force word 4, bit 9.
static_assert(offsetof(PrintOptionBlock, OUT_BKLA) == 932);
// OUT_BKLZ uses force word 4, bit 21.
static_assert(offsetof(PrintOptionBlock, OUT_BKLZ) == 936);
// OUT_BKLX is the width half of a pair. Its factory 29700 with the following 42000 gives 297.00 by
// 420.00 mm, which is longer than the PG_PPSIZEX default.
static_assert(offsetof(PrintOptionBlock, OUT_BKLX) == 940);
// OUT_BKLY is the PairLength row and must stay directly after OUT_BKLX.
static_assert(offsetof(PrintOptionBlock, OUT_BKLY) == 944);
// OUT_BKLF takes its default from the model type and uses force word 4, bit 10.
static_assert(offsetof(PrintOptionBlock, OUT_BKLF) == 948);
// OUT_BKLW is a Length in 0.01 mm, but a new record holds -1 rather than INT32_MIN. Its Decimal2
// item therefore leaves it out at -1, and a stored 150 is written as 1.50.
static_assert(offsetof(PrintOptionBlock, OUT_BKLW) == 952);
// OUT_BKLM is built like OUT_BKLW: Length, Decimal2, new value -1. It uses force word 4, bit 23.
static_assert(offsetof(PrintOptionBlock, OUT_BKLM) == 956);
// OUT_BKLR uses force word 4, bit 24.
static_assert(offsetof(PrintOptionBlock, OUT_BKLR) == 960);
// OUT_BKLS uses force word 4, bit 16.
static_assert(offsetof(PrintOptionBlock, OUT_BKLS) == 964);
// OUT_BKLN has a factory default of 16, the largest among the OUT_BKL fields, and uses force word
// 4, bit 17.
static_assert(offsetof(PrintOptionBlock, OUT_BKLN) == 968);
// OUT_BKLO uses force word 4, bit 18.
static_assert(offsetof(PrintOptionBlock, OUT_BKLO) == 972);
// OUT_BKLI has no force-write flag (force word -1), so HasForceWriteFlag() is false for it.
static_assert(offsetof(PrintOptionBlock, OUT_BKLI) == 976);
// OUT_BKLT uses force word 4, bit 20.
static_assert(offsetof(PrintOptionBlock, OUT_BKLT) == 980);
// OUT_BKLFT and OUT_BKLOT use force word 5, bits 0 and 1.
static_assert(offsetof(PrintOptionBlock, OUT_BKLFT) == 984);
static_assert(offsetof(PrintOptionBlock, OUT_BKLOT) == 988);
// OUT_ATSL goes back to force word 4, bit 11.
static_assert(offsetof(PrintOptionBlock, OUT_ATSL) == 992);
// OUT_SPRT uses force word 5, bit 2.
static_assert(offsetof(PrintOptionBlock, OUT_SPRT) == 996);
// OUT_STRAY, OUT_SPOS and OUT_SSET each have a factory default of 1, on bits 3 to 5 of word 5.
static_assert(offsetof(PrintOptionBlock, OUT_STRAY) == 1000);
static_assert(offsetof(PrintOptionBlock, OUT_SPOS) == 1004);
static_assert(offsetof(PrintOptionBlock, OUT_SSET) == 1008);
// OUT_BLPF through OUT_BPBT alternate factory defaults 0 and 1, on bits 6 to 9 of word 5.
static_assert(offsetof(PrintOptionBlock, OUT_BLPF) == 1012);
static_assert(offsetof(PrintOptionBlock, OUT_BPFT) == 1016);
static_assert(offsetof(PrintOptionBlock, OUT_BLPB) == 1020);
static_assert(offsetof(PrintOptionBlock, OUT_BPBT) == 1024);
// OUT_DFAF has no force-write flag. OUT_DFAS, the next field, uses word 5, bit 11.
static_assert(offsetof(PrintOptionBlock, OUT_DFAF) == 1028);
// OUT_DFAS has a factory default of 1.
static_assert(offsetof(PrintOptionBlock, OUT_DFAS) == 1032);
// OUT_PNCHL uses force word 5, bit 12.
static_assert(offsetof(PrintOptionBlock, OUT_PNCHL) == 1036);
// OUT_IDXPRN uses force word 5, bit 13.
static_assert(offsetof(PrintOptionBlock, OUT_IDXPRN) == 1040);
// OUT_IDXSTF has a factory default of 1 and uses force word 5, bit 14.
static_assert(offsetof(PrintOptionBlock, OUT_IDXSTF) == 1044);
// OUT_IDXTRY has a factory default of 5 and uses force word 5, bit 15.
static_assert(offsetof(PrintOptionBlock, OUT_IDXTRY) == 1048);
// OUT_IDXWT has a factory default of 1 and uses force word 5, bit 16.
static_assert(offsetof(PrintOptionBlock, OUT_IDXWT) == 1052);
// OUT_TRM uses force word 5, bit 17.
static_assert(offsetof(PrintOptionBlock, OUT_TRM) == 1056);
// OUT_TRMF is a Length that a new record holds as INT32_MIN. Its Length2 item leaves it out while
// unset. The factory value 20200 is 202.00 mm.
static_assert(offsetof(PrintOptionBlock, OUT_TRMF) == 1060);
// OUT_SQF uses force word 5, bit 19.
static_assert(offsetof(PrintOptionBlock, OUT_SQF) == 1064);
// OUT_SQFS has a factory default of 2 and uses force word 5, bit 20.
static_assert(offsetof(PrintOptionBlock, OUT_SQFS) == 1068);
// OUT_CUTR has no force-write flag and is the last field before the SP_ group.
static_assert(offsetof(PrintOptionBlock, OUT_CUTR) == 1072);
// SP_SPOPT opens force word 6 at bit 0.
static_assert(offsetof(PrintOptionBlock, SP_SPOPT) == 1076);
// OUT_LOCK has a factory default of 1 and uses force word 6, bit 11.
static_assert(offsetof(PrintOptionBlock, OUT_LOCK) == 1080);
// SP_RCVCS uses force word 6, bit 10.
static_assert(offsetof(PrintOptionBlock, SP_RCVCS) == 1084);
// OUT_BKLE is placed far from the other OUT_BKL fields and uses force word 6, bit 22.
static_assert(offsetof(PrintOptionBlock, OUT_BKLE) == 1088);
// SP_SPRIP uses force word 6, bit 1.
static_assert(offsetof(PrintOptionBlock, SP_SPRIP) == 1092);
// SP_SPTIF has the TiffFlag rule. The codec keeps 1 and stores anything else as 0, and the stream
// writes 0 as 2 and leaves out -1.
static_assert(offsetof(PrintOptionBlock, SP_SPTIF) == 1096);
// SP_SAVEFT uses force word 15, bit 31, the highest bit in any row.
static_assert(offsetof(PrintOptionBlock, SP_SAVEFT) == 1100);
// SP_TFDPI has the TiffDpi rule: the value is clamped to 1..1200, and -1 leaves the field
// unchanged. SetOptionNumber applies the same clamp. The field is written as IntNonNegative, and
// its default comes from the model type.
static_assert(offsetof(PrintOptionBlock, SP_TFDPI) == 1104);
// OUT_R180 uses force word 6, bit 12.
static_assert(offsetof(PrintOptionBlock, OUT_R180) == 1108);
// OUT_MIRRIMG uses force word 6, bit 26.
static_assert(offsetof(PrintOptionBlock, OUT_MIRRIMG) == 1112);
// OUT_PRIP, OUT_PCSI and OUT_PCNF use force word 7, bits 0 to 2.
static_assert(offsetof(PrintOptionBlock, OUT_PRIP) == 1116);
static_assert(offsetof(PrintOptionBlock, OUT_PCSI) == 1120);
static_assert(offsetof(PrintOptionBlock, OUT_PCNF) == 1124);
// OUT_PMLI has a factory default of 1 and uses force word 6, bit 14.
static_assert(offsetof(PrintOptionBlock, OUT_PMLI) == 1128);
// OUT_PAGI uses force word 15, bit 0. Word 15 holds the page-stamp and impose fields.
static_assert(offsetof(PrintOptionBlock, OUT_PAGI) == 1132);
// OUT_PGST uses force word 15, bit 18.
static_assert(offsetof(PrintOptionBlock, OUT_PGST) == 1136);
// OUT_PGOWSTN uses force word 6, bit 27.
static_assert(offsetof(PrintOptionBlock, OUT_PGOWSTN) == 1140);
// OUT_PGSTNUM has a factory default of 1 and uses force word 6, bit 28.
static_assert(offsetof(PrintOptionBlock, OUT_PGSTNUM) == 1144);
// OUT_PGSR uses force word 15, bit 19.
static_assert(offsetof(PrintOptionBlock, OUT_PGSR) == 1148);
// OUT_PGSS is a 256-byte text with set byte 16. Its item is TextNonEmpty, so it is written only
// when not empty, even though its set byte is marked.
static_assert(offsetof(PrintOptionBlock, OUT_PGSS) == 1152);
// 1152 + 256 = 1408. SP_PRFLT has a factory default of 1 and uses force word 6, bit 4.
static_assert(offsetof(PrintOptionBlock, SP_PRFLT) == 1408);
// SP_MEMO uses force word 6, bit 24.
static_assert(offsetof(PrintOptionBlock, SP_MEMO) == 1412);
// The alias SP_MEMOM also gives offset 1416, so SP_MEMOT and SP_MEMOM read and write the same int.
// A move of this member must change both rows.
static_assert(offsetof(PrintOptionBlock, SP_MEMOT) == 1416);
// MEMO_CMT is 65 bytes wide: 64 bytes and the NUL. It has set byte 1 and kOptionKeyDbcsCut, so the
// codec cuts it without splitting a double-byte character.
static_assert(offsetof(PrintOptionBlock, MEMO_CMT) == 1420);
// 1420 + 65 = 1485. The next int is aligned to 1488, leaving 3 bytes of padding that no key
// addresses.
static_assert(offsetof(PrintOptionBlock, MEMO_OVR) == 1488);
// MEMO_CLR uses force word 7, bit 3.
static_assert(offsetof(PrintOptionBlock, MEMO_CLR) == 1492);
// OUT_WTMK through OUT_WTPO use force word 7, bits 4 to 7. OUT_WTNO has a factory default of 1.
static_assert(offsetof(PrintOptionBlock, OUT_WTMK) == 1496);
static_assert(offsetof(PrintOptionBlock, OUT_WTNO) == 1500);
static_assert(offsetof(PrintOptionBlock, OUT_WTOR) == 1504);
static_assert(offsetof(PrintOptionBlock, OUT_WTPO) == 1508);
// SP_VARIA uses force word 6, bit 9.
static_assert(offsetof(PrintOptionBlock, SP_VARIA) == 1512);
// SP_FMNUM has no force-write flag and a factory default of 1. None of the SP_FM fields has a
// flag.
static_assert(offsetof(PrintOptionBlock, SP_FMNUM) == 1516);
// SP_FMPAS is 65 bytes with set byte 13 and does not have kOptionKeyDbcsCut.
static_assert(offsetof(PrintOptionBlock, SP_FMPAS) == 1520);
// 1520 + 65 = 1585, padded to 1588 for the int SP_FMRMW.
static_assert(offsetof(PrintOptionBlock, SP_FMRMW) == 1588);
// SP_FMNMR has a factory default of 1.
static_assert(offsetof(PrintOptionBlock, SP_FMNMR) == 1592);
static_assert(offsetof(PrintOptionBlock, SP_FMFOC) == 1596);
// SP_FMSTR is a 256-byte text with set byte 2 and the double-byte-safe cut.
static_assert(offsetof(PrintOptionBlock, SP_FMSTR) == 1600);
// 1600 + 256 = 1856. OUT_PRPS uses force word 6, bit 13.
static_assert(offsetof(PrintOptionBlock, OUT_PRPS) == 1856);
// OUT_PRPSB has a factory default of 1 and uses force word 6, bit 25.
static_assert(offsetof(PrintOptionBlock, OUT_PRPSB) == 1860);
// OUT_PPSW is a Length in 0.01 mm, unset at INT32_MIN. Its Length2 item writes value / 100 with
// two decimals, so 1234 is written as 12.34.
static_assert(offsetof(PrintOptionBlock, OUT_PPSW) == 1864);
// OUT_PPSL, OUT_PPRW and OUT_PPRL are built the same way, on force word 6, bits 16 to 18.
static_assert(offsetof(PrintOptionBlock, OUT_PPSL) == 1868);
static_assert(offsetof(PrintOptionBlock, OUT_PPRW) == 1872);
static_assert(offsetof(PrintOptionBlock, OUT_PPRL) == 1876);
// OUT_PPSWM is a Length01 in 0.1 mm. Its Length1 item writes one decimal, so 25 is written as 2.5,
// and it is left out while INT32_MIN.
static_assert(offsetof(PrintOptionBlock, OUT_PPSWM) == 1880);
// OUT_PPSLM, OUT_PPRWM and OUT_PPRLM follow the same 0.1 mm rule, on force word 7, bits 9 to 11.
static_assert(offsetof(PrintOptionBlock, OUT_PPSLM) == 1884);
static_assert(offsetof(PrintOptionBlock, OUT_PPRWM) == 1888);
static_assert(offsetof(PrintOptionBlock, OUT_PPRLM) == 1892);
// RPT_RPTP opens the RPT_ fields and uses force word 7, bit 12.
static_assert(offsetof(PrintOptionBlock, RPT_RPTP) == 1896);
// RPT_OPSZ has a factory default of 1 and uses force word 7, bit 13.
static_assert(offsetof(PrintOptionBlock, RPT_OPSZ) == 1900);
// RPT_OPSX and RPT_OPSY form a pair with a factory size of 29700 by 42000, that is 297.00 by
// 420.00 mm.
static_assert(offsetof(PrintOptionBlock, RPT_OPSX) == 1904);
// RPT_OPSY must stay the row directly after RPT_OPSX for PairWidth2.
static_assert(offsetof(PrintOptionBlock, RPT_OPSY) == 1908);
// RPT_RIPS uses force word 7, bit 15.
static_assert(offsetof(PrintOptionBlock, RPT_RIPS) == 1912);
// RPT_R180, RPT_PROT and RPT_BLNK use force word 7, bits 16 to 18.
static_assert(offsetof(PrintOptionBlock, RPT_R180) == 1916);
static_assert(offsetof(PrintOptionBlock, RPT_PROT) == 1920);
static_assert(offsetof(PrintOptionBlock, RPT_BLNK) == 1924);
// RPT_BPTX and RPT_BPTY are Lengths, unset at INT32_MIN, on force word 7, bits 19 and 20.
static_assert(offsetof(PrintOptionBlock, RPT_BPTX) == 1928);
static_assert(offsetof(PrintOptionBlock, RPT_BPTY) == 1932);
// RPT_MGNX and RPT_MGNY are Lengths on force word 7, bits 23 and 24.
static_assert(offsetof(PrintOptionBlock, RPT_MGNX) == 1936);
static_assert(offsetof(PrintOptionBlock, RPT_MGNY) == 1940);
// OUT_IMPO opens the OUT_IM fields, which mostly use force word 15, here bit 1.
static_assert(offsetof(PrintOptionBlock, OUT_IMPO) == 1944);
// OUT_IMTE has a factory default of 1 and uses force word 15, bit 2.
static_assert(offsetof(PrintOptionBlock, OUT_IMTE) == 1948);
// OUT_IMSR uses force word 15, bit 3.
static_assert(offsetof(PrintOptionBlock, OUT_IMSR) == 1952);
// OUT_IMSN is a 256-byte text with set byte 14. As TextNonEmpty, it is written only when it holds
// text.
static_assert(offsetof(PrintOptionBlock, OUT_IMSN) == 1956);
// 1956 + 256 = 2212. OUT_IMPSIZE uses force word 15, bit 5.
static_assert(offsetof(PrintOptionBlock, OUT_IMPSIZE) == 2212);
// OUT_IMPSIZEX starts a pair with a factory size of 297.00 by 420.00 mm (29700 by 42000).
static_assert(offsetof(PrintOptionBlock, OUT_IMPSIZEX) == 2216);
// OUT_IMPSIZEY is the PairLength row of that pair.
static_assert(offsetof(PrintOptionBlock, OUT_IMPSIZEY) == 2220);
// OUT_IMFI through OUT_IMHT use force word 15, bits 7 to 14.
static_assert(offsetof(PrintOptionBlock, OUT_IMFI) == 2224);
static_assert(offsetof(PrintOptionBlock, OUT_IMCE) == 2228);
static_assert(offsetof(PrintOptionBlock, OUT_IMTR) == 2232);
static_assert(offsetof(PrintOptionBlock, OUT_IMOR) == 2236);
static_assert(offsetof(PrintOptionBlock, OUT_IMFT) == 2240);
static_assert(offsetof(PrintOptionBlock, OUT_IMOT) == 2244);
static_assert(offsetof(PrintOptionBlock, OUT_IMOF) == 2248);
static_assert(offsetof(PrintOptionBlock, OUT_IMHT) == 2252);
// OUT_IMBH has no force-write flag, although the OUT_IM fields on both sides have one.
static_assert(offsetof(PrintOptionBlock, OUT_IMBH) == 2256);
// OUT_IMFN uses force word 15, bit 16.
static_assert(offsetof(PrintOptionBlock, OUT_IMFN) == 2260);
// OUT_IMPG uses force word 15, bit 17.
static_assert(offsetof(PrintOptionBlock, OUT_IMPG) == 2264);
// OUT_IMPGS uses force word 15, bit 21.
static_assert(offsetof(PrintOptionBlock, OUT_IMPGS) == 2268);
// OUT_IMADX has a factory default of 1 and uses force word 15, bit 30.
static_assert(offsetof(PrintOptionBlock, OUT_IMADX) == 2272);
// OUT_ITRM uses force word 15, bit 22.
static_assert(offsetof(PrintOptionBlock, OUT_ITRM) == 2276);
// OUT_ITRMF is a Length with a factory value of 20200 (202.00 mm). A new record holds INT32_MIN,
// so the stream leaves it out until it is set.
static_assert(offsetof(PrintOptionBlock, OUT_ITRMF) == 2280);
// OUT_ISQF uses force word 15, bit 24.
static_assert(offsetof(PrintOptionBlock, OUT_ISQF) == 2284);
// OUT_ISQFS has a factory default of 2 and uses force word 15, bit 25.
static_assert(offsetof(PrintOptionBlock, OUT_ISQFS) == 2288);
// OUT_BTRM uses force word 15, bit 26.
static_assert(offsetof(PrintOptionBlock, OUT_BTRM) == 2292);
// OUT_BTRMF is a Length with a factory value of 202.00 mm, matching OUT_TRMF and OUT_ITRMF.
static_assert(offsetof(PrintOptionBlock, OUT_BTRMF) == 2296);
// OUT_BSQF uses force word 15, bit 28.
static_assert(offsetof(PrintOptionBlock, OUT_BSQF) == 2300);
// OUT_BSQFS has a factory default of 2 and uses force word 15, bit 29.
static_assert(offsetof(PrintOptionBlock, OUT_BSQFS) == 2304);
// PR_PDFP takes its default from the model type and uses force word 8, bit 1.
static_assert(offsetof(PrintOptionBlock, PR_PDFP) == 2308);
// PR_PPRF uses force word 8, bit 2.
static_assert(offsetof(PrintOptionBlock, PR_PPRF) == 2312);
// PR_RPDF has no force-write flag.
static_assert(offsetof(PrintOptionBlock, PR_RPDF) == 2316);
// PR_SPPDFX uses force word 8, bit 9.
static_assert(offsetof(PrintOptionBlock, PR_SPPDFX) == 2320);
// PR_PDFX has a factory default of 1 and uses force word 8, bit 4.
static_assert(offsetof(PrintOptionBlock, PR_PDFX) == 2324);
// PR_PDFXD uses force word 8, bit 5.
static_assert(offsetof(PrintOptionBlock, PR_PDFXD) == 2328);
// PR_PDFXF is 260 bytes wide: 259 bytes and the NUL. It has set byte 43 and force word 8, bit 6,
// and is cut bytewise.
static_assert(offsetof(PrintOptionBlock, PR_PDFXF) == 2332);
// 2332 + 260 = 2592. PR_PDFXS is 32 bytes (31 and the NUL), with set byte 44 and the
// double-byte-safe cut.
static_assert(offsetof(PrintOptionBlock, PR_PDFXS) == 2592);
// 2592 + 32 = 2624. PR_SPPRFLT uses force word 8, bit 8.
static_assert(offsetof(PrintOptionBlock, PR_SPPRFLT) == 2624);
// OT_COMPO opens the OT_ fields and force word 9, bit 0.
static_assert(offsetof(PrintOptionBlock, OT_COMPO) == 2628);
// OT_EGSMT uses force word 9, bit 1.
static_assert(offsetof(PrintOptionBlock, OT_EGSMT) == 2632);
// OT_KOVER uses force word 9, bit 2.
static_assert(offsetof(PrintOptionBlock, OT_KOVER) == 2636);
// OT_RGB2K has a factory default of 1 and uses force word 9, bit 3.
static_assert(offsetof(PrintOptionBlock, OT_RGB2K) == 2640);
// OT_RGB2G has a factory default of 1 and uses force word 9, bit 11.
static_assert(offsetof(PrintOptionBlock, OT_RGB2G) == 2644);
// OT_ITYPE has no force-write flag and takes its default from the model type.
static_assert(offsetof(PrintOptionBlock, OT_ITYPE) == 2648);
// OT_AUTOG has a factory default of 1 and uses force word 9, bit 5.
static_assert(offsetof(PrintOptionBlock, OT_AUTOG) == 2652);
// OT_REDUC has no force-write flag.
static_assert(offsetof(PrintOptionBlock, OT_REDUC) == 2656);
// OT_ATRAP has stream item None, so the body never writes it. It goes out only as a front item,
// but it keeps force word 9, bit 17.
static_assert(offsetof(PrintOptionBlock, OT_ATRAP) == 2660);
// OT_ATRPR is also left out of the body, and it has no force-write flag.
static_assert(offsetof(PrintOptionBlock, OT_ATRPR) == 2664);
// OT_ATRPRS is written as a plain Int and uses force word 10, bit 15.
static_assert(offsetof(PrintOptionBlock, OT_ATRPRS) == 2668);
// OT_IMGEH has a factory default of 1 and uses force word 9, bit 18.
static_assert(offsetof(PrintOptionBlock, OT_IMGEH) == 2672);
// OT_BRIGT has a factory default of 5 and uses force word 9, bit 19.
static_assert(offsetof(PrintOptionBlock, OT_BRIGT) == 2676);
// OT_SHRPN has a factory default of 3 and uses force word 9, bit 20.
static_assert(offsetof(PrintOptionBlock, OT_SHRPN) == 2680);
// OT_SHRPNA uses force word 16, bit 2.
static_assert(offsetof(PrintOptionBlock, OT_SHRPNA) == 2684);
// OT_GRSUP uses force word 9, bit 21.
static_assert(offsetof(PrintOptionBlock, OT_GRSUP) == 2688);
// OT_GLSCTRL uses force word 16, bit 6.
static_assert(offsetof(PrintOptionBlock, OT_GLSCTRL) == 2692);
// OT_RASCC uses force word 9, bit 22.
static_assert(offsetof(PrintOptionBlock, OT_RASCC) == 2696);
// OT_RGBIW uses force word 9, bit 7.
static_assert(offsetof(PrintOptionBlock, OT_RGBIW) == 2700);
// OT_SPOTW uses force word 9, bit 23.
static_assert(offsetof(PrintOptionBlock, OT_SPOTW) == 2704);
// OT_INKTW uses force word 9, bit 24.
static_assert(offsetof(PrintOptionBlock, OT_INKTW) == 2708);
// OT_INKTA has a factory default of 300 and uses force word 9, bit 25.
static_assert(offsetof(PrintOptionBlock, OT_INKTA) == 2712);
// OT_HAIRW uses force word 9, bit 8.
static_assert(offsetof(PrintOptionBlock, OT_HAIRW) == 2716);
// OT_HRLNW has a factory default of 90 and uses force word 9, bit 9.
static_assert(offsetof(PrintOptionBlock, OT_HRLNW) == 2720);
// OT_OVPRW uses force word 9, bit 10.
static_assert(offsetof(PrintOptionBlock, OT_OVPRW) == 2724);
// OT_QRW through OT_QRWC use force word 8, bits 10 to 13.
static_assert(offsetof(PrintOptionBlock, OT_QRW) == 2728);
static_assert(offsetof(PrintOptionBlock, OT_CLQRW) == 2732);
// OT_QRTHRES has a factory default of 128.
static_assert(offsetof(PrintOptionBlock, OT_QRTHRES) == 2736);
static_assert(offsetof(PrintOptionBlock, OT_QRWC) == 2740);
// OT_IQISTT has a factory default of 1 and uses force word 10, bit 14.
static_assert(offsetof(PrintOptionBlock, OT_IQISTT) == 2744);
// OT_2CPSM uses force word 9, bit 12.
static_assert(offsetof(PrintOptionBlock, OT_2CPSM) == 2748);
// OT_2CPS_C_SP is the first of four 65-byte texts (set bytes 3 to 6). None of the four has a
// force-write flag, and all have the double-byte-safe cut.
static_assert(offsetof(PrintOptionBlock, OT_2CPS_C_SP) == 2752);
// 2752 + 65 = 2817. Char arrays need no alignment, so the texts pack back to back with no padding.
static_assert(offsetof(PrintOptionBlock, OT_2CPS_M_SP) == 2817);
// 2817 + 65 = 2882.
static_assert(offsetof(PrintOptionBlock, OT_2CPS_Y_SP) == 2882);
// 2882 + 65 = 2947.
static_assert(offsetof(PrintOptionBlock, OT_2CPS_K_SP) == 2947);
// 2947 + 65 = 3012, which is already a multiple of 4, so OT_2CPS_C follows with no padding.
// OT_2CPS_C to OT_2CPS_K use force word 9, bits 13 to 16.
static_assert(offsetof(PrintOptionBlock, OT_2CPS_C) == 3012);
static_assert(offsetof(PrintOptionBlock, OT_2CPS_M) == 3016);
static_assert(offsetof(PrintOptionBlock, OT_2CPS_Y) == 3020);
static_assert(offsetof(PrintOptionBlock, OT_2CPS_K) == 3024);
// OT_IMGQ opens force word 10 at bit 1.
static_assert(offsetof(PrintOptionBlock, OT_IMGQ) == 3028);
static_assert(offsetof(PrintOptionBlock, OT_TXTQ) == 3032);
// OT_GRAD has a factory default of 1 and uses force word 10, bit 3.
static_assert(offsetof(PrintOptionBlock, OT_GRAD) == 3036);
static_assert(offsetof(PrintOptionBlock, OT_IGTR) == 3040);
static_assert(offsetof(PrintOptionBlock, OT_PSOP) == 3044);
// OT_SCPE has a factory default of 2 and uses force word 10, bit 7.
static_assert(offsetof(PrintOptionBlock, OT_SCPE) == 3048);
static_assert(offsetof(PrintOptionBlock, OT_IGOP) == 3052);
static_assert(offsetof(PrintOptionBlock, OT_HSOE) == 3056);
// OT_IMGS has a factory default of 1. OT_IMGC, the next field, defaults to 201.
static_assert(offsetof(PrintOptionBlock, OT_IMGS) == 3060);
// OT_IMGC has a factory default of 201 and uses force word 10, bit 11.
static_assert(offsetof(PrintOptionBlock, OT_IMGC) == 3064);
// OT_TXTS has a factory default of 1 and uses force word 10, bit 12.
static_assert(offsetof(PrintOptionBlock, OT_TXTS) == 3068);
// OT_TXTC has a factory default of 201, like OT_IMGC, and uses force word 10, bit 13.
static_assert(offsetof(PrintOptionBlock, OT_TXTC) == 3072);
// OUT_WOKNT uses force word 10, bit 16.
static_assert(offsetof(PrintOptionBlock, OUT_WOKNT) == 3076);
// OUT_INR uses force word 16, bit 5.
static_assert(offsetof(PrintOptionBlock, OUT_INR) == 3080);
// OT_2CPS_S_SP is 513 bytes wide (512 and the NUL), with set byte 45 and no force-write flag.
static_assert(offsetof(PrintOptionBlock, OT_2CPS_S_SP) == 3084);
// 3084 + 513 = 3597, padded by 3 bytes to 3600.
static_assert(offsetof(PrintOptionBlock, OT_2CPS_S) == 3600);
// OUT_UCT opens a run on force word 10, bits 19 to 25.
static_assert(offsetof(PrintOptionBlock, OUT_UCT) == 3604);
static_assert(offsetof(PrintOptionBlock, OUT_CPM) == 3608);
static_assert(offsetof(PrintOptionBlock, OUT_CPT) == 3612);
// OUT_CPRP has a factory default of 1 and uses force word 10, bit 22.
static_assert(offsetof(PrintOptionBlock, OUT_CPRP) == 3616);
// OUT_CPPL has a factory default of 4 and uses force word 10, bit 23.
static_assert(offsetof(PrintOptionBlock, OUT_CPPL) == 3620);
static_assert(offsetof(PrintOptionBlock, OUT_CPPT) == 3624);
static_assert(offsetof(PrintOptionBlock, OUT_CPPI) == 3628);
// OUT_CPSC is a 513-byte text with set byte 46 and force word 10, bit 26.
static_assert(offsetof(PrintOptionBlock, OUT_CPSC) == 3632);
// 3632 + 513 = 4145, padded to 4148. OUT_CPPR_C to OUT_CPPR_S use force word 10, bits 27 to 31.
static_assert(offsetof(PrintOptionBlock, OUT_CPPR_C) == 4148);
static_assert(offsetof(PrintOptionBlock, OUT_CPPR_M) == 4152);
static_assert(offsetof(PrintOptionBlock, OUT_CPPR_Y) == 4156);
static_assert(offsetof(PrintOptionBlock, OUT_CPPR_K) == 4160);
static_assert(offsetof(PrintOptionBlock, OUT_CPPR_S) == 4164);
// OUT_CPPRS_SS is a 513-byte text with set byte 47 and force word 16, bit 0.
static_assert(offsetof(PrintOptionBlock, OUT_CPPRS_SS) == 4168);
// 4168 + 513 = 4681, padded to 4684. OUT_CPEM uses force word 16, bit 1.
static_assert(offsetof(PrintOptionBlock, OUT_CPEM) == 4684);
// OUT_CPNO uses force word 16, bit 3.
static_assert(offsetof(PrintOptionBlock, OUT_CPNO) == 4688);
// GR_DIRCT has a factory default of 2 and uses force word 11, bit 0. It is the only field before
// GR_PTITL in the GR_ group with a flag.
static_assert(offsetof(PrintOptionBlock, GR_DIRCT) == 4692);
// GR_PSIZE has no force-write flag.
static_assert(offsetof(PrintOptionBlock, GR_PSIZE) == 4696);
// GR_SIZEX is Size01, in 0.1 mm. Its factory 2970 with GR_SIZEY's 2100 gives 297.0 by 210.0 mm,
// and PairWidth1 writes both with one decimal.
static_assert(offsetof(PrintOptionBlock, GR_SIZEX) == 4700);
// GR_SIZEY is the PairLength row that PairWidth1 reads after GR_SIZEX.
static_assert(offsetof(PrintOptionBlock, GR_SIZEY) == 4704);
// GR_CENTR has a factory default of 1 and no force-write flag.
static_assert(offsetof(PrintOptionBlock, GR_CENTR) == 4708);
static_assert(offsetof(PrintOptionBlock, GR_FITTN) == 4712);
// GR_DEPTH has the GraphicsDepth rule: the value is clamped to 50..1200, and -1 leaves it
// unchanged. SetOptionNumber applies the same clamp. Its default comes from the model type.
static_assert(offsetof(PrintOptionBlock, GR_DEPTH) == 4716);
static_assert(offsetof(PrintOptionBlock, GR_REVRS) == 4720);
// GR_PTITL uses force word 11, bit 6.
static_assert(offsetof(PrintOptionBlock, GR_PTITL) == 4724);
// GR_TITLE is a 32-byte text (31 and the NUL) with set byte 7 and the double-byte-safe cut. 4728 +
// 32 = 4760.
static_assert(offsetof(PrintOptionBlock, GR_TITLE) == 4728);
// USR_SECURITY uses force word 11, bit 7.
static_assert(offsetof(PrintOptionBlock, USR_SECURITY) == 4760);
// USR_SCPS is a 65-byte text with set byte 8, cut bytewise. 4764 + 65 = 4829, padded to 4832.
static_assert(offsetof(PrintOptionBlock, USR_SCPS) == 4764);
// OT_MNJE has the AlwaysZero stream item, so the body writes 0 whatever the field holds.
static_assert(offsetof(PrintOptionBlock, OT_MNJE) == 4832);
// USR_MLAD is 129 bytes (128 and the NUL) with set byte 9. Its stream item is None, so it goes out
// only as a front item.
static_assert(offsetof(PrintOptionBlock, USR_MLAD) == 4836);
// 4836 + 129 = 4965, padded by 3 to 4968. OT_USEICC uses force word 11, bit 12.
static_assert(offsetof(PrintOptionBlock, OT_USEICC) == 4968);
// OT_USEICUID has no force-write flag.
static_assert(offsetof(PrintOptionBlock, OT_USEICUID) == 4972);
// OT_USEICUC is 33 bytes with set byte 10. 4976 + 33 = 5009.
static_assert(offsetof(PrintOptionBlock, OT_USEICUC) == 4976);
// OT_USEICUP is 25 bytes with set byte 11. 5009 + 25 = 5034.
static_assert(offsetof(PrintOptionBlock, OT_USEICUP) == 5009);
// OT_USEICAID is 33 bytes with set byte 12. 5034 + 33 = 5067, padded to 5068.
static_assert(offsetof(PrintOptionBlock, OT_USEICAID) == 5034);
// PP_MKUPF has a factory default of 1 and opens force word 12 at bit 0. The PP_ fields use bits 0
// to 5.
static_assert(offsetof(PrintOptionBlock, PP_MKUPF) == 5068);
static_assert(offsetof(PrintOptionBlock, PP_MFROMN) == 5072);
static_assert(offsetof(PrintOptionBlock, PP_MFREM) == 5076);
static_assert(offsetof(PrintOptionBlock, PP_MFCWF) == 5080);
static_assert(offsetof(PrintOptionBlock, PP_PRERP) == 5084);
static_assert(offsetof(PrintOptionBlock, PP_REVPO) == 5088);
// NR_CFCONT has a factory default of 2 and opens force word 13. NR_CFBINA, the next field,
// defaults to 3.
static_assert(offsetof(PrintOptionBlock, NR_CFCONT) == 5092);
// NR_CFBINA has a factory default of 3 and uses force word 13, bit 1.
static_assert(offsetof(PrintOptionBlock, NR_CFBINA) == 5096);
// NR_CFKJP has a factory default of 1 and uses force word 13, bit 2.
static_assert(offsetof(PrintOptionBlock, NR_CFKJP) == 5100);
static_assert(offsetof(PrintOptionBlock, NR_TEMPL) == 5104);
// BUILD_COVER_FRONT is a one-byte Flag. Its Byte item writes it always, as 0..255, and it uses
// force word 14, bit 2.
static_assert(offsetof(PrintOptionBlock, BUILD_COVER_FRONT) == 5108);
// BUILD_PRINT_SETUP_F has flags 0: ConvertPrintOptionValue does not accept it, but FindOptionKey
// still finds it. Its default rule is None.
static_assert(offsetof(PrintOptionBlock, BUILD_PRINT_SETUP_F) == 5109);
// BUILD_NOT_INSIDE_F is another codec-excluded one-byte flag at 5109 + 1 = 5110.
static_assert(offsetof(PrintOptionBlock, BUILD_NOT_INSIDE_F) == 5110);
// 5110 + 1 = 5111, padded to 5112 for the int. BUILD_COVER_TRAY_F has a factory default of 20.
static_assert(offsetof(PrintOptionBlock, BUILD_COVER_TRAY_F) == 5112);
// BUILD_PFCS_TAG uses force word 14, bit 4.
static_assert(offsetof(PrintOptionBlock, BUILD_PFCS_TAG) == 5116);
// BUILD_COVER_REVERSE is a one-byte Flag with a Fixed default of 0 and force word 14, bit 5.
static_assert(offsetof(PrintOptionBlock, BUILD_COVER_REVERSE) == 5120);
// BUILD_PRINT_SETUP_R mirrors the front one: it is outside the codec and has no default rule.
static_assert(offsetof(PrintOptionBlock, BUILD_PRINT_SETUP_R) == 5121);
// BUILD_NOT_INSIDE_R is the last byte before padding: 5122 + 1 = 5123.
static_assert(offsetof(PrintOptionBlock, BUILD_NOT_INSIDE_R) == 5122);
// The padding byte at 5123 aligns BUILD_COVER_TRAY_R to 5124. Its factory default is 20, like the
// front tray.
static_assert(offsetof(PrintOptionBlock, BUILD_COVER_TRAY_R) == 5124);
// BUILD_PBCS_TAG uses force word 14, bit 7.
static_assert(offsetof(PrintOptionBlock, BUILD_PBCS_TAG) == 5128);
// BUILD_NEW_SHEET is in the codec with force word 14, bit 0, but its default rule None leaves it
// alone.
static_assert(offsetof(PrintOptionBlock, BUILD_NEW_SHEET) == 5132);
// BUILD_NEW_SHEET_BACK is outside the codec, yet it has force word 14, bit 1.
static_assert(offsetof(PrintOptionBlock, BUILD_NEW_SHEET_BACK) == 5133);
// 5133 + 1 = 5134, padded by 2 to 5136. BUILD_EXPG uses force word 14, bit 8.
static_assert(offsetof(PrintOptionBlock, BUILD_EXPG) == 5136);
// BS_PRINT uses force word 11, bit 9.
static_assert(offsetof(PrintOptionBlock, BS_PRINT) == 5140);
// BS_COMMENT is a 513-byte text with set byte 41 and the double-byte-safe cut. 5144 + 513 = 5657,
// and the next text needs no alignment.
static_assert(offsetof(PrintOptionBlock, BS_COMMENT) == 5144);
// USR_COMT is a 256-byte text with set byte 42 and default rule None, so SetOptionRecordDefaults
// does not clear it. 5657 + 256 = 5913, padded to 5916.
static_assert(offsetof(PrintOptionBlock, USR_COMT) == 5657);
// The Stock array begins here, and its row keys drop the index: Stock[0] is ST_NAME, ST_FNAME and
// so on. NAME is 511 bytes (510 and the NUL) with set byte 17.
static_assert(offsetof(PrintOptionBlock, Stock[0].NAME) == 5916);
// 5916 + 511 = 6427. FNAME is 260 bytes with set byte 18.
static_assert(offsetof(PrintOptionBlock, Stock[0].FNAME) == 6427);
// 6427 + 260 = 6687, padded by 1 to 6688. The tray is 772 bytes into the stock entry.
static_assert(offsetof(PrintOptionBlock, Stock[0].TRAY) == 6688);
// attr begins 776 bytes into each entry. ST_PPSIZE has a factory default of 3 and no force-write
// flag.
static_assert(offsetof(PrintOptionBlock, Stock[0].attr.PPSIZE) == 6692);
// ST_PPSIZEX and ST_PPSIZEY default to 21000 by 29700 (210.00 by 297.00 mm), the reverse order of
// PG_PPSIZEX and PG_PPSIZEY.
static_assert(offsetof(PrintOptionBlock, Stock[0].attr.PPSIZEX) == 6696);
// ST_PPSIZEY is the PairLength row after ST_PPSIZEX.
static_assert(offsetof(PrintOptionBlock, Stock[0].attr.PPSIZEY) == 6700);
// ST_PPCLR has a factory default of 1 and uses force word 17, bit 4.
static_assert(offsetof(PrintOptionBlock, Stock[0].attr.PPCLR) == 6704);
// PPCCLR is 61 bytes with set byte 19 and default rule None. 6708 + 61 = 6769, padded to 6772.
static_assert(offsetof(PrintOptionBlock, Stock[0].attr.PPCCLR) == 6708);
// ST_PPTYP has a factory default of 1 and uses force word 17, bit 5.
static_assert(offsetof(PrintOptionBlock, Stock[0].attr.PPTYP) == 6772);
// CPPTYP is 61 bytes with set byte 20 and default None. 6776 + 61 = 6837, padded to 6840.
static_assert(offsetof(PrintOptionBlock, Stock[0].attr.CPPTYP) == 6776);
// ST_ORDER uses force word 17, bit 6.
static_assert(offsetof(PrintOptionBlock, Stock[0].attr.ORDER) == 6840);
static_assert(offsetof(PrintOptionBlock, Stock[0].attr.DRILLED) == 6844);
// ST_WIGHT has a factory default of 90, as in every stock entry.
static_assert(offsetof(PrintOptionBlock, Stock[0].attr.WIGHT) == 6848);
static_assert(offsetof(PrintOptionBlock, Stock[0].attr.COAT) == 6852);
// CTTYP has no force-write flag. 6856 + 4 = 6860 ends the entry, so one Stock element is 944
// bytes.
static_assert(offsetof(PrintOptionBlock, Stock[0].attr.CTTYP) == 6856);
// Stock[1] has the keys ST_S*: 6860 = 5916 + 944. Its NAME uses set byte 21 and force word 17, bit
// 11.
static_assert(offsetof(PrintOptionBlock, Stock[1].NAME) == 6860);
// 6860 + 511 = 7371, with set byte 22.
static_assert(offsetof(PrintOptionBlock, Stock[1].FNAME) == 7371);
// 7371 + 260 = 7631, padded to 7632.
static_assert(offsetof(PrintOptionBlock, Stock[1].TRAY) == 7632);
// ST_SPPSIZE has a factory default of 3.
static_assert(offsetof(PrintOptionBlock, Stock[1].attr.PPSIZE) == 7636);
// The second pair also defaults to 210.00 by 297.00 mm.
static_assert(offsetof(PrintOptionBlock, Stock[1].attr.PPSIZEX) == 7640);
static_assert(offsetof(PrintOptionBlock, Stock[1].attr.PPSIZEY) == 7644);
// ST_SPPCLR has a factory default of 1 and uses force word 17, bit 15.
static_assert(offsetof(PrintOptionBlock, Stock[1].attr.PPCLR) == 7648);
// PPCCLR uses set byte 23 and default None.
static_assert(offsetof(PrintOptionBlock, Stock[1].attr.PPCCLR) == 7652);
static_assert(offsetof(PrintOptionBlock, Stock[1].attr.PPTYP) == 7716);
// CPPTYP uses set byte 24 and default None.
static_assert(offsetof(PrintOptionBlock, Stock[1].attr.CPPTYP) == 7720);
static_assert(offsetof(PrintOptionBlock, Stock[1].attr.ORDER) == 7784);
static_assert(offsetof(PrintOptionBlock, Stock[1].attr.DRILLED) == 7788);
// ST_SWIGHT has a factory default of 90 and uses force word 17, bit 19.
static_assert(offsetof(PrintOptionBlock, Stock[1].attr.WIGHT) == 7792);
static_assert(offsetof(PrintOptionBlock, Stock[1].attr.COAT) == 7796);
// CTTYP has no force-write flag.
static_assert(offsetof(PrintOptionBlock, Stock[1].attr.CTTYP) == 7800);
// Stock[2] has the keys ST_BF*: 6860 + 944 = 7804. Its NAME uses set byte 25 and force word 18,
// bit 0.
static_assert(offsetof(PrintOptionBlock, Stock[2].NAME) == 7804);
// 7804 + 511 = 8315, with set byte 26.
static_assert(offsetof(PrintOptionBlock, Stock[2].FNAME) == 8315);
// 8315 + 260 = 8575, padded to 8576.
static_assert(offsetof(PrintOptionBlock, Stock[2].TRAY) == 8576);
// ST_BFPPSIZE has a factory default of 3 and uses force word 18, bit 3.
static_assert(offsetof(PrintOptionBlock, Stock[2].attr.PPSIZE) == 8580);
// 21000 by 29700 again: 210.00 by 297.00 mm.
static_assert(offsetof(PrintOptionBlock, Stock[2].attr.PPSIZEX) == 8584);
static_assert(offsetof(PrintOptionBlock, Stock[2].attr.PPSIZEY) == 8588);
// ST_BFPPCLR has a factory default of 1.
static_assert(offsetof(PrintOptionBlock, Stock[2].attr.PPCLR) == 8592);
// PPCCLR uses set byte 27.
static_assert(offsetof(PrintOptionBlock, Stock[2].attr.PPCCLR) == 8596);
static_assert(offsetof(PrintOptionBlock, Stock[2].attr.PPTYP) == 8660);
// CPPTYP uses set byte 28.
static_assert(offsetof(PrintOptionBlock, Stock[2].attr.CPPTYP) == 8664);
static_assert(offsetof(PrintOptionBlock, Stock[2].attr.ORDER) == 8728);
static_assert(offsetof(PrintOptionBlock, Stock[2].attr.DRILLED) == 8732);
// ST_BFWIGHT has a factory default of 90 and uses force word 18, bit 8.
static_assert(offsetof(PrintOptionBlock, Stock[2].attr.WIGHT) == 8736);
static_assert(offsetof(PrintOptionBlock, Stock[2].attr.COAT) == 8740);
// CTTYP has no force-write flag.
static_assert(offsetof(PrintOptionBlock, Stock[2].attr.CTTYP) == 8744);
// Stock[3] has the keys ST_BB*: 7804 + 944 = 8748. Its NAME uses set byte 29 and force word 18,
// bit 11.
static_assert(offsetof(PrintOptionBlock, Stock[3].NAME) == 8748);
// 8748 + 511 = 9259, with set byte 30.
static_assert(offsetof(PrintOptionBlock, Stock[3].FNAME) == 9259);
// 9259 + 260 = 9519, padded to 9520.
static_assert(offsetof(PrintOptionBlock, Stock[3].TRAY) == 9520);
// ST_BBPPSIZE has a factory default of 3 and uses force word 18, bit 14.
static_assert(offsetof(PrintOptionBlock, Stock[3].attr.PPSIZE) == 9524);
// The pair defaults to 210.00 by 297.00 mm.
static_assert(offsetof(PrintOptionBlock, Stock[3].attr.PPSIZEX) == 9528);
static_assert(offsetof(PrintOptionBlock, Stock[3].attr.PPSIZEY) == 9532);
static_assert(offsetof(PrintOptionBlock, Stock[3].attr.PPCLR) == 9536);
// PPCCLR uses set byte 31.
static_assert(offsetof(PrintOptionBlock, Stock[3].attr.PPCCLR) == 9540);
static_assert(offsetof(PrintOptionBlock, Stock[3].attr.PPTYP) == 9604);
// CPPTYP uses set byte 32.
static_assert(offsetof(PrintOptionBlock, Stock[3].attr.CPPTYP) == 9608);
static_assert(offsetof(PrintOptionBlock, Stock[3].attr.ORDER) == 9672);
static_assert(offsetof(PrintOptionBlock, Stock[3].attr.DRILLED) == 9676);
// ST_BBWIGHT has a factory default of 90.
static_assert(offsetof(PrintOptionBlock, Stock[3].attr.WIGHT) == 9680);
static_assert(offsetof(PrintOptionBlock, Stock[3].attr.COAT) == 9684);
static_assert(offsetof(PrintOptionBlock, Stock[3].attr.CTTYP) == 9688);
// Stock[4] has the keys ST_FC*: 8748 + 944 = 9692. Its NAME uses set byte 33 and force word 19,
// bit 0.
static_assert(offsetof(PrintOptionBlock, Stock[4].NAME) == 9692);
// 9692 + 511 = 10203, with set byte 34.
static_assert(offsetof(PrintOptionBlock, Stock[4].FNAME) == 10203);
// 10203 + 260 = 10463, padded to 10464.
static_assert(offsetof(PrintOptionBlock, Stock[4].TRAY) == 10464);
// ST_FCPPSIZE has a factory default of 3 and uses force word 19, bit 3.
static_assert(offsetof(PrintOptionBlock, Stock[4].attr.PPSIZE) == 10468);
// The pair defaults to 210.00 by 297.00 mm.
static_assert(offsetof(PrintOptionBlock, Stock[4].attr.PPSIZEX) == 10472);
static_assert(offsetof(PrintOptionBlock, Stock[4].attr.PPSIZEY) == 10476);
static_assert(offsetof(PrintOptionBlock, Stock[4].attr.PPCLR) == 10480);
// PPCCLR uses set byte 35.
static_assert(offsetof(PrintOptionBlock, Stock[4].attr.PPCCLR) == 10484);
static_assert(offsetof(PrintOptionBlock, Stock[4].attr.PPTYP) == 10548);
// CPPTYP uses set byte 36.
static_assert(offsetof(PrintOptionBlock, Stock[4].attr.CPPTYP) == 10552);
static_assert(offsetof(PrintOptionBlock, Stock[4].attr.ORDER) == 10616);
static_assert(offsetof(PrintOptionBlock, Stock[4].attr.DRILLED) == 10620);
// ST_FCWIGHT has a factory default of 90.
static_assert(offsetof(PrintOptionBlock, Stock[4].attr.WIGHT) == 10624);
static_assert(offsetof(PrintOptionBlock, Stock[4].attr.COAT) == 10628);
static_assert(offsetof(PrintOptionBlock, Stock[4].attr.CTTYP) == 10632);
// Stock[5] has the keys ST_BC*: 9692 + 944 = 10636. Its NAME uses set byte 37 and force word 19,
// bit 11.
static_assert(offsetof(PrintOptionBlock, Stock[5].NAME) == 10636);
// 10636 + 511 = 11147, with set byte 38.
static_assert(offsetof(PrintOptionBlock, Stock[5].FNAME) == 11147);
// 11147 + 260 = 11407, padded to 11408.
static_assert(offsetof(PrintOptionBlock, Stock[5].TRAY) == 11408);
// ST_BCPPSIZE has a factory default of 3. Its row gives force word 17, bit 3.
static_assert(offsetof(PrintOptionBlock, Stock[5].attr.PPSIZE) == 11412);
// The pair defaults to 210.00 by 297.00 mm.
static_assert(offsetof(PrintOptionBlock, Stock[5].attr.PPSIZEX) == 11416);
static_assert(offsetof(PrintOptionBlock, Stock[5].attr.PPSIZEY) == 11420);
static_assert(offsetof(PrintOptionBlock, Stock[5].attr.PPCLR) == 11424);
// PPCCLR uses set byte 39.
static_assert(offsetof(PrintOptionBlock, Stock[5].attr.PPCCLR) == 11428);
static_assert(offsetof(PrintOptionBlock, Stock[5].attr.PPTYP) == 11492);
// CPPTYP uses set byte 40.
static_assert(offsetof(PrintOptionBlock, Stock[5].attr.CPPTYP) == 11496);
static_assert(offsetof(PrintOptionBlock, Stock[5].attr.ORDER) == 11560);
static_assert(offsetof(PrintOptionBlock, Stock[5].attr.DRILLED) == 11564);
// ST_BCWIGHT has a factory default of 90.
static_assert(offsetof(PrintOptionBlock, Stock[5].attr.WIGHT) == 11568);
static_assert(offsetof(PrintOptionBlock, Stock[5].attr.COAT) == 11572);
static_assert(offsetof(PrintOptionBlock, Stock[5].attr.CTTYP) == 11576);
// Stock[6] has the keys ST_BLFS*: 10636 + 944 = 11580. From this entry on, NAME and both 61-byte
// texts have the double-byte-safe cut. NAME uses set byte 48.
static_assert(offsetof(PrintOptionBlock, Stock[6].NAME) == 11580);
// 11580 + 511 = 12091. FNAME uses set byte 49 and is cut bytewise.
static_assert(offsetof(PrintOptionBlock, Stock[6].FNAME) == 12091);
// 12091 + 260 = 12351, padded to 12352.
static_assert(offsetof(PrintOptionBlock, Stock[6].TRAY) == 12352);
// ST_BLFSPPSIZE has a factory default of 3 and no force-write flag.
static_assert(offsetof(PrintOptionBlock, Stock[6].attr.PPSIZE) == 12356);
// The pair defaults to 210.00 by 297.00 mm.
static_assert(offsetof(PrintOptionBlock, Stock[6].attr.PPSIZEX) == 12360);
static_assert(offsetof(PrintOptionBlock, Stock[6].attr.PPSIZEY) == 12364);
static_assert(offsetof(PrintOptionBlock, Stock[6].attr.PPCLR) == 12368);
// PPCCLR uses set byte 50 with the double-byte-safe cut.
static_assert(offsetof(PrintOptionBlock, Stock[6].attr.PPCCLR) == 12372);
static_assert(offsetof(PrintOptionBlock, Stock[6].attr.PPTYP) == 12436);
// CPPTYP uses set byte 51 with the double-byte-safe cut.
static_assert(offsetof(PrintOptionBlock, Stock[6].attr.CPPTYP) == 12440);
static_assert(offsetof(PrintOptionBlock, Stock[6].attr.ORDER) == 12504);
static_assert(offsetof(PrintOptionBlock, Stock[6].attr.DRILLED) == 12508);
// ST_BLFSWIGHT has a factory default of 90.
static_assert(offsetof(PrintOptionBlock, Stock[6].attr.WIGHT) == 12512);
static_assert(offsetof(PrintOptionBlock, Stock[6].attr.COAT) == 12516);
static_assert(offsetof(PrintOptionBlock, Stock[6].attr.CTTYP) == 12520);
// Stock[7] has the keys ST_BLOS*: 11580 + 944 = 12524. Its NAME uses set byte 52 and force word
// 20, bit 11.
static_assert(offsetof(PrintOptionBlock, Stock[7].NAME) == 12524);
// 12524 + 511 = 13035, with set byte 53.
static_assert(offsetof(PrintOptionBlock, Stock[7].FNAME) == 13035);
// 13035 + 260 = 13295, padded to 13296.
static_assert(offsetof(PrintOptionBlock, Stock[7].TRAY) == 13296);
// ST_BLOSPPSIZE has a factory default of 3 and no force-write flag.
static_assert(offsetof(PrintOptionBlock, Stock[7].attr.PPSIZE) == 13300);
// The pair defaults to 210.00 by 297.00 mm.
static_assert(offsetof(PrintOptionBlock, Stock[7].attr.PPSIZEX) == 13304);
static_assert(offsetof(PrintOptionBlock, Stock[7].attr.PPSIZEY) == 13308);
static_assert(offsetof(PrintOptionBlock, Stock[7].attr.PPCLR) == 13312);
// PPCCLR uses set byte 54.
static_assert(offsetof(PrintOptionBlock, Stock[7].attr.PPCCLR) == 13316);
static_assert(offsetof(PrintOptionBlock, Stock[7].attr.PPTYP) == 13380);
// CPPTYP uses set byte 55.
static_assert(offsetof(PrintOptionBlock, Stock[7].attr.CPPTYP) == 13384);
static_assert(offsetof(PrintOptionBlock, Stock[7].attr.ORDER) == 13448);
static_assert(offsetof(PrintOptionBlock, Stock[7].attr.DRILLED) == 13452);
// ST_BLOSWIGHT has a factory default of 90.
static_assert(offsetof(PrintOptionBlock, Stock[7].attr.WIGHT) == 13456);
static_assert(offsetof(PrintOptionBlock, Stock[7].attr.COAT) == 13460);
static_assert(offsetof(PrintOptionBlock, Stock[7].attr.CTTYP) == 13464);
// Stock[8] has the keys ST_IS*: 12524 + 944 = 13468. Its NAME uses set byte 56 and force word 21,
// bit 0.
static_assert(offsetof(PrintOptionBlock, Stock[8].NAME) == 13468);
// 13468 + 511 = 13979, with set byte 57.
static_assert(offsetof(PrintOptionBlock, Stock[8].FNAME) == 13979);
// 13979 + 260 = 14239, padded to 14240.
static_assert(offsetof(PrintOptionBlock, Stock[8].TRAY) == 14240);
// ST_ISPPSIZE has a factory default of 3.
static_assert(offsetof(PrintOptionBlock, Stock[8].attr.PPSIZE) == 14244);
// The pair defaults to 210.00 by 297.00 mm.
static_assert(offsetof(PrintOptionBlock, Stock[8].attr.PPSIZEX) == 14248);
static_assert(offsetof(PrintOptionBlock, Stock[8].attr.PPSIZEY) == 14252);
static_assert(offsetof(PrintOptionBlock, Stock[8].attr.PPCLR) == 14256);
// PPCCLR uses set byte 58.
static_assert(offsetof(PrintOptionBlock, Stock[8].attr.PPCCLR) == 14260);
static_assert(offsetof(PrintOptionBlock, Stock[8].attr.PPTYP) == 14324);
// CPPTYP uses set byte 59.
static_assert(offsetof(PrintOptionBlock, Stock[8].attr.CPPTYP) == 14328);
static_assert(offsetof(PrintOptionBlock, Stock[8].attr.ORDER) == 14392);
static_assert(offsetof(PrintOptionBlock, Stock[8].attr.DRILLED) == 14396);
// ST_ISWIGHT has a factory default of 90.
static_assert(offsetof(PrintOptionBlock, Stock[8].attr.WIGHT) == 14400);
static_assert(offsetof(PrintOptionBlock, Stock[8].attr.COAT) == 14404);
static_assert(offsetof(PrintOptionBlock, Stock[8].attr.CTTYP) == 14408);
// Stock[9] has the keys ST_IFS*: 13468 + 944 = 14412. Its NAME uses set byte 60 and force word 21,
// bit 11.
static_assert(offsetof(PrintOptionBlock, Stock[9].NAME) == 14412);
// 14412 + 511 = 14923, with set byte 61.
static_assert(offsetof(PrintOptionBlock, Stock[9].FNAME) == 14923);
// 14923 + 260 = 15183, padded to 15184.
static_assert(offsetof(PrintOptionBlock, Stock[9].TRAY) == 15184);
// ST_IFSPPSIZE has a factory default of 3.
static_assert(offsetof(PrintOptionBlock, Stock[9].attr.PPSIZE) == 15188);
// The pair defaults to 210.00 by 297.00 mm.
static_assert(offsetof(PrintOptionBlock, Stock[9].attr.PPSIZEX) == 15192);
static_assert(offsetof(PrintOptionBlock, Stock[9].attr.PPSIZEY) == 15196);
static_assert(offsetof(PrintOptionBlock, Stock[9].attr.PPCLR) == 15200);
// PPCCLR uses set byte 62.
static_assert(offsetof(PrintOptionBlock, Stock[9].attr.PPCCLR) == 15204);
static_assert(offsetof(PrintOptionBlock, Stock[9].attr.PPTYP) == 15268);
// CPPTYP uses set byte 63.
static_assert(offsetof(PrintOptionBlock, Stock[9].attr.CPPTYP) == 15272);
static_assert(offsetof(PrintOptionBlock, Stock[9].attr.ORDER) == 15336);
static_assert(offsetof(PrintOptionBlock, Stock[9].attr.DRILLED) == 15340);
// ST_IFSWIGHT has a factory default of 90.
static_assert(offsetof(PrintOptionBlock, Stock[9].attr.WIGHT) == 15344);
static_assert(offsetof(PrintOptionBlock, Stock[9].attr.COAT) == 15348);
static_assert(offsetof(PrintOptionBlock, Stock[9].attr.CTTYP) == 15352);
// Stock[10], the last element, has the keys ST_IOS*: 14412 + 944 = 15356. Its NAME uses set byte
// 64 and force word 22, bit 0.
static_assert(offsetof(PrintOptionBlock, Stock[10].NAME) == 15356);
// 15356 + 511 = 15867, with set byte 65.
static_assert(offsetof(PrintOptionBlock, Stock[10].FNAME) == 15867);
// 15867 + 260 = 16127, padded to 16128.
static_assert(offsetof(PrintOptionBlock, Stock[10].TRAY) == 16128);
// ST_IOSPPSIZE has a factory default of 3.
static_assert(offsetof(PrintOptionBlock, Stock[10].attr.PPSIZE) == 16132);
// The pair defaults to 210.00 by 297.00 mm.
static_assert(offsetof(PrintOptionBlock, Stock[10].attr.PPSIZEX) == 16136);
static_assert(offsetof(PrintOptionBlock, Stock[10].attr.PPSIZEY) == 16140);
static_assert(offsetof(PrintOptionBlock, Stock[10].attr.PPCLR) == 16144);
// PPCCLR uses set byte 66.
static_assert(offsetof(PrintOptionBlock, Stock[10].attr.PPCCLR) == 16148);
static_assert(offsetof(PrintOptionBlock, Stock[10].attr.PPTYP) == 16212);
// CPPTYP uses set byte 67, the highest set byte in the table.
static_assert(offsetof(PrintOptionBlock, Stock[10].attr.CPPTYP) == 16216);
static_assert(offsetof(PrintOptionBlock, Stock[10].attr.ORDER) == 16280);
static_assert(offsetof(PrintOptionBlock, Stock[10].attr.DRILLED) == 16284);
// ST_IOSWIGHT has a factory default of 90.
static_assert(offsetof(PrintOptionBlock, Stock[10].attr.WIGHT) == 16288);
static_assert(offsetof(PrintOptionBlock, Stock[10].attr.COAT) == 16292);
// Unlike the CTTYP of the other ten entries, ST_IOSCTTYP has a force-write flag, word 22, bit 10.
static_assert(offsetof(PrintOptionBlock, Stock[10].attr.CTTYP) == 16296);
// Eleven entries of 944 bytes end at 5916 + 11 × 944 = 16300, where OBT_DGAINLV starts directly.
// It has a factory default of 3 and uses force word 16, bit 4.
static_assert(offsetof(PrintOptionBlock, OBT_DGAINLV) == 16300);
// OBT_DGAINLV ends at 16304, and no table key addresses the 68 bytes from there up to 16372.
// BS_RIPMODE opens force word 23 at bit 0.
static_assert(offsetof(PrintOptionBlock, BS_RIPMODE) == 16372);
// BS_PRLRIP takes its default from the model type and uses force word 23, bit 1. 16376 + 4 = 16380
// ends it.
static_assert(offsetof(PrintOptionBlock, BS_PRLRIP) == 16376);

} // namespace ddb
