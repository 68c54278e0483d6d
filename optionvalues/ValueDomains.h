#pragma once
// Value domains of the print options: for each option the codes it may take on a printer of a given
// model type, in the order its choice list shows them. The position of a code in the list is its
// choice index.
//
// Every builder appends to the caller's list and never clears it; pass an empty list. Model types
// outside the cases a builder names (0, -1, above 20) take the builder's "any other" group. The
// option argument is 0 unless a builder says otherwise; builders that need neither argument may be
// called with the list alone.

#include <vector>

using ValueList = std::vector<int>;

// Scans from the start; on a hit stores the position through index (when given) and returns true.
// The index is set to 0 on entry, so it reads 0 after a miss.
bool FindCodeInList(int code, const ValueList& list, int* index);

// A plain acceptance test for one code; non-zero accepts.
using CodePredicate = int (*)(int code);

// Appends code when the predicate is null, accepts it, or the code is -1.
void AppendIfAccepted(CodePredicate predicate, int code, ValueList& list);

// The screening codes of the image-quality detail page: the OT_IMGS list (colour mode -1) of the model
// type in the detail page's own numbering (LabelIndexToScreenCode), each passed through AppendIfAccepted.
void BuildDetailOriginalTypes(ValueList& list, int modelType, CodePredicate predicate);

// Paper and page layout
void BuildAllowedValues_PG_RANGE(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_PG_DUPBF(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_PG_FITTN(ValueList& list, int modelType = 0, int option = 0); // also OUT_IMFI
void BuildAllowedValues_DOCOR_TAG(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_PG_RECDV(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_PG_MTPRT(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_PG_MTDP(ValueList& list, int modelType = 0, int option = 0);

// Colour. "numberedOnly" options leave out the fixed entries before the numbered block.
void BuildAllowedValues_CL_CMODE(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_PMODE(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_RGBMD(ValueList& list, int modelType = 0, int numberedOnly = 0);
void BuildAllowedValues_CL_RGBMD_Scene(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_WHITE(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_GAMMA(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_OUTPF(ValueList& list, int numberedOnly = 0); // takes no model type
void BuildAllowedValues_CL_OUTIT(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_SIMLT(ValueList& list, int modelType = 0, int numberedOnly = 0);
void BuildAllowedValues_CL_ADUSR(ValueList& list, int modelType = 0, int numberedOnly = 0); // CL_ADUSRI/T too
void BuildAllowedValues_CL_TCFI(ValueList& list, int modelType = 0, int numberedOnly = 0);  // also CL_TCFC
void BuildAllowedValues_CL_ILCL(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_PRPR(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_TOTO(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_TOTO2(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_RIPR(ValueList& list, int modelType = 0, int option = 0); // CL_RTPR, CL_RXPR
void BuildAllowedValues_CL_CIPR(ValueList& list, int modelType = 0, int option = 0); // CL_CTPR, CL_CXPR
// These two take the option key's text (or null) in place of the model type.
void BuildAllowedValues_CL_RICR(ValueList& list, const char* key = nullptr, int option = 0); // CL_RTCR
void BuildAllowedValues_CL_CICR(ValueList& list, const char* key = nullptr, int option = 0); // CL_CTCR, CL_CXCR
void BuildAllowedValues_CL_RIKS(ValueList& list, int modelType = 0, int option = 0);         // CL_RTKS, CL_RKSU
void BuildAllowedValues_CL_SHRP(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_BRGT(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_VIVD(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_CNTR(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_CL_RPCL(ValueList& list, int modelType = 0, int numberedOnly = 0);
void BuildAllowedValues_CL_SCCPRF(ValueList& list, int modelType = 0, int numberedOnly = 0);
void BuildAllowedValues_CL_SCCINT(ValueList& list, int modelType = 0, int option = 0);

// Image quality
void BuildAllowedValues_OT_COMPO(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OT_BRIGT(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OT_SHRPN(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OT_SHRPNA(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_GlossLevel(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OT_SPOTW(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OT_HAIRW(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OT_OVPRW(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OT_IMGQ(ValueList& list, int modelType = 0, int option = 0); // also OT_GRAD
void BuildAllowedValues_OT_TXTQ(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OT_SCPE(ValueList& list, int modelType = 0, int option = 0);
// colourMode: the CL_CMODE value the page works with, -1 when unset (choice lists pass -1). Also OT_TXTS.
void BuildAllowedValues_OT_IMGS(ValueList& list, int modelType, int colourMode);
void BuildAllowedValues_OT_IMGC(ValueList& list, int modelType = 0, int numberedOnly = 0); // also OT_TXTC
void BuildAllowedValues_OT_PSOP(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OT_IMGEH(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OT_ATRPRS(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OT_USEICUID(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_SettingsFileIndex(ValueList& list, int modelType = 0, int option = 0);

// Output, finishing and layout
void BuildAllowedValues_OUT_FACE(ValueList& list, int modelType = 0, int option = 0);
// withDuplexVariants non-zero adds 3 and 4; jobSettingEntry non-zero puts 200 ("use the job's setting") first.
void BuildAllowedValues_OUT_BOTH(ValueList& list, int withDuplexVariants = 0, int jobSettingEntry = 0);
void BuildAllowedValues_OUT_OFST(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_TRAY(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_FRST(ValueList& list, int modelType = 0, int option = 0);
// extended non-zero keeps the extended staple positions 18-29 selectable.
void BuildAllowedValues_OUT_STPL(ValueList& list, int modelType = 0, int extended = 0);
void BuildAllowedValues_OUT_BKLB(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_BKLA(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_BKLF(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_BKLS(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_BKLT(ValueList& list, int modelType = 0, int option = 0); // also OUT_IMFN
// extended non-zero keeps the extended punch kinds 9-12 selectable.
void BuildAllowedValues_OUT_PNCH(ValueList& list, int modelType = 0, int extended = 0);
void BuildAllowedValues_OUT_PNCHL(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_FOLD(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_SPOS(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_WTOR(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_WTPO(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_PGSR(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_PGST(ValueList& list, int modelType = 0, int option = 0); // also OUT_IMPGS
void BuildAllowedValues_OUT_IMTE(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_IMSR(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_IMOR(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_DFAS(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_IDXSTF(ValueList& list, int modelType = 0, int option = 0);
// jobSettingEntry non-zero puts 200 ("use the job's setting") first.
void BuildAllowedValues_OUT_PRPSB(ValueList& list, int modelType = 0, int jobSettingEntry = 0);
void BuildAllowedValues_OUT_CPM(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_CPT(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_CPRP(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_CPPL(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_CPEM(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_CPNO(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_SQFS(ValueList& list, int modelType = 0, int option = 0); // OUT_ISQFS, OUT_BSQFS
void BuildAllowedValues_OUT_INR(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_SMXFSZ(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_OUT_SMXFOR(ValueList& list, int modelType = 0, int option = 0); // also OUT_SMXMOR
void BuildAllowedValues_OUT_SMXROT(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_InsertPosition(ValueList& list, int modelType = 0, int option = 0);

// Special pages, memo, graphics, preflight, stock and build options
void BuildAllowedValues_SP_SPOPT(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_SP_PRFLT(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_SP_VARIA(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_SP_MEMOT(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_MEMO_CLR(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_GR_DIRCT(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_GR_PTITL(ValueList& list, int modelType = 0, int option = 0);
// onlyFirst non-zero leaves code 1 alone.
void BuildAllowedValues_PR_PDFP(ValueList& list, int modelType = 0, int onlyFirst = 0);
void BuildAllowedValues_PR_PPRF(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_PR_PDFX(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_PR_PDFXD(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_PR_SPPRFLT(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_PP_MFROMN(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_NR_CFCONT(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_NR_CFBINA(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_NR_TEMPL(ValueList& list, int modelType = 0, int option = 0);
void BuildAllowedValues_ST_COAT(ValueList& list, int modelType = 0, int option = 0);        // the eleven *COAT keys
void BuildAllowedValues_ST_CTTYP(ValueList& list, int modelType = 0, int option = 0);       // the eleven *CTTYP keys
void BuildAllowedValues_ST_PPTYP(ValueList& list, int modelType = 0, int option = 0);       // the eleven *PPTYP keys
void BuildAllowedValues_BUILD_PFCS_TAG(ValueList& list, int modelType = 0, int option = 0); // also BUILD_PBCS_TAG

// Paper types of PG_PTYPE and PG_PTYPEB.
void BuildAllowedValues_PG_PTYPE(ValueList& list, int modelType = 0, int option = 0);
// Weight classes of PG_MTWT, PG_MTWTB and OUT_IDXWT for one paper type (model types 13, 14, 16-20 only).
// A null list returns at once. With defaultWeight given, also stores the default weight class: the model
// type's record default when the list holds it, else the first code, else -1 (untouched when the model
// type has no weight list).
void BuildAllowedValues_PG_MTWT(ValueList* list, int modelType, int paperType, int* defaultWeight = nullptr);
// Paper colours of PG_PPCL, PG_PPCLB and the stock colour keys; paperType is accepted and not used.
void BuildAllowedValues_PG_PPCL(ValueList& list, int modelType = 0, int paperType = 0);
// Paper types the tray paper settings page offers for a tray.
void BuildAllowedValues_TrayPaperType(ValueList& list, int modelType = 0, int option = 0);
