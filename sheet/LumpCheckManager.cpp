/*
 * Holds the bulk-edit registry as a map from option key to node, ordered by CP932 comparison, in
 * one process-wide instance that GetLumpCheckManager creates on first use. RegisterAllKeys reads
 * the sheet mode through the installed source and then adds every fixed registration again. Each
 * lookup by key answers 0 or an empty text for a key that is not registered, and each setter does
 * nothing for one.
 */
#include "sheet/LumpCheckManager.h"

namespace {

// The sheet mode in which OT_COMPO is registered without a master.
constexpr int kSheetModeWithoutCompositeMaster = 10;

CLumpCheckManager* g_lumpCheckManager = nullptr;
SheetModeSource g_sheetModeSource = nullptr;

} // namespace

void SetLumpCheckSheetModeSource(SheetModeSource source) {
    g_sheetModeSource = source;
}

void CLumpCheckManager::RegisterAllKeys() {
    m_keys.clear();
    // With no source installed the mode counts as 0, so OT_COMPO keeps its master.
    const int mode = g_sheetModeSource ? g_sheetModeSource() : 0;
    for (std::size_t i = 0; i < kLumpCheckRegistrationCount; ++i) {
        const LumpCheckRegistration& r = kLumpCheckRegistrations[i];
        const bool noMaster = mode == kSheetModeWithoutCompositeMaster && CString(r.key) == "OT_COMPO";
        AddKey(r.key, noMaster ? "" : r.master);
    }
}

void CLumpCheckManager::AddKey(CString key, CString master) {
    // try_emplace leaves an existing node untouched, so a repeated registration keeps the first
    // master, control id and tick state.
    m_keys.try_emplace(key, Node{0, master, 0});
}

void CLumpCheckManager::SetControlId(CString key, int id) {
    if (auto it = m_keys.find(key); it != m_keys.end())
        it->second.controlId = id;
}

int CLumpCheckManager::GetControlId(CString key) {
    auto it = m_keys.find(key);
    return it != m_keys.end() ? it->second.controlId : 0;
}

CString CLumpCheckManager::GetMaster(CString key) {
    auto it = m_keys.find(key);
    return it != m_keys.end() ? it->second.master : CString();
}

void CLumpCheckManager::SetTicked(CString key, int state) {
    if (auto it = m_keys.find(key); it != m_keys.end())
        it->second.ticked = state;
}

int CLumpCheckManager::IsTicked(CString key) {
    auto it = m_keys.find(key);
    return it != m_keys.end() ? it->second.ticked : 0;
}

int CLumpCheckManager::Contains(CString key) {
    return m_keys.count(key) ? 1 : 0;
}

// Ticks only keys already in the map and adds none.
void CLumpCheckManager::TickAll() {
    for (auto& entry : m_keys)
        entry.second.ticked = 1;
}

CLumpCheckManager* GetLumpCheckManager() {
    if (!g_lumpCheckManager)
        g_lumpCheckManager = new CLumpCheckManager;
    return g_lumpCheckManager;
}

void ReleaseLumpCheckManager() {
    // Reset to null so that the next GetLumpCheckManager builds a new, empty registry instead of
    // handing back the deleted one.
    delete g_lumpCheckManager;
    g_lumpCheckManager = nullptr;
}
