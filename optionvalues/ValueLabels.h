#pragma once
// Value labels: the text the user sees for one code of an option (or of a group of options sharing
// their codes). Every call loads its text anew from the string table; a code without a text, -1
// included, gives the empty text unless a member says otherwise. The model type argument is
// accepted by every member so that key-driven callers can pass it; only the members that say so use it.
// The keys each member serves are listed beside it.

#include "platform/base/afx.h"

// Two-valued options: 1 "する", 0 "しない", any other code the empty text.
CString GetValueLabel_OnOff(int code, int modelType = 0);

// Numbered labels: the member's "...%d" text with the number put in (any number, never empty).
CString FormatNumberedLabel_CL_RGBMD(int number);
CString FormatNumberedLabel_CL_OUTPF(int number);
CString FormatNumberedLabel_CL_SIMLT(int number);
CString FormatNumberedLabel_CL_ADUSR(int number);
CString FormatNumberedLabel_CL_TCFI(int number);
CString FormatNumberedLabel_CL_PRPR(int number);
CString FormatNumberedLabel_CL_RIPR(int number);
CString FormatNumberedLabel_CL_CIPR(int number);
CString FormatNumberedLabel_PR_PPRF(int number);
CString FormatNumberedLabel_OT_IMGC(int number);
CString FormatNumberedLabel_NR_TEMPL(int number);
CString FormatNumberedLabel_SettingsFileIndex(int number);
CString FormatNumberedLabel_OUT_PGST(int number);
CString FormatNumberedLabel_OUT_IDXSTF(int number);
CString FormatNumberedLabel_CL_RPCL(int number);
CString FormatNumberedLabel_OUT_PBSTF(int number);
CString FormatNumberedLabel_OUT_IMTE(int number);
CString FormatNumberedLabel_OUT_CPRP(int number);

CString GetValueLabel_CL_CMODE(int code, int modelType = 0); // CL_CMODE; model type 2 words codes 0 and 1 otherwise
CString GetValueLabel_CL_PMODE(int code, int modelType = 0); // CL_PMODE; model type 2 words code 1 otherwise
CString GetValueLabel_CL_RGBMD(int code, int modelType = 0); // CL_RGBMD
CString GetValueLabel_CL_WHITE(int code, int modelType = 0); // CL_WHITE
CString GetValueLabel_CL_GAMMA(int code, int modelType = 0); // CL_GAMMA
CString GetValueLabel_CL_OUTPF(int code, int modelType = 0); // CL_OUTPF
CString GetValueLabel_CL_OUTIT(int code, int modelType = 0); // CL_OUTIT
CString GetValueLabel_CL_SIMLT(int code, int modelType = 0); // CL_SIMLT; model types 16-20 word several codes otherwise
CString GetValueLabel_CL_ADUSR(int code, int modelType = 0); // CL_ADUSRI, CL_ADUSRT, CL_ADUSR
CString GetValueLabel_CL_RPCL(int code, int modelType = 0);  // CL_RPCL
CString GetValueLabel_CL_CIPR(int code, int modelType = 0);  // CL_CIPR, CL_CTPR, CL_CXPR
CString GetValueLabel_CL_RICR(int code, int modelType = 0);  // CL_RICR, CL_RTCR
CString GetValueLabel_CL_CICR(int code, int modelType = 0);  // CL_CICR, CL_CTCR, CL_CXCR
CString GetValueLabel_CL_RIKS(int code, int modelType = 0);  // CL_RIKS, CL_RTKS, CL_RKSU
CString GetValueLabel_CL_SHRP(int code, int modelType = 0);  // CL_SHRP
CString GetValueLabel_CL_BRGT(int code, int modelType = 0);  // CL_BRGT
CString GetValueLabel_CL_VIVD(int code, int modelType = 0);  // CL_VIVD
CString GetValueLabel_CL_CNTR(int code, int modelType = 0);  // CL_CNTR
CString GetValueLabel_CL_SCCPRF(int code, int colourMode,
                                int modelType = 0);             // CL_SCCPRF; colour mode 3 or 4 words code 1 otherwise
CString GetValueLabel_CL_SCCINT(int code, int modelType = 0);   // CL_SCCINT
CString GetValueLabel_CL_TOTO2(int code, int modelType = 0);    // CL_TOTO2
CString GetValueLabel_CL_TCFI(int code, int modelType = 0);     // CL_TCFI, CL_TCFC
CString GetValueLabel_CL_ILCL(int code, int modelType = 0);     // CL_ILCL
CString GetValueLabel_CL_PRPR(int code, int modelType = 0);     // CL_PRPR
CString GetValueLabel_CL_TOTO(int code, int modelType = 0);     // CL_TOTO
CString GetValueLabel_CL_RIPR(int code, int modelType = 0);     // CL_RIPR, CL_RTPR, CL_RXPR
CString GetValueLabel_BS_RIPMODE(int code, int modelType = 0);  // BS_RIPMODE
CString GetValueLabel_OT_IMGQ(int code, int modelType = 0);     // OT_IMGQ, OT_GRAD
CString GetValueLabel_OT_TXTQ(int code, int modelType = 0);     // OT_TXTQ
CString GetValueLabel_OT_SCPE(int code, int modelType = 0);     // OT_SCPE
CString GetValueLabel_OT_IMGS(int code, int modelType = 0);     // OT_IMGS, OT_TXTS; model type 9 words code 6 otherwise
CString GetValueLabel_OT_IMGC(int code, int modelType = 0);     // OT_IMGC, OT_TXTC
CString GetValueLabel_OT_PSOP(int code, int modelType = 0);     // OT_PSOP
CString GetValueLabel_OT_IMGEH(int code, int modelType = 0);    // OT_IMGEH
CString GetValueLabel_OT_ATRPRS(int code, int modelType = 0);   // OT_ATRPRS
CString GetValueLabel_OT_USEICUID(int code, int modelType = 0); // OT_USEICUID
CString GetValueLabel_OT_COMPO(int code, int modelType = 0);    // OT_COMPO
CString GetValueLabel_OT_HAIRW(int code, int modelType = 0);    // OT_HAIRW
CString GetValueLabel_OT_OVPRW(int code, int modelType = 0);    // OT_OVPRW
CString GetValueLabel_OT_BRIGT(int code, int modelType = 0);    // OT_BRIGT
CString GetValueLabel_OT_SHRPN(int code, int modelType = 0);    // OT_SHRPN
CString GetValueLabel_OT_SHRPNA(int code, int modelType = 0);   // OT_SHRPNA
CString GetValueLabel_OT_SPOTW(int code, int modelType = 0);    // OT_SPOTW
CString GetValueLabel_SettingsFileIndex(int code, int modelType = 0); // settings-file numbers of an image-quality page
CString GetValueLabel_GlossLevel(int code, int modelType = 0);        // gloss adjustment levels
CString
GetValueLabel_DetailOriginalType(int code,
                                 int modelType = 0); // a screening code of the detail page, worded as its OT_IMGS code
CString GetValueLabel_OUT_BKLA(int code, int modelType = 0);   // OUT_BKLA
CString GetValueLabel_OUT_BKLF(int code, int modelType = 0);   // OUT_BKLF
CString GetValueLabel_OUT_PBSTF(int code, int modelType = 0);  // OUT_PBSTF
CString GetValueLabel_OUT_SPOS(int code, int modelType = 0);   // OUT_SPOS
CString GetValueLabel_OUT_WTOR(int code, int modelType = 0);   // OUT_WTOR
CString GetValueLabel_OUT_WTPO(int code, int modelType = 0);   // OUT_WTPO
CString GetValueLabel_OUT_PGSR(int code, int modelType = 0);   // OUT_PGSR
CString GetValueLabel_OUT_PGST(int code, int modelType = 0);   // OUT_IMPGS, OUT_PGST
CString GetValueLabel_PG_FITTN(int code, int modelType = 0);   // PG_FITTN, OUT_IMFI
CString GetValueLabel_OUT_IDXSTF(int code, int modelType = 0); // OUT_IDXSTF
CString GetValueLabel_OUT_BKLT(int code, int modelType,
                               int finisherFlag); // OUT_IMFN, OUT_BKLT; a non-zero finisher flag words code 3 otherwise
CString GetValueLabel_OUT_PNCHL(int code, int modelType = 0);  // OUT_PNCHL
CString GetValueLabel_OUT_PRPSB(int code, int modelType = 0);  // OUT_PRPSB
CString GetValueLabel_OUT_IMTE(int code, int modelType = 0);   // OUT_IMTE
CString GetValueLabel_OUT_IMSR(int code, int modelType = 0);   // OUT_IMSR
CString GetValueLabel_OUT_IMOR(int code, int modelType = 0);   // OUT_IMOR
CString GetValueLabel_OUT_DFAS(int code, int modelType = 0);   // OUT_DFAS
CString GetValueLabel_OUT_SQFS(int code, int modelType = 0);   // OUT_ISQFS, OUT_BSQFS, OUT_SQFS
CString GetValueLabel_OUT_CPM(int code, int modelType = 0);    // OUT_CPM
CString GetValueLabel_OUT_CPT(int code, int modelType = 0);    // OUT_CPT
CString GetValueLabel_OUT_CPRP(int code, int modelType = 0);   // OUT_CPRP; every code but -1 (unset) is numbered
CString GetValueLabel_OUT_CPPL(int code, int modelType = 0);   // OUT_CPPL
CString GetValueLabel_OUT_CPEM(int code, int modelType = 0);   // OUT_CPEM
CString GetValueLabel_OUT_CPNO(int code, int modelType = 0);   // OUT_CPNO
CString GetValueLabel_OUT_INR(int code, int modelType = 0);    // OUT_INR
CString GetValueLabel_OUT_SMXFSZ(int code, int modelType = 0); // OUT_SMXFSZ
CString GetValueLabel_OUT_SMXFOR(int code, int modelType = 0); // OUT_SMXFOR, OUT_SMXMOR
CString
GetValueLabel_OUT_SMXROT(int code,
                         int modelType = 0); // OUT_SMXROT; codes without an entry, -1 included, read "よこ向き原稿"
CString GetValueLabel_OUT_FACE(int code, int modelType = 0); // OUT_FACE
CString GetValueLabel_OUT_BOTH(int code, int modelType = 0); // OUT_BOTH
CString GetValueLabel_OUT_OFST(int code, int modelType = 0); // OUT_OFST
CString GetValueLabel_OUT_TRAY(int code, int modelType = 0); // OUT_TRAY
CString GetValueLabel_OUT_FRST(int code, int modelType = 0); // OUT_FRST
CString GetValueLabel_OUT_STPL(int code, int modelType = 0); // OUT_STPL
CString GetValueLabel_OUT_BKLB(int code, int modelType = 0); // OUT_BKLB
CString
GetValueLabel_OUT_BKLE(int code,
                       int modelType = 0); // OUT_BKLE, RPT_RIPS; every code but 0, -1 included, reads "用紙サイズ"
CString GetValueLabel_OUT_BKLS(int code, int modelType = 0);       // OUT_BKLS
CString GetValueLabel_OUT_PNCH(int code, int modelType = 0);       // OUT_PNCH
CString GetValueLabel_OUT_FOLD(int code, int modelType = 0);       // OUT_FOLD
CString GetValueLabel_MEMO_CLR(int code, int modelType = 0);       // MEMO_CLR
CString GetValueLabel_GR_DIRCT(int code, int modelType = 0);       // GR_DIRCT
CString GetValueLabel_GR_PTITL(int code, int modelType = 0);       // GR_PTITL
CString GetValueLabel_DOCOR_TAG(int code, int modelType = 0);      // DOCOR_TAG
CString GetValueLabel_BUILD_PFCS_TAG(int code, int modelType = 0); // BUILD_PFCS_TAG, BUILD_PBCS_TAG
CString GetValueLabel_InsertPosition(int code, int modelType = 0); // insertion positions of an inserted sheet
CString GetValueLabel_PG_RANGE(int code, int modelType = 0);       // PG_RANGE
CString GetValueLabel_PG_DUPBF(int code, int modelType = 0);       // PG_DUPBF
CString GetValueLabel_PG_RECDV(int code, int modelType = 0);       // PG_RECDV
CString GetValueLabel_PG_MTPRT(int code, int modelType = 0);       // PG_MTPRT
CString GetValueLabel_PG_MTDP(int code, int modelType = 0);        // PG_MTDP
CString GetValueLabel_ST_COAT(int code,
                              int modelType = 0); // ST_COAT, ST_SCOAT, ST_BFCOAT, ST_BBCOAT, ST_FCCOAT, ST_BCCOAT,
                                                  // ST_IFSCOAT, ST_IOSCOAT, ST_ISCOAT, ST_BLFSCOAT, ST_BLOSCOAT
CString
GetValueLabel_ST_CTTYP(int code,
                       int modelType = 0); // ST_CTTYP, ST_SCTTYP, ST_BFCTTYP, ST_BBCTTYP, ST_FCCTTYP, ST_BCCTTYP,
                                           // ST_IFSCTTYP, ST_IOSCTTYP, ST_ISCTTYP, ST_BLFSCTTYP, ST_BLOSCTTYP
CString
GetValueLabel_ST_PPTYP(int code,
                       int modelType = 0); // ST_PPTYP, ST_SPPTYP, ST_BFPPTYP, ST_BBPPTYP, ST_FCPPTYP, ST_BCPPTYP,
                                           // ST_IFSPPTYP, ST_IOSPPTYP, ST_ISPPTYP, ST_BLFSPPTYP, ST_BLOSPPTYP
CString GetValueLabel_SP_SAVEFT(int code, int modelType = 0);  // SP_SAVEFT
CString GetValueLabel_SP_SPOPT(int code, int modelType = 0);   // SP_SPOPT
CString GetValueLabel_SP_PRFLT(int code, int modelType = 0);   // SP_PRFLT
CString GetValueLabel_SP_VARIA(int code, int modelType = 0);   // SP_VARIA
CString GetValueLabel_SP_MEMOT(int code, int modelType = 0);   // SP_MEMOT
CString GetValueLabel_PR_PPRF(int code, int modelType = 0);    // PR_PPRF
CString GetValueLabel_PR_PDFP(int code, int modelType = 0);    // PR_PDFP
CString GetValueLabel_PR_PDFX(int code, int modelType = 0);    // PR_PDFX
CString GetValueLabel_PR_PDFXD(int code, int modelType = 0);   // PR_PDFXD
CString GetValueLabel_PR_SPPRFLT(int code, int modelType = 0); // PR_SPPRFLT
CString GetValueLabel_PP_MFROMN(int code, int modelType = 0);  // PP_MFROMN
CString GetValueLabel_NR_CFCONT(int code, int modelType = 0);  // NR_CFCONT
CString GetValueLabel_NR_CFBINA(int code, int modelType = 0);  // NR_CFBINA
CString GetValueLabel_NR_TEMPL(int code, int modelType = 0);   // NR_TEMPL
