// Every code a domain offers must have a text: a missing or mistyped id in the labels or the string
// table shows up here as an empty entry in some model type's list.

#include <gtest/gtest.h>

#include "optionvalues/PaperLabels.h"
#include "optionvalues/PaperSizeLists.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"

namespace {

struct Pair {
    const char* name;
    // Fills the list with the codes offered for one model type.
    void (*build)(ValueList&, int modelType);
    // Gives the text for one code on one model type. An empty text fails the test.
    CString (*label)(int code, int modelType);
};

// Makes a row for a key whose builder takes (list, model type, 0) and whose label function takes
// (code, model type). The key is stringized into the row's name, and token pasting forms both
// function names.
#define PAIR(key)                                                                                                      \
    {                                                                                                                  \
#key, [](ValueList & l, int t) { BuildAllowedValues_##key(l, t, 0); }, GetValueLabel_##key                     \
    }

// The rows written out after the macro rows adapt builders and label functions with other
// signatures. They use lambdas without captures, so each converts to the plain function pointer
// that Pair holds. CL_RGBMD_Scene borrows CL_RGBMD's labels. CL_OUTPF, CL_RICR and CL_CICR ignore
// the model type, and both paper-type builders share GetPaperTypeLabel, with 0 or 1 as its second
// argument.
const Pair kPairs[] = {
    PAIR(PG_RANGE),
    PAIR(PG_DUPBF),
    PAIR(PG_FITTN),
    PAIR(DOCOR_TAG),
    PAIR(PG_RECDV),
    PAIR(PG_MTPRT),
    PAIR(PG_MTDP),
    PAIR(CL_CMODE),
    PAIR(CL_PMODE),
    PAIR(CL_RGBMD),
    PAIR(CL_WHITE),
    PAIR(CL_GAMMA),
    PAIR(CL_OUTIT),
    PAIR(CL_SIMLT),
    PAIR(CL_ADUSR),
    PAIR(CL_TCFI),
    PAIR(CL_ILCL),
    PAIR(CL_PRPR),
    PAIR(CL_TOTO),
    PAIR(CL_TOTO2),
    PAIR(CL_RIPR),
    PAIR(CL_CIPR),
    PAIR(CL_RIKS),
    PAIR(CL_SHRP),
    PAIR(CL_BRGT),
    PAIR(CL_VIVD),
    PAIR(CL_CNTR),
    PAIR(CL_RPCL),
    PAIR(CL_SCCINT),
    PAIR(OT_COMPO),
    PAIR(OT_BRIGT),
    PAIR(OT_SHRPN),
    PAIR(OT_SHRPNA),
    PAIR(GlossLevel),
    PAIR(OT_SPOTW),
    PAIR(OT_HAIRW),
    PAIR(OT_OVPRW),
    PAIR(OT_IMGQ),
    PAIR(OT_TXTQ),
    PAIR(OT_SCPE),
    PAIR(OT_IMGC),
    PAIR(OT_PSOP),
    PAIR(OT_IMGEH),
    PAIR(OT_ATRPRS),
    PAIR(OT_USEICUID),
    PAIR(SettingsFileIndex),
    PAIR(OUT_FACE),
    PAIR(OUT_OFST),
    PAIR(OUT_TRAY),
    PAIR(OUT_FRST),
    PAIR(OUT_STPL),
    PAIR(OUT_BKLB),
    PAIR(OUT_BKLA),
    PAIR(OUT_BKLF),
    PAIR(OUT_BKLS),
    PAIR(OUT_PNCH),
    PAIR(OUT_PNCHL),
    PAIR(OUT_FOLD),
    PAIR(OUT_SPOS),
    PAIR(OUT_WTOR),
    PAIR(OUT_WTPO),
    PAIR(OUT_PGSR),
    PAIR(OUT_PGST),
    PAIR(OUT_IMTE),
    PAIR(OUT_IMSR),
    PAIR(OUT_IMOR),
    PAIR(OUT_DFAS),
    PAIR(OUT_IDXSTF),
    PAIR(OUT_PRPSB),
    PAIR(OUT_CPM),
    PAIR(OUT_CPT),
    PAIR(OUT_CPRP),
    PAIR(OUT_CPPL),
    PAIR(OUT_CPEM),
    PAIR(OUT_CPNO),
    PAIR(OUT_SQFS),
    PAIR(OUT_INR),
    PAIR(OUT_SMXFSZ),
    PAIR(OUT_SMXFOR),
    PAIR(OUT_SMXROT),
    PAIR(InsertPosition),
    PAIR(SP_SPOPT),
    PAIR(SP_PRFLT),
    PAIR(SP_VARIA),
    PAIR(SP_MEMOT),
    PAIR(MEMO_CLR),
    PAIR(GR_DIRCT),
    PAIR(GR_PTITL),
    PAIR(PR_PDFP),
    PAIR(PR_PPRF),
    PAIR(PR_PDFX),
    PAIR(PR_PDFXD),
    PAIR(PR_SPPRFLT),
    PAIR(PP_MFROMN),
    PAIR(NR_CFCONT),
    PAIR(NR_CFBINA),
    PAIR(NR_TEMPL),
    PAIR(ST_COAT),
    PAIR(ST_CTTYP),
    PAIR(ST_PPTYP),
    PAIR(BUILD_PFCS_TAG),
    {"CL_RGBMD_Scene", [](ValueList& l, int t) { BuildAllowedValues_CL_RGBMD_Scene(l, t); }, GetValueLabel_CL_RGBMD},
    {"CL_OUTPF", [](ValueList& l, int) { BuildAllowedValues_CL_OUTPF(l, 0); }, GetValueLabel_CL_OUTPF},
    {"CL_SCCPRF", [](ValueList& l, int t) { BuildAllowedValues_CL_SCCPRF(l, t, 0); },
     [](int c, int t) { return GetValueLabel_CL_SCCPRF(c, -1, t); }},
    {"CL_RICR", [](ValueList& l, int) { BuildAllowedValues_CL_RICR(l, "CL_RICR"); }, GetValueLabel_CL_RICR},
    {"CL_CICR", [](ValueList& l, int) { BuildAllowedValues_CL_CICR(l, "CL_CICR"); }, GetValueLabel_CL_CICR},
    {"OT_IMGS", [](ValueList& l, int t) { BuildAllowedValues_OT_IMGS(l, t, -1); }, GetValueLabel_OT_IMGS},
    {"OUT_BOTH", [](ValueList& l, int t) { BuildAllowedValues_OUT_BOTH(l, t, 1); }, GetValueLabel_OUT_BOTH},
    {"OUT_BKLT", [](ValueList& l, int t) { BuildAllowedValues_OUT_BKLT(l, t); },
     [](int c, int t) { return GetValueLabel_OUT_BKLT(c, t, 0); }},
    {"DetailOriginalType", [](ValueList& l, int t) { BuildDetailOriginalTypes(l, t, nullptr); },
     GetValueLabel_DetailOriginalType},
    {"PG_PTYPE", [](ValueList& l, int t) { BuildAllowedValues_PG_PTYPE(l, t); },
     [](int c, int) { return GetPaperTypeLabel(c, 0, nullptr); }},
    {"TrayPaperType", [](ValueList& l, int t) { BuildAllowedValues_TrayPaperType(l, t); },
     [](int c, int) { return GetPaperTypeLabel(c, 1, nullptr); }},
    {"PG_MTWT", [](ValueList& l, int t) { BuildAllowedValues_PG_MTWT(&l, t, -1); }, GetPaperWeightLabel},
    {"PG_PPCL", [](ValueList& l, int t) { BuildAllowedValues_PG_PPCL(l, t); }, GetPaperColorLabel},
    {"paper sizes", [](ValueList& l, int t) { GetAllowedPaperSizes(l, 1, 1, 1, t, 0); },
     [](int c, int) { return GetPaperSizeName(c, 0); }},
};

#undef PAIR

TEST(DomainLabels, EveryOfferedCodeHasAText) {
    for (const Pair& p : kPairs) {
        // Sweeps model types 0 to 21. A fresh ValueList per type stops codes from one type leaking
        // into the next. A type that offers no codes passes without any check.
        for (int modelType = 0; modelType <= 21; ++modelType) {
            ValueList codes;
            p.build(codes, modelType);
            for (int code : codes)
                EXPECT_FALSE(p.label(code, modelType).IsEmpty()) << p.name << " type " << modelType << " code " << code;
        }
    }
}

} // namespace

#include "optionvalues/ChoiceLists.h"

namespace {

struct ChoicePair {
    const char* name;
    void (*build)(ValueList&, int modelType);
    // Appends one text per offered code to the given list.
    void (*choose)(CStringList*, int modelType);
};

// Members whose arguments differ from (list, model type) hand their own arguments on to the builder:
// the choice list keeps the value list's length, entry for entry.
const ChoicePair kChoicePairs[] = {
    {"OUT_BOTH", [](ValueList& l, int t) { BuildAllowedValues_OUT_BOTH(l, t, 1); },
     [](CStringList* c, int t) { BuildChoiceList_OUT_BOTH(c, t, 1); }},
    {"OUT_STPL", [](ValueList& l, int t) { BuildAllowedValues_OUT_STPL(l, t, 1); },
     [](CStringList* c, int t) { BuildChoiceList_OUT_STPL(c, t, 1); }},
    {"OUT_PNCH", [](ValueList& l, int t) { BuildAllowedValues_OUT_PNCH(l, t, 1); },
     [](CStringList* c, int t) { BuildChoiceList_OUT_PNCH(c, t, 1); }},
    {"OUT_PRPSB", [](ValueList& l, int t) { BuildAllowedValues_OUT_PRPSB(l, t, 1); },
     [](CStringList* c, int t) { BuildChoiceList_OUT_PRPSB(c, t, 1); }},
    {"PR_PDFP", [](ValueList& l, int t) { BuildAllowedValues_PR_PDFP(l, t, 1); },
     [](CStringList* c, int t) { BuildChoiceList_PR_PDFP(c, t, 1); }},
    {"CL_CTCR", [](ValueList& l, int) { BuildAllowedValues_CL_CICR(l, "CL_CTCR"); },
     [](CStringList* c, int t) { BuildChoiceList_CL_CICR(c, "CL_CTCR", t); }},
    {"CL_SCCPRF", [](ValueList& l, int t) { BuildAllowedValues_CL_SCCPRF(l, t); },
     [](CStringList* c, int t) { BuildChoiceList_CL_SCCPRF(c, 3, t); }},
    {"OUT_BKLT", [](ValueList& l, int t) { BuildAllowedValues_OUT_BKLT(l, t); },
     [](CStringList* c, int t) { BuildChoiceList_OUT_BKLT(c, t, 1); }},
    {"OT_IMGS", [](ValueList& l, int t) { BuildAllowedValues_OT_IMGS(l, t, -1); },
     [](CStringList* c, int t) { BuildChoiceList_OT_IMGS(c, t); }},
    {"DetailOriginalType", [](ValueList& l, int t) { BuildDetailOriginalTypes(l, t, nullptr); },
     [](CStringList* c, int t) { BuildChoiceList_DetailOriginalType(c, t); }},
    {"PG_PTYPE", [](ValueList& l, int t) { BuildAllowedValues_PG_PTYPE(l, t); },
     [](CStringList* c, int t) { BuildChoiceList_PG_PTYPE(c, t); }},
    {"TrayPaperType", [](ValueList& l, int t) { BuildAllowedValues_TrayPaperType(l, t); },
     [](CStringList* c, int t) { BuildChoiceList_TrayPaperType(c, t); }},
    {"ST_PPTYP", [](ValueList& l, int t) { BuildAllowedValues_ST_PPTYP(l, t); },
     [](CStringList* c, int t) { BuildChoiceList_ST_PPTYP(c, t); }},
    {"CL_SIMLT", [](ValueList& l, int t) { BuildAllowedValues_CL_SIMLT(l, t); },
     [](CStringList* c, int t) { BuildChoiceList_CL_SIMLT(c, t); }},
};

// The list is seeded with "before", so a member that clears the list instead of appending fails
// the count. For example, five codes must leave six entries.
TEST(DomainLabels, ChoiceListsKeepTheValueListLength) {
    for (const ChoicePair& p : kChoicePairs) {
        for (int modelType = 0; modelType <= 21; ++modelType) {
            ValueList codes;
            p.build(codes, modelType);
            CStringList texts;
            texts.AddTail("before");
            // On some rows choose receives arguments that build does not, such as 3 for CL_SCCPRF
            // or 1 for OUT_BKLT. The counts must match anyway.
            p.choose(&texts, modelType);
            EXPECT_EQ(static_cast<std::size_t>(texts.GetCount()), codes.size() + 1) << p.name << " " << modelType;
        }
    }
}

} // namespace
