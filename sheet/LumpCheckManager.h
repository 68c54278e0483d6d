#pragma once
// The bulk-edit registry: for every option key that can be changed in many jobs at once, the key
// it depends on (its master), the option control that carries the key's bulk-edit box, and whether
// that box is ticked. One registry per process; the sheet fills it when it initialises.

#include "platform/base/afx.h"

#include <cstddef>
#include <map>

// One fixed registration: a key and its master ("" for none). Masters that begin with "?" are not
// keys of the registry, so every query on them answers 0 or an empty text.
struct LumpCheckRegistration {
    const char* key;
    const char* master;
};
// In registration order, repeats included (a repeat never changes the registry).
extern const LumpCheckRegistration kLumpCheckRegistrations[];
extern const std::size_t kLumpCheckRegistrationCount;

// The sheet mode RegisterAllKeys asks for; the live sheet installs its own (0 without one).
using SheetModeSource = int (*)();
void SetLumpCheckSheetModeSource(SheetModeSource source);

class CLumpCheckManager {
public:
    virtual ~CLumpCheckManager() = default;

    // Empties the registry and adds every fixed registration. OT_COMPO has the master BS_RIPMODE,
    // except in sheet mode 10, where it has none.
    virtual void RegisterAllKeys();
    // Adds key with no control id and not ticked; a present key stays as it is.
    virtual void AddKey(CString key, CString master);
    // The setters ignore an absent key; the getters answer 0 or an empty text for it.
    virtual void SetControlId(CString key, int id);
    virtual int GetControlId(CString key);
    virtual CString GetMaster(CString key);
    virtual void SetTicked(CString key, int state);
    virtual int IsTicked(CString key);
    virtual int Contains(CString key);
    virtual void TickAll();

    int GetKeyCount() const { return int(m_keys.size()); }

private:
    struct Node {
        int controlId = 0;
        CString master;
        int ticked = 0;
    };
    struct Cp932Less {
        bool operator()(const CString& a, const CString& b) const { return cp932::Compare(a.view(), b.view()) < 0; }
    };
    std::map<CString, Node, Cp932Less> m_keys;
};

// The registry, created empty on first use.
CLumpCheckManager* GetLumpCheckManager();
// Deletes the registry; the next GetLumpCheckManager makes a new, empty one.
void ReleaseLumpCheckManager();
