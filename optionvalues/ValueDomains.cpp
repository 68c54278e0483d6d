/*
 * Builds the ordered code lists that each print option may take and appends them to the caller's
 * vector, so the position of a code is its choice index. Each builder writes its codes as Run
 * items for Append, which expands single codes and inclusive runs (counting down when the first
 * code is the larger) in the order they are written. Many builders switch on the model type and
 * fall back to a default group. Some take a second flag that adds or drops leading fixed entries
 * or extra runs. FindCodeInList maps a code back to its position, and AppendIfAccepted filters one
 * code through a predicate; no builder clears the list, so two builders on one list concatenate.
 */
#include "optionvalues/ValueDomains.h"

#include <cstring>
#include <initializer_list>

namespace {

// One item of a code sequence: a single code, or an inclusive run that may count down.
struct Run {
    // First code emitted by the run.
    int from;
    // Last code emitted, inclusive; may be below from, which makes the run count down.
    int to;
    // The implicit conversion lets a bare int in a brace list be a run of one: {0, 1, 4} is three
    // runs, {{0, 3}} is one run of four codes, but {0, 3} is two runs giving only 0 and 3.
    Run(int code) : from(code), to(code) {} // NOLINT: a bare code is a run of one
    Run(int first, int last) : from(first), to(last) {}
};

// Expands runs in written order with no sorting or de-duplication, so the order in each builder's
// brace list is exactly the choice order shown.
void Append(ValueList& list, std::initializer_list<Run> runs) {
    for (const Run& run : runs) {
        // A descending run such as {6, 0} steps by -1 and yields 6, 5, ... 0; equal ends step +1
        // but stop after one push.
        const int step = run.from <= run.to ? 1 : -1;
        // The end test comes after the push, so run.to itself is always emitted; the ±1 step
        // always reaches it exactly.
        for (int code = run.from;; code += step) {
            list.push_back(code);
            if (code == run.to)
                break;
        }
    }
}

// Linear scan of a small literal set; an empty set gives false.
bool IsOneOf(int value, std::initializer_list<int> values) {
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

// Both bounds inclusive: InRange(13, 13, 20) and InRange(20, 13, 20) are true.
bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}

// A null key compares unequal instead of reaching strcmp.
bool KeyIs(const char* key, const char* name) {
    return key != nullptr && std::strcmp(key, name) == 0;
}

} // namespace

// Returns the first match only, so with duplicate codes the earliest position wins.
bool FindCodeInList(int code, const ValueList& list, int* index) {
    // Zeroed before the scan, so a miss leaves 0, which is also a valid position; callers must
    // test the return value.
    if (index)
        *index = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == code) {
            if (index)
                *index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void AppendIfAccepted(CodePredicate predicate, int code, ValueList& list) {
    // Short-circuit order: a null predicate is never called, and -1 is appended without asking the
    // predicate, so -1 passes any filter.
    if (predicate == nullptr || code == -1 || predicate(code) != 0)
        list.push_back(code);
}

// ---- Paper and page layout

void BuildAllowedValues_PG_RANGE(ValueList& list, int, int) {
    Append(list, {{0, 3}});
}
void BuildAllowedValues_PG_DUPBF(ValueList& list, int, int) {
    Append(list, {{0, 4}});
}
void BuildAllowedValues_PG_FITTN(ValueList& list, int, int) {
    // Three single codes; 2 and 3 are left out.
    Append(list, {0, 1, 4});
}
void BuildAllowedValues_DOCOR_TAG(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_PG_RECDV(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_PG_MTPRT(ValueList& list, int, int) {
    Append(list, {0, 1});
}
void BuildAllowedValues_PG_MTDP(ValueList& list, int, int) {
    Append(list, {{0, 3}});
}

// ---- Colour

void BuildAllowedValues_CL_CMODE(ValueList& list, int modelType, int) {
    // Model type 2 alone puts 2 at index 0; any model type not listed, including 0 and -1, gets 1,
    // 3, 4, 0.
    if (IsOneOf(modelType, {1, 3, 4, 5, 6, 7, 9}))
        Append(list, {1, 0});
    else if (modelType == 2)
        Append(list, {2, 1, 0});
    else
        Append(list, {1, 3, 4, 0});
}

void BuildAllowedValues_CL_PMODE(ValueList& list, int modelType, int) {
    // Grouped case labels share one list; the order differs per model, so the same code can sit at
    // different indices on different models.
    switch (modelType) {
    case 1:
    case 3:
        Append(list, {0, 9, 1});
        break;
    case 2:
        Append(list, {1, 2});
        break;
    case 5:
    case 9:
        Append(list, {0, 4, 7, 9, 8, 1});
        break;
    case 6:
        Append(list, {3, 4, 5});
        break;
    case 7:
        Append(list, {0});
        break;
    case 8:
    case 12:
        Append(list, {3, 4, 7, 5});
        break;
    case 13:
    case 14:
    case 15:
    case 16:
    case 18:
    case 19:
        Append(list, {3, 4, 7, 8, 5});
        break;
    case 17:
    case 20:
        Append(list, {3, 7, 5});
        break;
    default:
        Append(list, {0, 1});
        break; // 4, 10, 11 and any other value
    }
}

// With numberedOnly 0 the model-specific fixed entries come first; the numbered block is always
// appended after them.
void BuildAllowedValues_CL_RGBMD(ValueList& list, int modelType, int numberedOnly) {
    if (numberedOnly == 0) {
        // Model type 3 lists no code 3; the 13-20 group adds 3 alone; the rest add the run 3-7,
        // giving 0, 2, 1, 3, 4, 5, 6, 7.
        if (modelType == 3)
            Append(list, {0, 2, 1});
        else if (IsOneOf(modelType, {13, 14, 16, 17, 18, 19, 20}))
            Append(list, {0, 2, 1, 3});
        else
            Append(list, {0, 2, 1, {3, 7}});
    }
    // 100 codes; for model type 3 with numberedOnly 0 the list holds 103 codes and 11 sits at
    // index 3.
    Append(list, {{11, 110}});
}

void BuildAllowedValues_CL_RGBMD_Scene(ValueList& list, int, int) {
    Append(list, {{4, 7}});
}
void BuildAllowedValues_CL_WHITE(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_CL_GAMMA(ValueList& list, int, int) {
    // 5 comes first, then 0-4, so index 0 holds 5 and code 0 sits at index 1.
    Append(list, {5, {0, 4}});
}

// Unlike its neighbours the only int argument is numberedOnly; there is no model type to pass.
void BuildAllowedValues_CL_OUTPF(ValueList& list, int numberedOnly) {
    if (numberedOnly == 0)
        list.push_back(0);
    // With numberedOnly 0 the list is 0-100 and each code equals its index; with it set, code n
    // sits at index n-1.
    Append(list, {{1, 100}});
}

void BuildAllowedValues_CL_OUTIT(ValueList& list, int, int) {
    Append(list, {{0, 3}});
}

void BuildAllowedValues_CL_SIMLT(ValueList& list, int modelType, int numberedOnly) {
    // The fixed entries depend on the model type only when numberedOnly is 0; with it set only the
    // 20-119 block remains.
    if (numberedOnly == 0) {
        switch (modelType) {
        case 2:
            // Model type 2 adds no fixed entries, so even with numberedOnly 0 the list starts at
            // 20.
            break;
        case 3:
            Append(list, {0});
            break;
        case 4:
            // Each {132, 134} expands to 132, 133, 134 in place, after the codes written before
            // it.
            Append(list, {9, 1, 8, 15, 14, 12, 11, 13, 10, 130, 131, 4, {132, 134}});
            break;
        case 5:
        case 9:
            Append(list, {11, 13, 12, 10, 130, 131, 1, 14, 8, 15, 4, {132, 134}});
            break;
        case 6:
            Append(list, {12, 11, 13, 10, 130, 131, 1, 14, 15, 4, {132, 134}});
            break;
        case 7:
            Append(list, {15, 12, 11, 13, 10, 130, 131, 4, {132, 134}});
            break;
        case 8:
        case 12:
            Append(list, {11, 13, 12, 10, 130, 131, 1, 14, 15, 4, {132, 134}});
            break;
        case 13:
        case 14:
            Append(list, {160, 162, 11, 13, 12, 10, 130, 131, 14, 1, 15, 178, 4, {132, 134}});
            break;
        case 15:
            Append(list, {160, 162, 11, 13, 12, 10, 130, 131, 1, 15, 4, {132, 134}});
            break;
        case 16:
            Append(list, {179, 180, 160, 162, 161, 170, 171, 11, 12, 13, 130, 131, 15, 172, 175, 173, 176, 174, 177});
            break;
        case 17:
        case 20:
            Append(list, {179, 11, 13, 12, 130, 178, 172, 173, 174});
            break;
        case 18:
        case 19:
            Append(list, {160, 161, 162, 11, 13, 12, 10, 130, 131, 178, 172, 173, 174});
            break;
        default: // 1, 10, 11 and any other value
            Append(list, {0, 11, 13, 12, 10, 130, 131, 5, 6, 1, 2, 8, 15, 4, {132, 134}});
            break;
        }
    }
    // The block is appended for every model type, after whatever fixed entries were added.
    Append(list, {{20, 119}});
}

void BuildAllowedValues_CL_ADUSR(ValueList& list, int, int numberedOnly) {
    // The flag only moves the run start: 0-100 (101 codes) or 1-100 (100 codes).
    Append(list, {{numberedOnly ? 1 : 0, 100}});
}

void BuildAllowedValues_CL_TCFI(ValueList& list, int, int numberedOnly) {
    Append(list, {{numberedOnly ? 1 : 0, 100}});
}

void BuildAllowedValues_CL_ILCL(ValueList& list, int, int) {
    Append(list, {0, 1});
}
void BuildAllowedValues_CL_PRPR(ValueList& list, int, int) {
    Append(list, {{0, 99}});
}

void BuildAllowedValues_CL_TOTO(ValueList& list, int modelType, int) {
    // Model types 13-20 skip 1 and 3; all others get the full 0-4.
    if (InRange(modelType, 13, 20))
        Append(list, {0, 2, 4});
    else
        Append(list, {{0, 4}});
}

void BuildAllowedValues_CL_TOTO2(ValueList& list, int, int) {
    Append(list, {{0, 5}});
}
void BuildAllowedValues_CL_RIPR(ValueList& list, int, int) {
    Append(list, {{0, 99}});
}
void BuildAllowedValues_CL_CIPR(ValueList& list, int, int) {
    Append(list, {{0, 99}});
}

void BuildAllowedValues_CL_RICR(ValueList& list, const char* key, int) {
    // Note the brace depth: {0, 3} gives the two codes 0 and 3, while {{0, 3}} gives 0, 1, 2, 3. A
    // null key takes the second branch.
    if (KeyIs(key, "CL_RTCR"))
        Append(list, {0, 3});
    else
        Append(list, {{0, 3}});
}

void BuildAllowedValues_CL_CICR(ValueList& list, const char* key, int) {
    // For CL_CTCR only 2 is dropped from 0-4; any other key, or null, gets all five.
    if (KeyIs(key, "CL_CTCR"))
        Append(list, {0, 1, 3, 4});
    else
        Append(list, {{0, 4}});
}

void BuildAllowedValues_CL_RIKS(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_CL_SHRP(ValueList& list, int, int) {
    Append(list, {{0, 3}});
}
void BuildAllowedValues_CL_BRGT(ValueList& list, int, int) {
    // Descending run: index 0 holds 6 and index 6 holds 0; the same holds for the two builders
    // below.
    Append(list, {{6, 0}});
}
void BuildAllowedValues_CL_VIVD(ValueList& list, int, int) {
    Append(list, {{6, 0}});
}
void BuildAllowedValues_CL_CNTR(ValueList& list, int, int) {
    Append(list, {{6, 0}});
}

void BuildAllowedValues_CL_RPCL(ValueList& list, int, int numberedOnly) {
    Append(list, {{numberedOnly ? 1 : 0, 100}});
}

void BuildAllowedValues_CL_SCCPRF(ValueList& list, int, int numberedOnly) {
    // The flag drops both 0 and 1, starting the run at 2; without it the list is 0-101.
    Append(list, {{numberedOnly ? 2 : 0, 101}});
}

void BuildAllowedValues_CL_SCCINT(ValueList& list, int, int) {
    Append(list, {{0, 3}});
}

// ---- Image quality

void BuildAllowedValues_OT_COMPO(ValueList& list, int, int) {
    // 9 is placed before the run 2-8, giving 0, 1, 9, 2, ... 8.
    Append(list, {0, 1, 9, {2, 8}});
}
void BuildAllowedValues_OT_BRIGT(ValueList& list, int, int) {
    // Eleven codes, 10 down to 0.
    Append(list, {{10, 0}});
}
void BuildAllowedValues_OT_SHRPN(ValueList& list, int, int) {
    // Interleaved order written out code by code; 0 is last at index 9.
    Append(list, {6, 9, 5, 8, 4, 7, 3, 2, 1, 0});
}
void BuildAllowedValues_OT_SHRPNA(ValueList& list, int, int) {
    Append(list, {0, 1});
}
void BuildAllowedValues_GlossLevel(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_OT_SPOTW(ValueList& list, int, int) {
    Append(list, {0, 1});
}
void BuildAllowedValues_OT_HAIRW(ValueList& list, int, int) {
    Append(list, {{0, 3}});
}
void BuildAllowedValues_OT_OVPRW(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_OT_IMGQ(ValueList& list, int, int) {
    Append(list, {0, 1});
}
void BuildAllowedValues_OT_TXTQ(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_OT_SCPE(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}

void BuildAllowedValues_OT_IMGS(ValueList& list, int modelType, int colourMode) {
    // Colour modes -1, 0 and 1 share one branch in the 16 and default cases; case 8/12 tests them
    // separately.
    const bool unsetGreyOrFull = IsOneOf(colourMode, {-1, 0, 1});
    switch (modelType) {
    case 1:
    case 3:
        Append(list, {1, 3, 5});
        break;
    case 5:
    case 9:
        Append(list, {1, 3, 5, 6});
        break;
    case 17:
    case 20:
        Append(list, {0, 1, 3});
        break;
    case 18:
    case 19:
        // Gives 0, 1, 2, 3, 4, 7, 5: 7 is placed before 5, and 6 is absent.
        Append(list, {{0, 4}, 7, 5});
        break;
    case 13:
    case 14:
        Append(list, {{0, 5}});
        break;
    case 16:
        // Only the unset, 0 and 1 colour modes keep 5 after 7; other modes end at 7.
        if (unsetGreyOrFull)
            Append(list, {{0, 3}, 7, 5});
        else
            Append(list, {{0, 3}, 7});
        break;
    case 8:
    case 12:
        // Model types 8 and 12 give three different lists: -1 the full 0-5, modes 0 and 1 only 1,
        // 3, 5, any other mode 0-4.
        if (colourMode == -1)
            Append(list, {{0, 5}});
        else if (colourMode == 0 || colourMode == 1)
            Append(list, {1, 3, 5});
        else
            Append(list, {{0, 4}});
        break;
    default:
        // The default group drops 5 for colour modes other than -1, 0 and 1.
        if (unsetGreyOrFull)
            Append(list, {{0, 5}});
        else
            Append(list, {{0, 4}});
        break;
    }
}

void BuildAllowedValues_OT_IMGC(ValueList& list, int, int numberedOnly) {
    // 201 goes first, ahead of the numbered run, so it takes index 0 and shifts code n to index n.
    if (numberedOnly == 0)
        list.push_back(201);
    Append(list, {{1, 100}});
}

void BuildAllowedValues_OT_PSOP(ValueList& list, int, int) {
    Append(list, {{0, 4}});
}
void BuildAllowedValues_OT_IMGEH(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_OT_ATRPRS(ValueList& list, int, int) {
    Append(list, {{0, 100}});
}
void BuildAllowedValues_OT_USEICUID(ValueList& list, int, int) {
    Append(list, {0, 1});
}
void BuildAllowedValues_SettingsFileIndex(ValueList& list, int, int) {
    Append(list, {{0, 99}});
}

// ---- Output, finishing and layout

void BuildAllowedValues_OUT_FACE(ValueList& list, int, int) {
    Append(list, {0, 1});
}

// The first int is a flag, not a model type. With both flags set the list is 200, 0, 1, 2, 3, 4.
void BuildAllowedValues_OUT_BOTH(ValueList& list, int withDuplexVariants, int jobSettingEntry) {
    if (jobSettingEntry != 0)
        list.push_back(200);
    Append(list, {{0, 2}});
    if (withDuplexVariants != 0)
        Append(list, {3, 4});
}

void BuildAllowedValues_OUT_OFST(ValueList& list, int modelType, int) {
    // Model type 7 drops 2.
    if (modelType == 7)
        Append(list, {0, 1});
    else
        Append(list, {{0, 2}});
}

void BuildAllowedValues_OUT_TRAY(ValueList& list, int modelType, int) {
    switch (modelType) {
    case 6:
        Append(list, {2, 3});
        break;
    case 7:
        Append(list, {2, 5, 6});
        break;
    case 8:
        Append(list, {{5, 9}});
        break;
    case 12:
        // 5-9 then 12; 10 and 11 are absent.
        Append(list, {{5, 9}, 12});
        break;
    case 13:
    case 18:
    case 19:
        Append(list, {2, 6, 13, 14, 15});
        break;
    case 14:
    case 16:
        Append(list, {2, 6});
        break;
    case 15:
        // Written order is not numeric; 12 is last at index 8.
        Append(list, {2, 6, 9, 13, 8, 16, 14, 15, 12});
        break;
    case 17:
    case 20:
        Append(list, {2, 17, 18, 21, 22});
        break;
    default:
        Append(list, {0, 1});
        break; // 1-5, 9-11 and any other value
    }
}

void BuildAllowedValues_OUT_FRST(ValueList& list, int, int) {
    Append(list, {0, 1});
}

void BuildAllowedValues_OUT_STPL(ValueList& list, int modelType, int extended) {
    // The base list is chosen by model type; the runs after 30 and 31 put 10-17 or 14-17 after
    // those two codes rather than in numeric order.
    switch (modelType) {
    case 6:
        Append(list, {{0, 9}});
        break;
    case 13:
    case 15:
    case 18:
    case 19:
        Append(list, {{0, 9}, 30, 31, {10, 17}});
        break;
    case 14:
    case 16:
        Append(list, {{0, 9}, 30, 31, {14, 17}});
        break;
    case 17:
    case 20:
        Append(list, {{0, 9}, 30, 31, {14, 17}, 36, 37});
        break;
    default:
        Append(list, {{0, 8}});
        break;
    }
    // The extended runs are added only for these six model types; 6, 17, 20 and the default group
    // ignore the flag.
    if (extended != 0 && IsOneOf(modelType, {13, 14, 15, 16, 18, 19})) {
        Append(list, {{18, 25}});
        // Model type 13 with the flag gets 0-9, 30, 31, 10-17, 18-25, 26-29: 32 codes.
        if (modelType == 13)
            Append(list, {{26, 29}});
    }
}

void BuildAllowedValues_OUT_BKLB(ValueList& list, int, int) {
    Append(list, {1, 2});
}
void BuildAllowedValues_OUT_BKLA(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}

void BuildAllowedValues_OUT_BKLF(ValueList& list, int modelType, int) {
    // Only these model types may choose 0.
    if (IsOneOf(modelType, {4, 6, 13, 14, 16, 17, 18, 19, 20}))
        Append(list, {0, 1, 2});
    else
        Append(list, {1, 2});
}

void BuildAllowedValues_OUT_BKLS(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_OUT_BKLT(ValueList& list, int, int) {
    Append(list, {0, 3, 4});
}

void BuildAllowedValues_OUT_PNCH(ValueList& list, int, int extended) {
    // 13 follows 0-4, so it stays at index 5 whether or not the extended run 9-12 is appended
    // after it.
    Append(list, {{0, 4}, 13});
    if (extended != 0)
        Append(list, {{9, 12}});
}

void BuildAllowedValues_OUT_PNCHL(ValueList& list, int modelType, int) {
    // Outside 13-20 nothing is appended and the list stays empty.
    if (InRange(modelType, 13, 20))
        Append(list, {{0, 2}});
}

void BuildAllowedValues_OUT_FOLD(ValueList& list, int modelType, int) {
    switch (modelType) {
    case 6:
        Append(list, {{0, 2}});
        break;
    case 13:
    case 15:
    case 18:
    case 19:
        // 11 is placed second, before the run 1-8.
        Append(list, {0, 11, {1, 8}});
        break;
    case 14:
    case 16:
        Append(list, {0, 11, 1, 2});
        break;
    case 17:
    case 20:
        Append(list, {0, 11, {3, 8}, 12});
        break;
    // Model types not named here get an empty list.
    default:
        break;
    }
}

void BuildAllowedValues_OUT_SPOS(ValueList& list, int, int) {
    Append(list, {0, 1});
}
void BuildAllowedValues_OUT_WTOR(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_OUT_WTPO(ValueList& list, int, int) {
    // Gives 1, 2, 3, 4, 0: code 0 is last, at index 4.
    Append(list, {{1, 4}, 0});
}
void BuildAllowedValues_OUT_PGSR(ValueList& list, int, int) {
    Append(list, {0, 1});
}
void BuildAllowedValues_OUT_PGST(ValueList& list, int, int) {
    Append(list, {{0, 99}});
}
void BuildAllowedValues_OUT_IMTE(ValueList& list, int, int) {
    Append(list, {{1, 100}});
}
void BuildAllowedValues_OUT_IMSR(ValueList& list, int, int) {
    // Two codes only, 0 and 3.
    Append(list, {0, 3});
}
void BuildAllowedValues_OUT_IMOR(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_OUT_DFAS(ValueList& list, int, int) {
    Append(list, {{1, 5}});
}
void BuildAllowedValues_OUT_IDXSTF(ValueList& list, int, int) {
    Append(list, {{1, 100}});
}

void BuildAllowedValues_OUT_PRPSB(ValueList& list, int, int jobSettingEntry) {
    // 200 takes index 0 when requested, shifting 1 and 2 to indices 1 and 2.
    if (jobSettingEntry != 0)
        list.push_back(200);
    Append(list, {1, 2});
}

void BuildAllowedValues_OUT_CPM(ValueList& list, int, int) {
    Append(list, {0, 1});
}
void BuildAllowedValues_OUT_CPT(ValueList& list, int, int) {
    Append(list, {{0, 4}});
}
void BuildAllowedValues_OUT_CPRP(ValueList& list, int, int) {
    Append(list, {{1, 100}});
}
void BuildAllowedValues_OUT_CPPL(ValueList& list, int, int) {
    Append(list, {{0, 4}});
}
void BuildAllowedValues_OUT_CPEM(ValueList& list, int, int) {
    Append(list, {0, 1});
}
void BuildAllowedValues_OUT_CPNO(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_OUT_SQFS(ValueList& list, int, int) {
    Append(list, {{0, 4}});
}
void BuildAllowedValues_OUT_INR(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_OUT_SMXFSZ(ValueList& list, int, int) {
    // Six separate codes, not a run.
    Append(list, {1, 2, 5, 6, 12, 16});
}
void BuildAllowedValues_OUT_SMXFOR(ValueList& list, int, int) {
    Append(list, {1, 2});
}
void BuildAllowedValues_OUT_SMXROT(ValueList& list, int, int) {
    Append(list, {{0, 3}});
}
void BuildAllowedValues_InsertPosition(ValueList& list, int, int) {
    Append(list, {0, 1});
}

// ---- Special pages, memo, graphics, preflight, stock and build options

void BuildAllowedValues_SP_SPOPT(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_SP_PRFLT(ValueList& list, int, int) {
    Append(list, {1, 2});
}
void BuildAllowedValues_SP_VARIA(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_SP_MEMOT(ValueList& list, int, int) {
    Append(list, {{1, 13}});
}
void BuildAllowedValues_MEMO_CLR(ValueList& list, int, int) {
    Append(list, {{0, 7}});
}
void BuildAllowedValues_GR_DIRCT(ValueList& list, int, int) {
    // 2 comes first, at index 0.
    Append(list, {2, 0, 1});
}
void BuildAllowedValues_GR_PTITL(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}

void BuildAllowedValues_PR_PDFP(ValueList& list, int, int onlyFirst) {
    // With the flag the list is the single code 1.
    if (onlyFirst != 0)
        Append(list, {1});
    else
        Append(list, {1, 2, 3});
}

void BuildAllowedValues_PR_PPRF(ValueList& list, int, int) {
    Append(list, {{0, 99}});
}
void BuildAllowedValues_PR_PDFX(ValueList& list, int, int) {
    Append(list, {1, 2});
}
void BuildAllowedValues_PR_PDFXD(ValueList& list, int, int) {
    Append(list, {0, 1});
}
void BuildAllowedValues_PR_SPPRFLT(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_PP_MFROMN(ValueList& list, int, int) {
    Append(list, {0, 1});
}
void BuildAllowedValues_NR_CFCONT(ValueList& list, int, int) {
    Append(list, {{0, 4}});
}
void BuildAllowedValues_NR_CFBINA(ValueList& list, int, int) {
    Append(list, {{0, 4}});
}
void BuildAllowedValues_NR_TEMPL(ValueList& list, int, int) {
    Append(list, {{0, 99}});
}
void BuildAllowedValues_ST_COAT(ValueList& list, int, int) {
    Append(list, {{0, 2}});
}
void BuildAllowedValues_ST_CTTYP(ValueList& list, int, int) {
    Append(list, {{0, 4}});
}

void BuildAllowedValues_ST_PPTYP(ValueList& list, int modelType, int) {
    // Model types other than 8, 12, 13 and 14 get an empty list.
    if (modelType == 8 || modelType == 12)
        Append(list, {1, 3, 0});
    else if (modelType == 13 || modelType == 14)
        Append(list, {{1, 7}, 0});
}

void BuildAllowedValues_BUILD_PFCS_TAG(ValueList& list, int, int) {
    Append(list, {{0, 3}});
}

// ---- Paper types, weights and colours

void BuildAllowedValues_PG_PTYPE(ValueList& list, int modelType, int) {
    // Written order sets the choice index; runs like {20, 29} expand in place among single codes.
    switch (modelType) {
    case 2:
        Append(list, {0, {12, 18}});
        break;
    case 3:
        Append(list, {{0, 5}, 7, 8, 9, 19});
        break;
    case 4:
        Append(list, {0, 31, {1, 5}, 9, 12, 32, 19, 30, 11});
        break;
    case 6:
        Append(list, {0, 33, 34, 1, 35, 2, 36, 12, 37, 38, 39, 9, 40, 41, 42, 3, 4, 5, 8, 43, {200, 204}});
        break;
    case 8:
    case 12:
        // 250-255, 3, 4, 5, 256-261 and 20-29: 25 codes in all.
        Append(list, {{250, 255}, 3, 4, 5, {256, 261}, {20, 29}});
        break;
    case 13:
    case 14:
    case 16:
        Append(list, {270, 271, 34, 43, 12, 37, 3, 4, 5, 8, 272, 9, 41, 30, {20, 29}});
        break;
    case 15:
        Append(list, {280, 281, 282, 3, 4, 5, {286, 289}, 283, 284, 285, {290, 307}});
        break;
    case 17:
    case 20:
        // Single codes interleave with the runs 313-320, 321-330 and 200-204.
        Append(list, {310,        331, 332, 34, 10, 1,  35, {313, 320}, 2,  36,
                      {321, 330}, 311, 312, 3,  9,  12, 37, 38,         39, {200, 204}});
        break;
    case 18:
    case 19:
        Append(list, {270, 271, 34, 43, 12, 37, 3, 4, 5, 8, 272, 9, 41, 30, 11, {20, 29}, {333, 342}});
        break;
    default:
        Append(list, {{0, 9}});
        break; // 1, 5, 7, 9, 10, 11 and any other value
    }
}

void BuildAllowedValues_TrayPaperType(ValueList& list, int modelType, int) {
    // Matches the PG_PTYPE list for 17/20 without the runs 313-320 and 321-330, and with 11 before
    // 200-204; other model types get an empty list.
    if (modelType == 17 || modelType == 20)
        Append(list, {310, 331, 332, 34, 10, 1, 35, 2, 36, 311, 312, 3, 9, 12, 37, 38, 39, 11, {200, 204}});
}

void BuildAllowedValues_PG_PPCL(ValueList& list, int modelType, int) {
    // The second argument is ignored; model types outside these two branches get an empty list.
    if (IsOneOf(modelType, {13, 14, 16, 17, 18, 19, 20}))
        Append(list, {{0, 17}});
    else if (modelType == 15)
        Append(list, {{1, 13}});
}
