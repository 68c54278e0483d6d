// Table data: this file is the source and is edited by hand.
// Value label tables: code -> string-table id, per member; members whose wording depends on a further
// argument are written out below their table.

#include "optionvalues/ValueLabels.h"

#include "optionvalues/ValueText.h"

namespace {

// Turns integer option codes into display strings loaded by string-table id. Most GetValueLabel_
// functions first check their own special cases, such as a model-type or flag override or a range
// of codes rendered through a FormatNumberedLabel_ helper. Otherwise they look the code up in a
// constexpr table through LabelOf, which scans it with FindEntry. A code that matches nothing
// yields an empty CString, except in the few functions that format or substitute text for every
// code. The tables are read-only, so the functions keep no state between calls and may be called
// in any order; CL_SIMLT alone consults a second table, kCL_SIMLT_ByModel, ahead of its numbered
// range and main table.
struct LabelEntry {
    // Option value being labelled; if a code were ever listed twice in one table, FindEntry would
    // return the first entry.
    int code;
    // String-table id handed to LoadValueText; several tables reuse one id for different codes or
    // for different members.
    UINT id;
};

// Linear scan in table order that returns the address of the first entry whose code matches.
// Taking an array reference lets N be deduced, so only real arrays can be passed, not pointers.
// Lookup cost grows with table length; kCL_SIMLT, with 42 entries, is the longest.
template <std::size_t N> const LabelEntry* FindEntry(const LabelEntry (&entries)[N], int code) {
    for (const LabelEntry& entry : entries)
        if (entry.code == code)
            return &entry;
    // Reached for any code the table lacks, including negatives and the gaps between listed codes.
    return nullptr;
}

// A found entry's id goes to LoadValueText; an absent code gives a default-constructed, empty
// CString, so a missing code reads as empty text rather than failing.
template <std::size_t N> CString LabelOf(const LabelEntry (&entries)[N], int code) {
    const LabelEntry* entry = FindEntry(entries, code);
    return entry ? LoadValueText(entry->id) : CString();
}

// A model-type wording of one CL_SIMLT code: models firstModel..lastModel, except exceptModel when set.
struct ModelVariant {
    // CL_SIMLT code whose wording is replaced; every code listed in kCL_SIMLT_ByModel also has a
    // kCL_SIMLT entry, which is still used for model types outside the range.
    int code;
    // Inclusive lower bound compared against the modelType argument.
    int firstModel;
    // Inclusive upper bound; when it equals firstModel, as in code 15's 16..16, only one model
    // type matches.
    int lastModel;
    // Zero means no exclusion, so model type 0 can never be excluded. For {131, 16, 19, 17, ...}
    // the variant applies to types 16, 18 and 19.
    int exceptModel;
    // Id loaded instead of the kCL_SIMLT entry when the code and model type match.
    UINT id;
};

// clang-format off
constexpr LabelEntry kCL_CMODE[] = {{0, 13299}, {1, 13300}, {2, 13298}, {3, 10038}, {4, 10039}};
// Codes 0 and 3 share one id, as do 1 and 5, so each pair shows identical text; the model-type-2
// override in GetValueLabel_CL_PMODE changes code 1 only and leaves code 5 as it is.
constexpr LabelEntry kCL_PMODE[] = {{0, 12025}, {1, 12027}, {2, 12024}, {3, 12025}, {4, 12026}, {5, 12027}, {6, 12028}, {7, 14544}, {8, 14830}, {9, 12029}};
// Codes 8 to 10 are absent and 11 to 110 are formatted in GetValueLabel_CL_RGBMD, so 8, 9 and 10
// read as empty.
constexpr LabelEntry kCL_RGBMD[] = {{0, 12041}, {1, 12042}, {2, 12043}, {3, 13753}, {4, 13902}, {5, 13903}, {6, 13904}, {7, 13905}};
constexpr LabelEntry kCL_WHITE[] = {{0, 12081}, {1, 12082}, {2, 12083}};
constexpr LabelEntry kCL_GAMMA[] = {{0, 12101}, {1, 12102}, {2, 12103}, {3, 12104}, {4, 12105}, {5, 12106}};
// Holds only code 0, because codes 1 to 100 are formatted as numbers before this table is
// consulted.
constexpr LabelEntry kCL_OUTPF[] = {{0, 12110}};
constexpr LabelEntry kCL_OUTIT[] = {{0, 12090}, {1, 12091}, {2, 12092}, {3, 12093}};
// Codes 16 to 19 and 120 to 129 fall neither here nor in the numbered range 20 to 119, so, for
// example, code 17 yields an empty string.
constexpr LabelEntry kCL_SIMLT[] = {{0, 13421}, {1, 13424}, {2, 13425}, {3, 13426}, {4, 13427}, {5, 13422}, {6, 13423}, {7, 13428}, {8, 13429}, {9, 13430}, {10, 13431}, {11, 13432}, {12, 13433}, {13, 13434}, {14, 13435}, {15, 13436}, {130, 13758}, {131, 13759}, {132, 13760}, {133, 13761}, {134, 13762}, {140, 12129}, {141, 12130}, {150, 12131}, {151, 12132}, {152, 12133}, {153, 12134}, {154, 12151}, {160, 12152}, {161, 12153}, {162, 12154}, {170, 10049}, {171, 10053}, {172, 10054}, {173, 10055}, {174, 10056}, {175, 15129}, {176, 15130}, {177, 15131}, {178, 13437}, {179, 10174}, {180, 10173}};
// Code 0 only; codes 1 to 100 are numbered by GetValueLabel_CL_ADUSR.
constexpr LabelEntry kCL_ADUSR[] = {{0, 12141}};
// Code 0 only; codes 1 to 100 go to FormatNumberedLabel_CL_RPCL.
constexpr LabelEntry kCL_RPCL[] = {{0, 14900}};
constexpr LabelEntry kCL_RICR[] = {{0, 14162}, {1, 14163}, {2, 14164}, {3, 14165}};
constexpr LabelEntry kCL_CICR[] = {{0, 14166}, {1, 14167}, {2, 14168}, {3, 14169}, {4, 14170}};
constexpr LabelEntry kCL_RIKS[] = {{0, 14171}, {1, 14172}, {2, 14173}};
constexpr LabelEntry kCL_SHRP[] = {{0, 14174}, {1, 14175}, {2, 14176}, {3, 14177}};
constexpr LabelEntry kCL_BRGT[] = {{0, 14178}, {1, 14179}, {2, 14180}, {3, 14181}, {4, 14182}, {5, 14183}, {6, 14184}};
constexpr LabelEntry kCL_VIVD[] = {{0, 14185}, {1, 14186}, {2, 14187}, {3, 14188}, {4, 14189}, {5, 14190}, {6, 14191}};
constexpr LabelEntry kCL_CNTR[] = {{0, 14192}, {1, 14193}, {2, 14194}, {3, 14195}, {4, 14196}, {5, 14197}, {6, 14198}};
// Code 1's id here is used only when colourMode is neither 3 nor 4; codes 2 to 101 are numbered
// instead.
constexpr LabelEntry kCL_SCCPRF[] = {{0, 14901}, {1, 14903}};
constexpr LabelEntry kCL_SCCINT[] = {{0, 13591}, {1, 13592}, {2, 13593}, {3, 13594}};
constexpr LabelEntry kCL_TOTO2[] = {{0, 14765}, {1, 14766}, {2, 14767}, {3, 14768}, {4, 14769}, {5, 14822}};
constexpr LabelEntry kCL_TCFI[] = {{0, 14150}};
constexpr LabelEntry kCL_ILCL[] = {{0, 14152}, {1, 14153}};
constexpr LabelEntry kCL_TOTO[] = {{0, 14155}, {1, 14156}, {2, 14157}, {3, 14158}, {4, 14159}};
constexpr LabelEntry kBS_RIPMODE[] = {{0, 10046}, {1, 10047}};
constexpr LabelEntry kOT_IMGQ[] = {{0, 14227}, {1, 14228}};
constexpr LabelEntry kOT_TXTQ[] = {{0, 14515}, {1, 14516}, {2, 14517}};
constexpr LabelEntry kOT_SCPE[] = {{0, 14229}, {1, 14230}, {2, 14231}};
// Code 6's entry is bypassed when the model type is 9.
constexpr LabelEntry kOT_IMGS[] = {{0, 14232}, {1, 14233}, {2, 14234}, {3, 14235}, {4, 14236}, {5, 14832}, {6, 14893}, {7, 10048}};
// Code 201 lies above the numbered range 1 to 100, so it cannot collide with a formatted label;
// codes 101 to 200 read as empty.
constexpr LabelEntry kOT_IMGC[] = {{0, 12052}, {201, 12053}};
constexpr LabelEntry kOT_PSOP[] = {{0, 14539}, {1, 14540}, {2, 14541}, {3, 14542}, {4, 12739}};
constexpr LabelEntry kOT_IMGEH[] = {{0, 14873}, {1, 14874}, {2, 14875}};
constexpr LabelEntry kOT_ATRPRS[] = {{0, 14935}};
constexpr LabelEntry kOT_USEICUID[] = {{0, 15043}, {1, 15044}};
constexpr LabelEntry kOT_COMPO[] = {{0, 12281}, {1, 12282}, {2, 12283}, {3, 12284}, {4, 12285}, {5, 12286}, {6, 12287}, {7, 12288}, {8, 12289}, {9, 12290}, {10, 15106}};
constexpr LabelEntry kOT_HAIRW[] = {{0, 12481}, {1, 12482}, {2, 12483}, {3, 12484}};
constexpr LabelEntry kOT_OVPRW[] = {{0, 12501}, {1, 12502}, {2, 12503}, {3, 12504}, {4, 12505}};
constexpr LabelEntry kOT_BRIGT[] = {{0, 13780}, {1, 13781}, {2, 13782}, {3, 13783}, {4, 13784}, {5, 13785}, {6, 13786}, {7, 13787}, {8, 13788}, {9, 13789}, {10, 13790}};
constexpr LabelEntry kOT_SHRPN[] = {{0, 13791}, {1, 13792}, {2, 13793}, {3, 13794}, {4, 13795}, {5, 13796}, {6, 13797}, {7, 14815}, {8, 14816}, {9, 14817}};
constexpr LabelEntry kOT_SHRPNA[] = {{0, 12743}, {1, 12744}};
constexpr LabelEntry kOT_SPOTW[] = {{0, 13798}, {1, 13799}};
constexpr LabelEntry kGlossLevel[] = {{0, 12772}, {1, 12773}, {2, 12774}};
constexpr LabelEntry kOUT_BKLA[] = {{0, 13620}, {1, 13621}, {2, 13622}};
constexpr LabelEntry kOUT_BKLF[] = {{0, 13623}, {1, 13624}, {2, 13625}};
constexpr LabelEntry kOUT_PBSTF[] = {{0, 10119}};
constexpr LabelEntry kOUT_SPOS[] = {{0, 14199}, {1, 14200}};
constexpr LabelEntry kOUT_WTOR[] = {{0, 14219}, {1, 14545}, {2, 14220}};
constexpr LabelEntry kOUT_WTPO[] = {{0, 14221}, {1, 14222}, {2, 14223}, {3, 14224}, {4, 14225}};
constexpr LabelEntry kOUT_PGSR[] = {{0, 14863}, {1, 14866}};
// Code 0 uses the same id as GetValueLabel_OnOff's code 0; codes 2 and 3 are absent and read as
// empty.
constexpr LabelEntry kPG_FITTN[] = {{0, 10041}, {1, 14825}, {4, 14826}};
// Codes 1 and 2 are absent; code 3's entry is bypassed when GetValueLabel_OUT_BKLT gets a nonzero
// finisherFlag.
constexpr LabelEntry kOUT_BKLT[] = {{0, 14916}, {3, 10074}, {4, 10075}};
constexpr LabelEntry kOUT_PNCHL[] = {{0, 14929}, {1, 14930}, {2, 14931}};
// Code 200 shares its id with code 200 of kOUT_BOTH.
constexpr LabelEntry kOUT_PRPSB[] = {{0, 14932}, {1, 14933}, {2, 14934}, {200, 13302}};
constexpr LabelEntry kOUT_IMSR[] = {{0, 14684}, {1, 14685}, {2, 14686}, {3, 14694}};
constexpr LabelEntry kOUT_IMOR[] = {{0, 14687}, {1, 14688}, {2, 14689}};
constexpr LabelEntry kOUT_DFAS[] = {{0, 14774}, {1, 14775}, {2, 14776}, {3, 14777}, {4, 14778}, {5, 14779}};
constexpr LabelEntry kOUT_SQFS[] = {{0, 12030}, {1, 12031}, {2, 12032}, {3, 12033}, {4, 12034}};
constexpr LabelEntry kOUT_CPM[] = {{0, 12712}, {1, 12713}, {2, 12714}};
constexpr LabelEntry kOUT_CPT[] = {{0, 12715}, {1, 12716}, {2, 12717}, {3, 12718}, {4, 12719}};
constexpr LabelEntry kOUT_CPPL[] = {{0, 12721}, {1, 12722}, {2, 12723}, {3, 12724}, {4, 12725}};
constexpr LabelEntry kOUT_CPEM[] = {{0, 12726}, {1, 12727}};
constexpr LabelEntry kOUT_CPNO[] = {{0, 12768}, {1, 12769}, {2, 12770}};
constexpr LabelEntry kOUT_INR[] = {{0, 15046}, {1, 15047}, {2, 15048}};
// Codes are sparse and 0 is absent, so a code such as 3 or 0 yields an empty string.
constexpr LabelEntry kOUT_SMXFSZ[] = {{1, 13181}, {2, 13183}, {5, 13185}, {6, 13187}, {12, 13203}, {16, 13206}};
// These ids are the same ones kDOCOR_TAG uses for its codes 1 and 2.
constexpr LabelEntry kOUT_SMXFOR[] = {{1, 14828}, {2, 14829}};
// Code 2's id also serves as the fallback for every unlisted code in GetValueLabel_OUT_SMXROT.
constexpr LabelEntry kOUT_SMXROT[] = {{0, 10183}, {1, 10184}, {2, 10185}, {3, 10186}};
constexpr LabelEntry kOUT_FACE[] = {{0, 12161}, {1, 12162}};
constexpr LabelEntry kOUT_BOTH[] = {{0, 13041}, {1, 13042}, {2, 13043}, {3, 13044}, {4, 13045}, {200, 13302}};
constexpr LabelEntry kOUT_OFST[] = {{0, 12181}, {1, 12184}, {2, 12183}};
constexpr LabelEntry kOUT_TRAY[] = {{0, 12201}, {1, 12202}, {2, 13763}, {3, 13764}, {5, 13821}, {6, 13822}, {7, 14536}, {8, 14537}, {9, 15291}, {10, 14760}, {11, 14761}, {12, 14780}, {13, 12203}, {14, 12204}, {15, 12205}, {16, 12206}, {17, 10076}, {18, 10077}, {19, 10087}, {20, 10088}, {21, 15424}, {22, 15425}};
constexpr LabelEntry kOUT_FRST[] = {{0, 12221}, {1, 12222}};
constexpr LabelEntry kOUT_STPL[] = {{0, 12241}, {1, 12242}, {2, 12243}, {3, 12244}, {4, 12245}, {5, 12246}, {6, 12247}, {7, 12248}, {8, 12249}, {9, 12250}, {10, 12251}, {11, 12252}, {12, 12253}, {13, 12254}, {14, 12255}, {15, 12256}, {16, 12257}, {17, 12258}, {18, 14904}, {19, 14905}, {20, 14906}, {21, 14907}, {22, 14908}, {23, 14909}, {24, 14910}, {25, 14911}, {26, 14912}, {27, 14913}, {28, 14914}, {29, 14915}, {30, 12259}, {31, 12260}, {32, 15057}, {33, 15058}, {34, 15059}, {35, 15060}, {36, 10187}, {37, 10188}};
// No code 0, so a zero value yields an empty label.
constexpr LabelEntry kOUT_BKLB[] = {{1, 12441}, {2, 12442}};
constexpr LabelEntry kOUT_BKLS[] = {{0, 13765}, {1, 13766}, {2, 13767}};
constexpr LabelEntry kOUT_PNCH[] = {{0, 13768}, {1, 13769}, {2, 13770}, {3, 13771}, {4, 13772}, {5, 13773}, {6, 13774}, {7, 13775}, {8, 13776}, {9, 14919}, {10, 14920}, {11, 14921}, {12, 14922}, {13, 10189}};
constexpr LabelEntry kOUT_FOLD[] = {{0, 13777}, {1, 13778}, {2, 13779}, {3, 14923}, {4, 14924}, {5, 14925}, {6, 14926}, {7, 14927}, {8, 14928}, {11, 13836}, {12, 10190}};
constexpr LabelEntry kMEMO_CLR[] = {{0, 14211}, {1, 14212}, {2, 14213}, {3, 14214}, {4, 14215}, {5, 14216}, {6, 14217}, {7, 14218}};
constexpr LabelEntry kGR_DIRCT[] = {{0, 12301}, {1, 12302}, {2, 14142}};
constexpr LabelEntry kGR_PTITL[] = {{0, 12321}, {1, 12322}, {2, 12323}};
constexpr LabelEntry kDOCOR_TAG[] = {{0, 14827}, {1, 14828}, {2, 14829}};
constexpr LabelEntry kBUILD_PFCS_TAG[] = {{0, 14947}, {1, 14948}, {2, 14949}, {3, 14950}};
constexpr LabelEntry kInsertPosition[] = {{0, 14945}, {1, 14946}};
constexpr LabelEntry kPG_RANGE[] = {{0, 13802}, {1, 13833}, {2, 13834}, {3, 13835}};
constexpr LabelEntry kPG_DUPBF[] = {{0, 12001}, {1, 12002}, {2, 12003}, {3, 12004}, {4, 12005}};
constexpr LabelEntry kPG_RECDV[] = {{0, 14762}, {1, 14763}, {2, 14764}};
constexpr LabelEntry kPG_MTPRT[] = {{0, 12700}, {1, 12701}};
constexpr LabelEntry kPG_MTDP[] = {{0, 12702}, {1, 12703}, {2, 12704}, {3, 12705}};
constexpr LabelEntry kST_COAT[] = {{0, 14937}, {1, 14938}, {2, 14939}};
constexpr LabelEntry kST_CTTYP[] = {{0, 14940}, {1, 14941}, {2, 14942}, {3, 14943}, {4, 14944}};
constexpr LabelEntry kST_PPTYP[] = {{0, 14958}, {1, 14951}, {2, 14952}, {3, 14953}, {4, 14954}, {5, 14955}, {6, 14956}, {7, 14957}};
constexpr LabelEntry kSP_SAVEFT[] = {{0, 10067}, {1, 10068}, {2, 10069}};
constexpr LabelEntry kSP_SPOPT[] = {{0, 13461}, {1, 13462}, {2, 13463}};
constexpr LabelEntry kSP_PRFLT[] = {{0, 12261}, {1, 12262}, {2, 12263}};
constexpr LabelEntry kSP_VARIA[] = {{0, 12461}, {1, 12462}, {2, 12463}};
constexpr LabelEntry kSP_MEMOT[] = {{0, 12271}, {1, 12272}, {2, 12273}, {3, 12274}, {4, 14201}, {5, 14202}, {6, 14203}, {7, 14204}, {8, 14205}, {9, 14206}, {10, 14207}, {11, 14208}, {12, 14209}, {13, 14210}};
constexpr LabelEntry kPR_PDFP[] = {{0, 14690}, {1, 14691}, {2, 14692}, {3, 14693}};
constexpr LabelEntry kPR_PDFX[] = {{0, 12740}, {1, 12741}, {2, 12775}};
constexpr LabelEntry kPR_PDFXD[] = {{0, 12710}, {1, 12711}};
constexpr LabelEntry kPR_SPPRFLT[] = {{0, 12745}, {1, 12746}, {2, 12747}};
constexpr LabelEntry kPP_MFROMN[] = {{0, 14238}, {1, 14239}};
constexpr LabelEntry kNR_CFCONT[] = {{0, 14240}, {1, 14241}, {2, 14242}, {3, 14243}, {4, 14244}};
constexpr LabelEntry kNR_CFBINA[] = {{0, 14245}, {1, 14246}, {2, 14247}, {3, 14248}, {4, 14249}};
// Scanned in order before the numbered range and kCL_SIMLT, and the first match wins. For example,
// code 12 with model type 16 to 20 loads 10060 rather than kCL_SIMLT's 13433.
constexpr ModelVariant kCL_SIMLT_ByModel[] = {{10, 18, 19, 0, 10172}, {11, 16, 20, 0, 15079}, {12, 16, 20, 0, 10060}, {13, 16, 20, 0, 15078}, {15, 16, 16, 0, 10063}, {130, 16, 20, 0, 10061}, {131, 16, 19, 17, 10062}, {160, 16, 19, 17, 10057}, {161, 16, 19, 17, 10058}, {162, 16, 19, 17, 10059}, {178, 17, 20, 0, 10171}};
// clang-format on

} // namespace

// Only 1 and 0 have wording and any other code yields an empty string; the unnamed second
// parameter is ignored, giving the same (code, int) shape most labellers here share.
CString GetValueLabel_OnOff(int code, int) {
    if (code == 1)
        return LoadValueText(10040);
    return code == 0 ? LoadValueText(10041) : CString();
}

// Each FormatNumberedLabel_ passes its number unchanged to FormatValueText with its own template
// id; callers do any shift from code to displayed number, such as code + 1 or code - 10.
CString FormatNumberedLabel_CL_RGBMD(int number) {
    return FormatValueText(12046, number);
}
CString FormatNumberedLabel_CL_OUTPF(int number) {
    return FormatValueText(12111, number);
}
CString FormatNumberedLabel_CL_SIMLT(int number) {
    return FormatValueText(12128, number);
}
CString FormatNumberedLabel_CL_ADUSR(int number) {
    return FormatValueText(12142, number);
}
CString FormatNumberedLabel_CL_TCFI(int number) {
    return FormatValueText(14151, number);
}
CString FormatNumberedLabel_CL_PRPR(int number) {
    return FormatValueText(14154, number);
}
CString FormatNumberedLabel_CL_RIPR(int number) {
    return FormatValueText(14160, number);
}
CString FormatNumberedLabel_CL_CIPR(int number) {
    return FormatValueText(14161, number);
}
CString FormatNumberedLabel_PR_PPRF(int number) {
    return FormatValueText(14226, number);
}
CString FormatNumberedLabel_OT_IMGC(int number) {
    return FormatValueText(14237, number);
}
CString FormatNumberedLabel_NR_TEMPL(int number) {
    return FormatValueText(14250, number);
}
CString FormatNumberedLabel_SettingsFileIndex(int number) {
    return FormatValueText(14526, number);
}
CString FormatNumberedLabel_OUT_PGST(int number) {
    return FormatValueText(14870, number);
}
CString FormatNumberedLabel_OUT_IDXSTF(int number) {
    return FormatValueText(14289, number);
}
// Shared by GetValueLabel_CL_RPCL, GetValueLabel_CL_SCCPRF and GetValueLabel_OT_ATRPRS, so
// changing this template id changes the numbered labels of all three.
CString FormatNumberedLabel_CL_RPCL(int number) {
    return FormatValueText(12000, number);
}
CString FormatNumberedLabel_OUT_PBSTF(int number) {
    return FormatValueText(10120, number);
}
CString FormatNumberedLabel_OUT_IMTE(int number) {
    return FormatValueText(14283, number);
}
CString FormatNumberedLabel_OUT_CPRP(int number) {
    return FormatValueText(12720, number);
}

// Model type 2 swaps the wording of codes 0 and 1 only; other model types, and codes 2 to 4, read
// from kCL_CMODE.
CString GetValueLabel_CL_CMODE(int code, int modelType) {
    if (modelType == 2 && code == 0)
        return LoadValueText(13295);
    if (modelType == 2 && code == 1)
        return LoadValueText(13297);
    return LabelOf(kCL_CMODE, code);
}

// Only code 1 under model type 2 is overridden; all other cases use kCL_PMODE.
CString GetValueLabel_CL_PMODE(int code, int modelType) {
    if (modelType == 2 && code == 1)
        return LoadValueText(12023);
    return LabelOf(kCL_PMODE, code);
}

// Codes 11 to 110 are shown as 1 to 100 (code 11 gives 1 and code 110 gives 100); the range is
// tested before the table, though no table code lies inside it.
CString GetValueLabel_CL_RGBMD(int code, int) {
    if (code >= 11 && code <= 110)
        return FormatNumberedLabel_CL_RGBMD(code - 10);
    return LabelOf(kCL_RGBMD, code);
}

CString GetValueLabel_CL_WHITE(int code, int) {
    return LabelOf(kCL_WHITE, code);
}

CString GetValueLabel_CL_GAMMA(int code, int) {
    return LabelOf(kCL_GAMMA, code);
}

// The number shown equals the code with no shift, so code 5 shows 5; code 0 falls through to the
// table.
CString GetValueLabel_CL_OUTPF(int code, int) {
    if (code >= 1 && code <= 100)
        return FormatNumberedLabel_CL_OUTPF(code);
    return LabelOf(kCL_OUTPF, code);
}

CString GetValueLabel_CL_OUTIT(int code, int) {
    return LabelOf(kCL_OUTIT, code);
}

// Three stages in priority order: model-specific variants, then the numbered range, then the plain
// table. Code 131 with model type 17 is excluded by its variant and loads 13759 from kCL_SIMLT,
// while model type 18 loads 10062. Code 20 is formatted as 1 and code 119 as 100.
CString GetValueLabel_CL_SIMLT(int code, int modelType) {
    for (const ModelVariant& variant : kCL_SIMLT_ByModel)
        if (variant.code == code && modelType >= variant.firstModel && modelType <= variant.lastModel &&
            (variant.exceptModel == 0 || modelType != variant.exceptModel))
            return LoadValueText(variant.id);
    if (code >= 20 && code <= 119)
        return FormatNumberedLabel_CL_SIMLT(code - 19);
    return LabelOf(kCL_SIMLT, code);
}

CString GetValueLabel_CL_ADUSR(int code, int) {
    if (code >= 1 && code <= 100)
        return FormatNumberedLabel_CL_ADUSR(code);
    return LabelOf(kCL_ADUSR, code);
}

CString GetValueLabel_CL_RPCL(int code, int) {
    if (code >= 1 && code <= 100)
        return FormatNumberedLabel_CL_RPCL(code);
    return LabelOf(kCL_RPCL, code);
}

// A zero-based code is shown one-based, 0 as 1 and 99 as 100; there is no table, so anything else,
// negatives included, yields an empty string.
CString GetValueLabel_CL_CIPR(int code, int) {
    if (code >= 0 && code <= 99)
        return FormatNumberedLabel_CL_CIPR(code + 1);
    return CString();
}

CString GetValueLabel_CL_RICR(int code, int) {
    return LabelOf(kCL_RICR, code);
}

CString GetValueLabel_CL_CICR(int code, int) {
    return LabelOf(kCL_CICR, code);
}

CString GetValueLabel_CL_RIKS(int code, int) {
    return LabelOf(kCL_RIKS, code);
}

CString GetValueLabel_CL_SHRP(int code, int) {
    return LabelOf(kCL_SHRP, code);
}

CString GetValueLabel_CL_BRGT(int code, int) {
    return LabelOf(kCL_BRGT, code);
}

CString GetValueLabel_CL_VIVD(int code, int) {
    return LabelOf(kCL_VIVD, code);
}

CString GetValueLabel_CL_CNTR(int code, int) {
    return LabelOf(kCL_CNTR, code);
}

// modelType is accepted but discarded. colourMode changes only code 1, and only for values 3 or 4.
// Codes 2 to 101 reuse the CL_RPCL template with code - 1, so 2 shows 1. Code 0 comes from
// kCL_SCCPRF.
CString GetValueLabel_CL_SCCPRF(int code, int colourMode, int modelType) {
    (void)modelType;
    if (code == 1 && (colourMode == 3 || colourMode == 4))
        return LoadValueText(14902);
    if (code >= 2 && code <= 101)
        return FormatNumberedLabel_CL_RPCL(code - 1);
    return LabelOf(kCL_SCCPRF, code);
}

CString GetValueLabel_CL_SCCINT(int code, int) {
    return LabelOf(kCL_SCCINT, code);
}

CString GetValueLabel_CL_TOTO2(int code, int) {
    return LabelOf(kCL_TOTO2, code);
}

CString GetValueLabel_CL_TCFI(int code, int) {
    // Codes 1 to 100 are shown unshifted; code 0 comes from the table and all others are empty.
    if (code >= 1 && code <= 100)
        return FormatNumberedLabel_CL_TCFI(code);
    return LabelOf(kCL_TCFI, code);
}

CString GetValueLabel_CL_ILCL(int code, int) {
    return LabelOf(kCL_ILCL, code);
}

// Zero-based like CL_CIPR: 0 shows 1 and 99 shows 100; other codes are empty.
CString GetValueLabel_CL_PRPR(int code, int) {
    if (code >= 0 && code <= 99)
        return FormatNumberedLabel_CL_PRPR(code + 1);
    return CString();
}

CString GetValueLabel_CL_TOTO(int code, int) {
    return LabelOf(kCL_TOTO, code);
}

// Same zero-based shift as CL_PRPR, with its own template id.
CString GetValueLabel_CL_RIPR(int code, int) {
    if (code >= 0 && code <= 99)
        return FormatNumberedLabel_CL_RIPR(code + 1);
    return CString();
}

CString GetValueLabel_BS_RIPMODE(int code, int) {
    return LabelOf(kBS_RIPMODE, code);
}

CString GetValueLabel_OT_IMGQ(int code, int) {
    return LabelOf(kOT_IMGQ, code);
}

CString GetValueLabel_OT_TXTQ(int code, int) {
    return LabelOf(kOT_TXTQ, code);
}

CString GetValueLabel_OT_SCPE(int code, int) {
    return LabelOf(kOT_SCPE, code);
}

// Only model type 9 changes the wording, and only for code 6; other model types read 14893 for
// that code.
CString GetValueLabel_OT_IMGS(int code, int modelType) {
    if (modelType == 9 && code == 6)
        return LoadValueText(14898);
    return LabelOf(kOT_IMGS, code);
}

// Codes 1 to 100 are numbered unshifted; 0 and 201 come from kOT_IMGC, and 101 to 200 are empty.
CString GetValueLabel_OT_IMGC(int code, int) {
    if (code >= 1 && code <= 100)
        return FormatNumberedLabel_OT_IMGC(code);
    return LabelOf(kOT_IMGC, code);
}

CString GetValueLabel_OT_PSOP(int code, int) {
    return LabelOf(kOT_PSOP, code);
}

CString GetValueLabel_OT_IMGEH(int code, int) {
    return LabelOf(kOT_IMGEH, code);
}

// Codes 1 to 100 use the CL_RPCL template, so they read exactly like GetValueLabel_CL_RPCL's
// labels for the same code.
CString GetValueLabel_OT_ATRPRS(int code, int) {
    if (code >= 1 && code <= 100)
        return FormatNumberedLabel_CL_RPCL(code);
    return LabelOf(kOT_ATRPRS, code);
}

CString GetValueLabel_OT_USEICUID(int code, int) {
    return LabelOf(kOT_USEICUID, code);
}

CString GetValueLabel_OT_COMPO(int code, int) {
    return LabelOf(kOT_COMPO, code);
}

CString GetValueLabel_OT_HAIRW(int code, int) {
    return LabelOf(kOT_HAIRW, code);
}

CString GetValueLabel_OT_OVPRW(int code, int) {
    return LabelOf(kOT_OVPRW, code);
}

CString GetValueLabel_OT_BRIGT(int code, int) {
    return LabelOf(kOT_BRIGT, code);
}

CString GetValueLabel_OT_SHRPN(int code, int) {
    return LabelOf(kOT_SHRPN, code);
}

CString GetValueLabel_OT_SHRPNA(int code, int) {
    return LabelOf(kOT_SHRPNA, code);
}

CString GetValueLabel_OT_SPOTW(int code, int) {
    return LabelOf(kOT_SPOTW, code);
}

// Zero-based index shown one-based, 0 as 1; codes outside 0 to 99 are empty.
CString GetValueLabel_SettingsFileIndex(int code, int) {
    if (code >= 0 && code <= 99)
        return FormatNumberedLabel_SettingsFileIndex(code + 1);
    return CString();
}

CString GetValueLabel_GlossLevel(int code, int) {
    return LabelOf(kGlossLevel, code);
}

CString GetValueLabel_OUT_BKLA(int code, int) {
    return LabelOf(kOUT_BKLA, code);
}

CString GetValueLabel_OUT_BKLF(int code, int) {
    return LabelOf(kOUT_BKLF, code);
}

// Codes 1 to 100 are numbered unshifted; code 0 comes from the table.
CString GetValueLabel_OUT_PBSTF(int code, int) {
    if (code >= 1 && code <= 100)
        return FormatNumberedLabel_OUT_PBSTF(code);
    return LabelOf(kOUT_PBSTF, code);
}

CString GetValueLabel_OUT_SPOS(int code, int) {
    return LabelOf(kOUT_SPOS, code);
}

CString GetValueLabel_OUT_WTOR(int code, int) {
    return LabelOf(kOUT_WTOR, code);
}

CString GetValueLabel_OUT_WTPO(int code, int) {
    return LabelOf(kOUT_WTPO, code);
}

CString GetValueLabel_OUT_PGSR(int code, int) {
    return LabelOf(kOUT_PGSR, code);
}

// Zero-based code shown one-based; codes outside 0 to 99 yield an empty string.
CString GetValueLabel_OUT_PGST(int code, int) {
    if (code >= 0 && code <= 99)
        return FormatNumberedLabel_OUT_PGST(code + 1);
    return CString();
}

CString GetValueLabel_PG_FITTN(int code, int) {
    return LabelOf(kPG_FITTN, code);
}

// Numbers shown unshifted, and there is no table, so code 0 and anything above 100 are empty.
CString GetValueLabel_OUT_IDXSTF(int code, int) {
    if (code >= 1 && code <= 100)
        return FormatNumberedLabel_OUT_IDXSTF(code);
    return CString();
}

// finisherFlag matters only for code 3, and any nonzero value selects the alternative wording;
// modelType is discarded.
CString GetValueLabel_OUT_BKLT(int code, int modelType, int finisherFlag) {
    (void)modelType;
    if (code == 3 && finisherFlag != 0)
        return LoadValueText(10180);
    return LabelOf(kOUT_BKLT, code);
}

CString GetValueLabel_OUT_PNCHL(int code, int) {
    return LabelOf(kOUT_PNCHL, code);
}

CString GetValueLabel_OUT_PRPSB(int code, int) {
    return LabelOf(kOUT_PRPSB, code);
}

// Same unshifted 1 to 100 pattern as OUT_IDXSTF; code 0 is empty.
CString GetValueLabel_OUT_IMTE(int code, int) {
    if (code >= 1 && code <= 100)
        return FormatNumberedLabel_OUT_IMTE(code);
    return CString();
}

CString GetValueLabel_OUT_IMSR(int code, int) {
    return LabelOf(kOUT_IMSR, code);
}

CString GetValueLabel_OUT_IMOR(int code, int) {
    return LabelOf(kOUT_IMOR, code);
}

CString GetValueLabel_OUT_DFAS(int code, int) {
    return LabelOf(kOUT_DFAS, code);
}

CString GetValueLabel_OUT_SQFS(int code, int) {
    return LabelOf(kOUT_SQFS, code);
}

CString GetValueLabel_OUT_CPM(int code, int) {
    return LabelOf(kOUT_CPM, code);
}

CString GetValueLabel_OUT_CPT(int code, int) {
    return LabelOf(kOUT_CPT, code);
}

CString GetValueLabel_OUT_CPRP(int code, int) {
    // Every code is formatted, the unset -1 included: this label never reads empty.
    return FormatNumberedLabel_OUT_CPRP(code);
}

CString GetValueLabel_OUT_CPPL(int code, int) {
    return LabelOf(kOUT_CPPL, code);
}

CString GetValueLabel_OUT_CPEM(int code, int) {
    return LabelOf(kOUT_CPEM, code);
}

CString GetValueLabel_OUT_CPNO(int code, int) {
    return LabelOf(kOUT_CPNO, code);
}

CString GetValueLabel_OUT_INR(int code, int) {
    return LabelOf(kOUT_INR, code);
}

CString GetValueLabel_OUT_SMXFSZ(int code, int) {
    return LabelOf(kOUT_SMXFSZ, code);
}

CString GetValueLabel_OUT_SMXFOR(int code, int) {
    return LabelOf(kOUT_SMXFOR, code);
}

// Unknown codes, whether negative or above 3, fall back to code 2's id, so this labeller never
// takes the empty-string path.
CString GetValueLabel_OUT_SMXROT(int code, int) {
    // The table text is loaded first; FindEntry then decides whether it or the fallback is
    // returned.
    const CString text = LabelOf(kOUT_SMXROT, code);
    return FindEntry(kOUT_SMXROT, code) ? text : LoadValueText(10185);
}

CString GetValueLabel_OUT_FACE(int code, int) {
    return LabelOf(kOUT_FACE, code);
}

CString GetValueLabel_OUT_BOTH(int code, int) {
    return LabelOf(kOUT_BOTH, code);
}

CString GetValueLabel_OUT_OFST(int code, int) {
    return LabelOf(kOUT_OFST, code);
}

// Code 4 is absent from kOUT_TRAY, so it yields an empty string, as do codes above 22.
CString GetValueLabel_OUT_TRAY(int code, int) {
    return LabelOf(kOUT_TRAY, code);
}

CString GetValueLabel_OUT_FRST(int code, int) {
    return LabelOf(kOUT_FRST, code);
}

CString GetValueLabel_OUT_STPL(int code, int) {
    return LabelOf(kOUT_STPL, code);
}

CString GetValueLabel_OUT_BKLB(int code, int) {
    return LabelOf(kOUT_BKLB, code);
}

// Any code other than 0, unknown or negative ones included, gets the second wording.
CString GetValueLabel_OUT_BKLE(int code, int) {
    return LoadValueText(code == 0 ? 13626 : 13627);
}

CString GetValueLabel_OUT_BKLS(int code, int) {
    return LabelOf(kOUT_BKLS, code);
}

CString GetValueLabel_OUT_PNCH(int code, int) {
    return LabelOf(kOUT_PNCH, code);
}

// kOUT_FOLD skips codes 9 and 10, so they yield empty strings.
CString GetValueLabel_OUT_FOLD(int code, int) {
    return LabelOf(kOUT_FOLD, code);
}

CString GetValueLabel_MEMO_CLR(int code, int) {
    return LabelOf(kMEMO_CLR, code);
}

CString GetValueLabel_GR_DIRCT(int code, int) {
    return LabelOf(kGR_DIRCT, code);
}

CString GetValueLabel_GR_PTITL(int code, int) {
    return LabelOf(kGR_PTITL, code);
}

CString GetValueLabel_DOCOR_TAG(int code, int) {
    return LabelOf(kDOCOR_TAG, code);
}

CString GetValueLabel_BUILD_PFCS_TAG(int code, int) {
    return LabelOf(kBUILD_PFCS_TAG, code);
}

CString GetValueLabel_InsertPosition(int code, int) {
    return LabelOf(kInsertPosition, code);
}

CString GetValueLabel_PG_RANGE(int code, int) {
    return LabelOf(kPG_RANGE, code);
}

CString GetValueLabel_PG_DUPBF(int code, int) {
    return LabelOf(kPG_DUPBF, code);
}

CString GetValueLabel_PG_RECDV(int code, int) {
    return LabelOf(kPG_RECDV, code);
}

CString GetValueLabel_PG_MTPRT(int code, int) {
    return LabelOf(kPG_MTPRT, code);
}

CString GetValueLabel_PG_MTDP(int code, int) {
    return LabelOf(kPG_MTDP, code);
}

CString GetValueLabel_ST_COAT(int code, int) {
    return LabelOf(kST_COAT, code);
}

CString GetValueLabel_ST_CTTYP(int code, int) {
    return LabelOf(kST_CTTYP, code);
}

CString GetValueLabel_ST_PPTYP(int code, int) {
    return LabelOf(kST_PPTYP, code);
}

CString GetValueLabel_SP_SAVEFT(int code, int) {
    return LabelOf(kSP_SAVEFT, code);
}

CString GetValueLabel_SP_SPOPT(int code, int) {
    return LabelOf(kSP_SPOPT, code);
}

CString GetValueLabel_SP_PRFLT(int code, int) {
    return LabelOf(kSP_PRFLT, code);
}

CString GetValueLabel_SP_VARIA(int code, int) {
    return LabelOf(kSP_VARIA, code);
}

CString GetValueLabel_SP_MEMOT(int code, int) {
    return LabelOf(kSP_MEMOT, code);
}

// Zero-based code shown one-based, 0 as 1; codes outside 0 to 99 are empty.
CString GetValueLabel_PR_PPRF(int code, int) {
    if (code >= 0 && code <= 99)
        return FormatNumberedLabel_PR_PPRF(code + 1);
    return CString();
}

CString GetValueLabel_PR_PDFP(int code, int) {
    return LabelOf(kPR_PDFP, code);
}

CString GetValueLabel_PR_PDFX(int code, int) {
    return LabelOf(kPR_PDFX, code);
}

CString GetValueLabel_PR_PDFXD(int code, int) {
    return LabelOf(kPR_PDFXD, code);
}

CString GetValueLabel_PR_SPPRFLT(int code, int) {
    return LabelOf(kPR_SPPRFLT, code);
}

CString GetValueLabel_PP_MFROMN(int code, int) {
    return LabelOf(kPP_MFROMN, code);
}

CString GetValueLabel_NR_CFCONT(int code, int) {
    return LabelOf(kNR_CFCONT, code);
}

CString GetValueLabel_NR_CFBINA(int code, int) {
    return LabelOf(kNR_CFBINA, code);
}

// Same zero-based shift, with the NR_TEMPL template; codes outside 0 to 99 yield an empty string.
CString GetValueLabel_NR_TEMPL(int code, int) {
    if (code >= 0 && code <= 99)
        return FormatNumberedLabel_NR_TEMPL(code + 1);
    return CString();
}
