// Choice lists: each member is the value-domain builder of its option with the arguments it gets, and
// the value label that words each code.

#include "optionvalues/ChoiceLists.h"

#include "optionvalues/PaperLabels.h"
#include "optionvalues/ValueDomains.h"
#include "optionvalues/ValueLabels.h"

namespace {

// Appends label(code, labelArgument) for each code that build gives for args, in the builder's order;
// a null list is left alone and the builder is not called.
template <class Label, class... Parameters, class... Arguments>
void Append(CStringList* list, Label label, int labelArgument, void (*build)(ValueList&, Parameters...),
            Arguments... args) {
    if (list == nullptr)
        return;
    // Each call starts from an empty local list, so codes of an earlier call never carry over; the
    // builder fills it before any text is made.
    ValueList codes;
    // The wrapper's trailing values are forwarded unchanged after the list, so their order must
    // match the builder's parameters; BuildChoiceList_CL_CICR passes key, then modelType.
    build(codes, args...);
    // One text per code, appended at the tail in builder order: with codes {0, 1} two texts follow
    // whatever `list` already held, and entry i of the new ones names code i.
    for (int code : codes)
        list->AddTail(label(code, labelArgument));
}

// The fixed domain of the two-valued keys: assignment replaces the list with 0 then 1, so the
// first of the two texts is always the text of code 0.
void OnOffCodes(ValueList& codes) {
    codes = {0, 1};
}

// Fits GetPaperTypeLabel to the (code, argument) shape Append calls: the argument is dropped and
// the label is always asked with 0 and a null third argument.
CString PaperTypeLabel(int code, int) {
    return GetPaperTypeLabel(code, 0, nullptr);
}

// CL_SCCPRF's choices are worded by the record's colour mode.
CString ColourModeLabel_CL_SCCPRF(int code, int colourMode) {
    // The colour mode comes in as Append's label argument; BuildChoiceList_CL_SCCPRF supplies it
    // separately from the model type its builder gets.
    return GetValueLabel_CL_SCCPRF(code, colourMode);
}

} // namespace

// The int is unused: the codes are 0 and 1 for every caller and the label always gets 0.
void BuildChoiceList_OnOff(CStringList* list, int) {
    Append(list, GetValueLabel_OnOff, 0, OnOffCodes);
}
// The model type picks the codes; the label gets 0, so a code is worded the same for every model.
void BuildChoiceList_BUILD_PFCS_TAG(CStringList* list, int modelType) {
    Append(list, GetValueLabel_BUILD_PFCS_TAG, 0, BuildAllowedValues_BUILD_PFCS_TAG, modelType, 0);
}
// The int is unused: the builder gets 0 and 0, so every caller passes it the same arguments.
void BuildChoiceList_CL_ADUSR(CStringList* list, int) {
    Append(list, GetValueLabel_CL_ADUSR, 0, BuildAllowedValues_CL_ADUSR, 0, 0);
}
// CL_BRGT and most members below follow the common pattern: the model type goes to the builder and
// the label gets 0.
void BuildChoiceList_CL_BRGT(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_BRGT, 0, BuildAllowedValues_CL_BRGT, modelType, 0);
}
// The option key goes to the builder ahead of the model type, so one wrapper serves several keys
// whose codes may differ by key; the label sees only the code.
void BuildChoiceList_CL_CICR(CStringList* list, const char* key, int modelType) {
    Append(list, GetValueLabel_CL_CICR, 0, BuildAllowedValues_CL_CICR, key, modelType);
}
void BuildChoiceList_CL_CIPR(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_CIPR, 0, BuildAllowedValues_CL_CIPR, modelType, 0);
}
// Unlike most members, the model type reaches the label as well as the builder, so the same code
// may be worded differently per model.
void BuildChoiceList_CL_CMODE(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_CMODE, modelType, BuildAllowedValues_CL_CMODE, modelType, 0);
}
void BuildChoiceList_CL_CNTR(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_CNTR, 0, BuildAllowedValues_CL_CNTR, modelType, 0);
}
// Model-independent like CL_ADUSR: the builder and the label both get zeros.
void BuildChoiceList_CL_GAMMA(CStringList* list, int) {
    Append(list, GetValueLabel_CL_GAMMA, 0, BuildAllowedValues_CL_GAMMA, 0, 0);
}
void BuildChoiceList_CL_ILCL(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_ILCL, 0, BuildAllowedValues_CL_ILCL, modelType, 0);
}
// Another fixed call: zeros to the builder, 0 to the label.
void BuildChoiceList_CL_OUTIT(CStringList* list, int) {
    Append(list, GetValueLabel_CL_OUTIT, 0, BuildAllowedValues_CL_OUTIT, 0, 0);
}
// This builder takes a single argument after the list, so only 0 is forwarded and the model type
// is ignored.
void BuildChoiceList_CL_OUTPF(CStringList* list, int) {
    Append(list, GetValueLabel_CL_OUTPF, 0, BuildAllowedValues_CL_OUTPF, 0);
}
// The model type goes to both the label and the builder, as for CL_CMODE.
void BuildChoiceList_CL_PMODE(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_PMODE, modelType, BuildAllowedValues_CL_PMODE, modelType, 0);
}
void BuildChoiceList_CL_PRPR(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_PRPR, 0, BuildAllowedValues_CL_PRPR, modelType, 0);
}
void BuildChoiceList_CL_RGBMD(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_RGBMD, 0, BuildAllowedValues_CL_RGBMD, modelType, 0);
}
// Same shape as CL_CICR: the key comes first so the builder can pick codes per key, then the model
// type.
void BuildChoiceList_CL_RICR(CStringList* list, const char* key, int modelType) {
    Append(list, GetValueLabel_CL_RICR, 0, BuildAllowedValues_CL_RICR, key, modelType);
}
void BuildChoiceList_CL_RIKS(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_RIKS, 0, BuildAllowedValues_CL_RIKS, modelType, 0);
}
void BuildChoiceList_CL_RIPR(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_RIPR, 0, BuildAllowedValues_CL_RIPR, modelType, 0);
}
void BuildChoiceList_CL_RPCL(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_RPCL, 0, BuildAllowedValues_CL_RPCL, modelType, 0);
}
void BuildChoiceList_CL_SCCINT(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_SCCINT, 0, BuildAllowedValues_CL_SCCINT, modelType, 0);
}
// The two ints play different roles: colourMode words the codes through the label, while modelType
// alone goes to the builder.
void BuildChoiceList_CL_SCCPRF(CStringList* list, int colourMode, int modelType) {
    Append(list, ColourModeLabel_CL_SCCPRF, colourMode, BuildAllowedValues_CL_SCCPRF, modelType, 0);
}
void BuildChoiceList_CL_SHRP(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_SHRP, 0, BuildAllowedValues_CL_SHRP, modelType, 0);
}
// The model type also reaches the label, as for CL_CMODE.
void BuildChoiceList_CL_SIMLT(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_SIMLT, modelType, BuildAllowedValues_CL_SIMLT, modelType, 0);
}
void BuildChoiceList_CL_TCFI(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_TCFI, 0, BuildAllowedValues_CL_TCFI, modelType, 0);
}
void BuildChoiceList_CL_TOTO(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_TOTO, 0, BuildAllowedValues_CL_TOTO, modelType, 0);
}
void BuildChoiceList_CL_VIVD(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_VIVD, 0, BuildAllowedValues_CL_VIVD, modelType, 0);
}
// Builder and label get zeros; the int parameter is unused.
void BuildChoiceList_CL_WHITE(CStringList* list, int) {
    Append(list, GetValueLabel_CL_WHITE, 0, BuildAllowedValues_CL_WHITE, 0, 0);
}
void BuildChoiceList_GR_DIRCT(CStringList* list, int) {
    Append(list, GetValueLabel_GR_DIRCT, 0, BuildAllowedValues_GR_DIRCT, 0, 0);
}
void BuildChoiceList_GR_PTITL(CStringList* list, int) {
    Append(list, GetValueLabel_GR_PTITL, 0, BuildAllowedValues_GR_PTITL, 0, 0);
}
void BuildChoiceList_MEMO_CLR(CStringList* list, int modelType) {
    Append(list, GetValueLabel_MEMO_CLR, 0, BuildAllowedValues_MEMO_CLR, modelType, 0);
}
// The NR_ members pass the model type to their builders only.
void BuildChoiceList_NR_CFBINA(CStringList* list, int modelType) {
    Append(list, GetValueLabel_NR_CFBINA, 0, BuildAllowedValues_NR_CFBINA, modelType, 0);
}
void BuildChoiceList_NR_CFCONT(CStringList* list, int modelType) {
    Append(list, GetValueLabel_NR_CFCONT, 0, BuildAllowedValues_NR_CFCONT, modelType, 0);
}
void BuildChoiceList_NR_TEMPL(CStringList* list, int modelType) {
    Append(list, GetValueLabel_NR_TEMPL, 0, BuildAllowedValues_NR_TEMPL, modelType, 0);
}
// The model type is passed to the label too, so texts can follow the model as well as the codes.
void BuildChoiceList_OT_ATRPRS(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OT_ATRPRS, modelType, BuildAllowedValues_OT_ATRPRS, modelType, 0);
}
void BuildChoiceList_OT_BRIGT(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OT_BRIGT, 0, BuildAllowedValues_OT_BRIGT, modelType, 0);
}
// Fixed arguments: the int is unused and the builder gets 0, 0.
void BuildChoiceList_OT_COMPO(CStringList* list, int) {
    Append(list, GetValueLabel_OT_COMPO, 0, BuildAllowedValues_OT_COMPO, 0, 0);
}
void BuildChoiceList_OT_HAIRW(CStringList* list, int) {
    Append(list, GetValueLabel_OT_HAIRW, 0, BuildAllowedValues_OT_HAIRW, 0, 0);
}
void BuildChoiceList_OT_IMGC(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OT_IMGC, 0, BuildAllowedValues_OT_IMGC, modelType, 0);
}
void BuildChoiceList_OT_IMGEH(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OT_IMGEH, 0, BuildAllowedValues_OT_IMGEH, modelType, 0);
}
void BuildChoiceList_OT_IMGQ(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OT_IMGQ, 0, BuildAllowedValues_OT_IMGQ, modelType, 0);
}
// The builder's second argument is -1 here, not the 0 most other members pass; the label also gets
// the model type.
void BuildChoiceList_OT_IMGS(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OT_IMGS, modelType, BuildAllowedValues_OT_IMGS, modelType, -1);
}
void BuildChoiceList_OT_OVPRW(CStringList* list, int) {
    Append(list, GetValueLabel_OT_OVPRW, 0, BuildAllowedValues_OT_OVPRW, 0, 0);
}
void BuildChoiceList_OT_PSOP(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OT_PSOP, 0, BuildAllowedValues_OT_PSOP, modelType, 0);
}
void BuildChoiceList_OT_SCPE(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OT_SCPE, 0, BuildAllowedValues_OT_SCPE, modelType, 0);
}
void BuildChoiceList_OT_SHRPN(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OT_SHRPN, 0, BuildAllowedValues_OT_SHRPN, modelType, 0);
}
void BuildChoiceList_OT_SHRPNA(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OT_SHRPNA, 0, BuildAllowedValues_OT_SHRPNA, modelType, 0);
}
void BuildChoiceList_OT_SPOTW(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OT_SPOTW, 0, BuildAllowedValues_OT_SPOTW, modelType, 0);
}
void BuildChoiceList_OT_TXTQ(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OT_TXTQ, 0, BuildAllowedValues_OT_TXTQ, modelType, 0);
}
// The int is unused; the builder gets the same arguments whatever the model.
void BuildChoiceList_OUT_BKLB(CStringList* list, int) {
    Append(list, GetValueLabel_OUT_BKLB, 0, BuildAllowedValues_OUT_BKLB, 0, 0);
}
void BuildChoiceList_OUT_BKLS(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_BKLS, 0, BuildAllowedValues_OUT_BKLS, modelType, 0);
}
// The lambda captures finisherFlag, turning the three-argument GetValueLabel_OUT_BKLT into the
// two-argument label Append calls; Append feeds it modelType as the type, so each text depends on
// code, model type and flag while the builder sees only the model type.
void BuildChoiceList_OUT_BKLT(CStringList* list, int modelType, int finisherFlag) {
    const auto label = [finisherFlag](int code, int type) { return GetValueLabel_OUT_BKLT(code, type, finisherFlag); };
    Append(list, label, modelType, BuildAllowedValues_OUT_BKLT, modelType, 0);
}
// The first int here is withDuplexVariants, not a model type; both ints go to the builder
// unchanged and the label gets 0.
void BuildChoiceList_OUT_BOTH(CStringList* list, int withDuplexVariants, int option) {
    Append(list, GetValueLabel_OUT_BOTH, 0, BuildAllowedValues_OUT_BOTH, withDuplexVariants, option);
}
void BuildChoiceList_OUT_CPEM(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_CPEM, 0, BuildAllowedValues_OUT_CPEM, modelType, 0);
}
void BuildChoiceList_OUT_CPM(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_CPM, 0, BuildAllowedValues_OUT_CPM, modelType, 0);
}
void BuildChoiceList_OUT_CPNO(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_CPNO, 0, BuildAllowedValues_OUT_CPNO, modelType, 0);
}
void BuildChoiceList_OUT_CPPL(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_CPPL, 0, BuildAllowedValues_OUT_CPPL, modelType, 0);
}
void BuildChoiceList_OUT_CPRP(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_CPRP, 0, BuildAllowedValues_OUT_CPRP, modelType, 0);
}
void BuildChoiceList_OUT_CPT(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_CPT, 0, BuildAllowedValues_OUT_CPT, modelType, 0);
}
void BuildChoiceList_OUT_FACE(CStringList* list, int) {
    Append(list, GetValueLabel_OUT_FACE, 0, BuildAllowedValues_OUT_FACE, 0, 0);
}
void BuildChoiceList_OUT_FOLD(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_FOLD, 0, BuildAllowedValues_OUT_FOLD, modelType, 0);
}
void BuildChoiceList_OUT_FRST(CStringList* list, int) {
    Append(list, GetValueLabel_OUT_FRST, 0, BuildAllowedValues_OUT_FRST, 0, 0);
}
void BuildChoiceList_OUT_IDXSTF(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_IDXSTF, 0, BuildAllowedValues_OUT_IDXSTF, modelType, 0);
}
void BuildChoiceList_OUT_IMTE(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_IMTE, 0, BuildAllowedValues_OUT_IMTE, modelType, 0);
}
void BuildChoiceList_OUT_INR(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_INR, 0, BuildAllowedValues_OUT_INR, modelType, 0);
}
void BuildChoiceList_OUT_OFST(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_OFST, 0, BuildAllowedValues_OUT_OFST, modelType, 0);
}
// The caller's option is forwarded as the builder's second argument instead of the usual 0, so the
// codes can vary by option as well as model; the label gets 0.
void BuildChoiceList_OUT_PNCH(CStringList* list, int modelType, int option) {
    Append(list, GetValueLabel_OUT_PNCH, 0, BuildAllowedValues_OUT_PNCH, modelType, option);
}
void BuildChoiceList_OUT_PNCHL(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_PNCHL, 0, BuildAllowedValues_OUT_PNCHL, modelType, 0);
}
// As for OUT_PNCH, option reaches the builder and the label gets 0.
void BuildChoiceList_OUT_PRPSB(CStringList* list, int modelType, int option) {
    Append(list, GetValueLabel_OUT_PRPSB, 0, BuildAllowedValues_OUT_PRPSB, modelType, option);
}
// OUT_SMXFOR, OUT_SMXFSZ and OUT_SMXROT all ignore the int and call their builders with zeros.
void BuildChoiceList_OUT_SMXFOR(CStringList* list, int) {
    Append(list, GetValueLabel_OUT_SMXFOR, 0, BuildAllowedValues_OUT_SMXFOR, 0, 0);
}
void BuildChoiceList_OUT_SMXFSZ(CStringList* list, int) {
    Append(list, GetValueLabel_OUT_SMXFSZ, 0, BuildAllowedValues_OUT_SMXFSZ, 0, 0);
}
void BuildChoiceList_OUT_SMXROT(CStringList* list, int) {
    Append(list, GetValueLabel_OUT_SMXROT, 0, BuildAllowedValues_OUT_SMXROT, 0, 0);
}
void BuildChoiceList_OUT_SPOS(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_SPOS, 0, BuildAllowedValues_OUT_SPOS, modelType, 0);
}
void BuildChoiceList_OUT_SQFS(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_SQFS, 0, BuildAllowedValues_OUT_SQFS, modelType, 0);
}
// Option passed through to the builder, as for OUT_PNCH.
void BuildChoiceList_OUT_STPL(CStringList* list, int modelType, int option) {
    Append(list, GetValueLabel_OUT_STPL, 0, BuildAllowedValues_OUT_STPL, modelType, option);
}
void BuildChoiceList_OUT_TRAY(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_TRAY, 0, BuildAllowedValues_OUT_TRAY, modelType, 0);
}
void BuildChoiceList_OUT_WTOR(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_WTOR, 0, BuildAllowedValues_OUT_WTOR, modelType, 0);
}
void BuildChoiceList_OUT_WTPO(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OUT_WTPO, 0, BuildAllowedValues_OUT_WTPO, modelType, 0);
}
void BuildChoiceList_PG_MTDP(CStringList* list, int modelType) {
    Append(list, GetValueLabel_PG_MTDP, 0, BuildAllowedValues_PG_MTDP, modelType, 0);
}
void BuildChoiceList_PG_MTPRT(CStringList* list, int modelType) {
    Append(list, GetValueLabel_PG_MTPRT, 0, BuildAllowedValues_PG_MTPRT, modelType, 0);
}
// The codes come from the PG_PTYPE builder but are worded by GetPaperTypeLabel through
// PaperTypeLabel, so the model type never reaches the label.
void BuildChoiceList_PG_PTYPE(CStringList* list, int modelType) {
    Append(list, PaperTypeLabel, 0, BuildAllowedValues_PG_PTYPE, modelType, 0);
}
void BuildChoiceList_PP_MFROMN(CStringList* list, int modelType) {
    Append(list, GetValueLabel_PP_MFROMN, 0, BuildAllowedValues_PP_MFROMN, modelType, 0);
}
void BuildChoiceList_PR_PDFX(CStringList* list, int modelType) {
    Append(list, GetValueLabel_PR_PDFX, 0, BuildAllowedValues_PR_PDFX, modelType, 0);
}
void BuildChoiceList_PR_PDFXD(CStringList* list, int modelType) {
    Append(list, GetValueLabel_PR_PDFXD, 0, BuildAllowedValues_PR_PDFXD, modelType, 0);
}
void BuildChoiceList_PR_PPRF(CStringList* list, int modelType) {
    Append(list, GetValueLabel_PR_PPRF, 0, BuildAllowedValues_PR_PPRF, modelType, 0);
}
void BuildChoiceList_PR_SPPRFLT(CStringList* list, int modelType) {
    Append(list, GetValueLabel_PR_SPPRFLT, 0, BuildAllowedValues_PR_SPPRFLT, modelType, 0);
}
// The four SP_ members ignore the int and pass zeros to their builders.
void BuildChoiceList_SP_MEMOT(CStringList* list, int) {
    Append(list, GetValueLabel_SP_MEMOT, 0, BuildAllowedValues_SP_MEMOT, 0, 0);
}
void BuildChoiceList_SP_PRFLT(CStringList* list, int) {
    Append(list, GetValueLabel_SP_PRFLT, 0, BuildAllowedValues_SP_PRFLT, 0, 0);
}
void BuildChoiceList_SP_SPOPT(CStringList* list, int) {
    Append(list, GetValueLabel_SP_SPOPT, 0, BuildAllowedValues_SP_SPOPT, 0, 0);
}
void BuildChoiceList_SP_VARIA(CStringList* list, int) {
    Append(list, GetValueLabel_SP_VARIA, 0, BuildAllowedValues_SP_VARIA, 0, 0);
}
// The model type selects the codes; the label gets 0.
void BuildChoiceList_ST_COAT(CStringList* list, int modelType) {
    Append(list, GetValueLabel_ST_COAT, 0, BuildAllowedValues_ST_COAT, modelType, 0);
}
void BuildChoiceList_ST_CTTYP(CStringList* list, int modelType) {
    Append(list, GetValueLabel_ST_CTTYP, 0, BuildAllowedValues_ST_CTTYP, modelType, 0);
}
void BuildChoiceList_ST_PPTYP(CStringList* list, int modelType) {
    Append(list, GetValueLabel_ST_PPTYP, 0, BuildAllowedValues_ST_PPTYP, modelType, 0);
}
// Shares CL_RGBMD's label but takes its codes from the scene builder, so the two lists may hold
// different codes while any shared code reads the same.
void BuildChoiceList_CL_RGBMD_Scene(CStringList* list, int modelType) {
    Append(list, GetValueLabel_CL_RGBMD, 0, BuildAllowedValues_CL_RGBMD_Scene, modelType, 0);
}
// The builder gets a null second argument rather than 0, and the label gets the model type, so
// both codes and wording can follow the model.
void BuildChoiceList_DetailOriginalType(CStringList* list, int modelType) {
    Append(list, GetValueLabel_DetailOriginalType, modelType, BuildDetailOriginalTypes, modelType, nullptr);
}
// Model type to the builder, 0 to the label.
void BuildChoiceList_GlossLevel(CStringList* list, int modelType) {
    Append(list, GetValueLabel_GlossLevel, 0, BuildAllowedValues_GlossLevel, modelType, 0);
}
void BuildChoiceList_InsertPosition(CStringList* list, int modelType) {
    Append(list, GetValueLabel_InsertPosition, 0, BuildAllowedValues_InsertPosition, modelType, 0);
}
void BuildChoiceList_OT_USEICUID(CStringList* list, int modelType) {
    Append(list, GetValueLabel_OT_USEICUID, 0, BuildAllowedValues_OT_USEICUID, modelType, 0);
}
// Option reaches the builder as its second argument, as for OUT_PNCH.
void BuildChoiceList_PR_PDFP(CStringList* list, int modelType, int option) {
    Append(list, GetValueLabel_PR_PDFP, 0, BuildAllowedValues_PR_PDFP, modelType, option);
}
void BuildChoiceList_SettingsFileIndex(CStringList* list, int modelType) {
    Append(list, GetValueLabel_SettingsFileIndex, 0, BuildAllowedValues_SettingsFileIndex, modelType, 0);
}
// Tray paper types are worded by the same PaperTypeLabel as PG_PTYPE, so a code shared by the two
// lists gets the same text.
void BuildChoiceList_TrayPaperType(CStringList* list, int modelType) {
    Append(list, PaperTypeLabel, 0, BuildAllowedValues_TrayPaperType, modelType, 0);
}
