#pragma once
// Choice lists: the texts a combo box shows for an option, one per code of the option's value list
// and in its order, so that entry i names the code at position i of the same builder's list. Each
// member appends to the tail of the caller's list (a null list is left alone); a code without a text
// appends the empty text. The keys each member serves are listed beside it.

#include "platform/base/afx.h"

void BuildChoiceList_OnOff(CStringList* list, int modelType);                      // the two-valued keys (kOnOffKeys)
void BuildChoiceList_BUILD_PFCS_TAG(CStringList* list, int modelType);             // BUILD_PFCS_TAG, BUILD_PBCS_TAG
void BuildChoiceList_CL_ADUSR(CStringList* list, int modelType);                   // CL_ADUSRI, CL_ADUSRT, CL_ADUSR
void BuildChoiceList_CL_BRGT(CStringList* list, int modelType);                    // CL_BRGT
void BuildChoiceList_CL_CICR(CStringList* list, const char* key, int modelType);   // CL_CICR, CL_CTCR, CL_CXCR
void BuildChoiceList_CL_CIPR(CStringList* list, int modelType);                    // CL_CIPR, CL_CTPR, CL_CXPR
void BuildChoiceList_CL_CMODE(CStringList* list, int modelType);                   // CL_CMODE
void BuildChoiceList_CL_CNTR(CStringList* list, int modelType);                    // CL_CNTR
void BuildChoiceList_CL_GAMMA(CStringList* list, int modelType);                   // CL_GAMMA
void BuildChoiceList_CL_ILCL(CStringList* list, int modelType);                    // CL_ILCL
void BuildChoiceList_CL_OUTIT(CStringList* list, int modelType);                   // CL_OUTIT
void BuildChoiceList_CL_OUTPF(CStringList* list, int modelType);                   // CL_OUTPF
void BuildChoiceList_CL_PMODE(CStringList* list, int modelType);                   // CL_PMODE
void BuildChoiceList_CL_PRPR(CStringList* list, int modelType);                    // CL_PRPR
void BuildChoiceList_CL_RGBMD(CStringList* list, int modelType);                   // CL_RGBMD
void BuildChoiceList_CL_RICR(CStringList* list, const char* key, int modelType);   // CL_RICR, CL_RTCR
void BuildChoiceList_CL_RIKS(CStringList* list, int modelType);                    // CL_RIKS, CL_RTKS, CL_RKSU
void BuildChoiceList_CL_RIPR(CStringList* list, int modelType);                    // CL_RIPR, CL_RTPR, CL_RXPR
void BuildChoiceList_CL_RPCL(CStringList* list, int modelType);                    // CL_RPCL
void BuildChoiceList_CL_SCCINT(CStringList* list, int modelType);                  // CL_SCCINT
void BuildChoiceList_CL_SCCPRF(CStringList* list, int colourMode, int modelType);  // CL_SCCPRF
void BuildChoiceList_CL_SHRP(CStringList* list, int modelType);                    // CL_SHRP
void BuildChoiceList_CL_SIMLT(CStringList* list, int modelType);                   // CL_SIMLT
void BuildChoiceList_CL_TCFI(CStringList* list, int modelType);                    // CL_TCFI, CL_TCFC
void BuildChoiceList_CL_TOTO(CStringList* list, int modelType);                    // CL_TOTO2, CL_TOTO
void BuildChoiceList_CL_VIVD(CStringList* list, int modelType);                    // CL_VIVD
void BuildChoiceList_CL_WHITE(CStringList* list, int modelType);                   // CL_WHITE
void BuildChoiceList_GR_DIRCT(CStringList* list, int modelType);                   // GR_DIRCT
void BuildChoiceList_GR_PTITL(CStringList* list, int modelType);                   // GR_PTITL
void BuildChoiceList_MEMO_CLR(CStringList* list, int modelType);                   // MEMO_CLR
void BuildChoiceList_NR_CFBINA(CStringList* list, int modelType);                  // NR_CFBINA
void BuildChoiceList_NR_CFCONT(CStringList* list, int modelType);                  // NR_CFCONT
void BuildChoiceList_NR_TEMPL(CStringList* list, int modelType);                   // NR_TEMPL
void BuildChoiceList_OT_ATRPRS(CStringList* list, int modelType);                  // OT_ATRPRS
void BuildChoiceList_OT_BRIGT(CStringList* list, int modelType);                   // OT_BRIGT
void BuildChoiceList_OT_COMPO(CStringList* list, int modelType);                   // OT_COMPO
void BuildChoiceList_OT_HAIRW(CStringList* list, int modelType);                   // OT_HAIRW
void BuildChoiceList_OT_IMGC(CStringList* list, int modelType);                    // OT_IMGC, OT_TXTC
void BuildChoiceList_OT_IMGEH(CStringList* list, int modelType);                   // OT_IMGEH
void BuildChoiceList_OT_IMGQ(CStringList* list, int modelType);                    // OT_IMGQ, OT_GRAD
void BuildChoiceList_OT_IMGS(CStringList* list, int modelType);                    // OT_IMGS, OT_TXTS
void BuildChoiceList_OT_OVPRW(CStringList* list, int modelType);                   // OT_OVPRW
void BuildChoiceList_OT_PSOP(CStringList* list, int modelType);                    // OT_PSOP
void BuildChoiceList_OT_SCPE(CStringList* list, int modelType);                    // OT_SCPE
void BuildChoiceList_OT_SHRPN(CStringList* list, int modelType);                   // OT_SHRPN
void BuildChoiceList_OT_SHRPNA(CStringList* list, int modelType);                  // OT_SHRPNA
void BuildChoiceList_OT_SPOTW(CStringList* list, int modelType);                   // OT_SPOTW
void BuildChoiceList_OT_TXTQ(CStringList* list, int modelType);                    // OT_TXTQ
void BuildChoiceList_OUT_BKLB(CStringList* list, int modelType);                   // OUT_BKLB
void BuildChoiceList_OUT_BKLS(CStringList* list, int modelType);                   // OUT_BKLS
void BuildChoiceList_OUT_BKLT(CStringList* list, int modelType, int finisherFlag); // OUT_IMFN, OUT_BKLT
void BuildChoiceList_OUT_BOTH(CStringList* list, int withDuplexVariants, int option); // OUT_BOTH
void BuildChoiceList_OUT_CPEM(CStringList* list, int modelType);                      // OUT_CPEM
void BuildChoiceList_OUT_CPM(CStringList* list, int modelType);                       // OUT_CPM
void BuildChoiceList_OUT_CPNO(CStringList* list, int modelType);                      // OUT_CPNO
void BuildChoiceList_OUT_CPPL(CStringList* list, int modelType);                      // OUT_CPPL
void BuildChoiceList_OUT_CPRP(CStringList* list, int modelType);                      // OUT_CPRP
void BuildChoiceList_OUT_CPT(CStringList* list, int modelType);                       // OUT_CPT
void BuildChoiceList_OUT_FACE(CStringList* list, int modelType);                      // OUT_FACE
void BuildChoiceList_OUT_FOLD(CStringList* list, int modelType);                      // OUT_FOLD
void BuildChoiceList_OUT_FRST(CStringList* list, int modelType);                      // OUT_FRST
void BuildChoiceList_OUT_IDXSTF(CStringList* list, int modelType);                    // OUT_IDXSTF
void BuildChoiceList_OUT_IMTE(CStringList* list, int modelType);                      // OUT_IMTE
void BuildChoiceList_OUT_INR(CStringList* list, int modelType);                       // OUT_INR
void BuildChoiceList_OUT_OFST(CStringList* list, int modelType);                      // OUT_OFST
void BuildChoiceList_OUT_PNCH(CStringList* list, int modelType, int option);          // OUT_PNCH
void BuildChoiceList_OUT_PNCHL(CStringList* list, int modelType);                     // OUT_PNCHL
void BuildChoiceList_OUT_PRPSB(CStringList* list, int modelType, int option);         // OUT_PRPSB
void BuildChoiceList_OUT_SMXFOR(CStringList* list, int modelType);                    // OUT_SMXFOR, OUT_SMXMOR
void BuildChoiceList_OUT_SMXFSZ(CStringList* list, int modelType);                    // OUT_SMXFSZ
void BuildChoiceList_OUT_SMXROT(CStringList* list, int modelType);                    // OUT_SMXROT
void BuildChoiceList_OUT_SPOS(CStringList* list, int modelType);                      // OUT_SPOS
void BuildChoiceList_OUT_SQFS(CStringList* list, int modelType);                      // OUT_ISQFS, OUT_BSQFS, OUT_SQFS
void BuildChoiceList_OUT_STPL(CStringList* list, int modelType, int option);          // OUT_STPL
void BuildChoiceList_OUT_TRAY(CStringList* list, int modelType);                      // OUT_TRAY
void BuildChoiceList_OUT_WTOR(CStringList* list, int modelType);                      // OUT_WTOR
void BuildChoiceList_OUT_WTPO(CStringList* list, int modelType);                      // OUT_WTPO
void BuildChoiceList_PG_MTDP(CStringList* list, int modelType);                       // PG_MTDP
void BuildChoiceList_PG_MTPRT(CStringList* list, int modelType);                      // PG_MTPRT
void BuildChoiceList_PG_PTYPE(CStringList* list, int modelType);                      // PG_PTYPE, PG_PTYPEB
void BuildChoiceList_PP_MFROMN(CStringList* list, int modelType);                     // PP_MFROMN
void BuildChoiceList_PR_PDFX(CStringList* list, int modelType);                       // PR_PDFX
void BuildChoiceList_PR_PDFXD(CStringList* list, int modelType);                      // PR_PDFXD
void BuildChoiceList_PR_PPRF(CStringList* list, int modelType);                       // PR_PPRF
void BuildChoiceList_PR_SPPRFLT(CStringList* list, int modelType);                    // PR_SPPRFLT
void BuildChoiceList_SP_MEMOT(CStringList* list, int modelType);                      // SP_MEMOT
void BuildChoiceList_SP_PRFLT(CStringList* list, int modelType);                      // SP_PRFLT
void BuildChoiceList_SP_SPOPT(CStringList* list, int modelType);                      // SP_SPOPT
void BuildChoiceList_SP_VARIA(CStringList* list, int modelType);                      // SP_VARIA
void BuildChoiceList_ST_COAT(CStringList* list, int modelType);                       // the eleven *COAT keys
void BuildChoiceList_ST_CTTYP(CStringList* list, int modelType);                      // the eleven *CTTYP keys
void BuildChoiceList_ST_PPTYP(CStringList* list, int modelType);                      // the eleven *PPTYP keys
void BuildChoiceList_CL_RGBMD_Scene(CStringList* list, int modelType);                // CL_RGBMD
// The screening codes of the image-quality detail page.
void BuildChoiceList_DetailOriginalType(CStringList* list, int modelType);
// The gloss adjustment level of the image-quality page.
void BuildChoiceList_GlossLevel(CStringList* list, int modelType);
// The insertion position of an inserted sheet.
void BuildChoiceList_InsertPosition(CStringList* list, int modelType);
void BuildChoiceList_OT_USEICUID(CStringList* list, int modelType);         // OT_USEICUID
void BuildChoiceList_PR_PDFP(CStringList* list, int modelType, int option); // PR_PDFP
// The settings-file number of the image-quality page.
void BuildChoiceList_SettingsFileIndex(CStringList* list, int modelType);
// The paper type of a tray (tray paper settings).
void BuildChoiceList_TrayPaperType(CStringList* list, int modelType);
