#pragma once
// The spot colours of one dialog: every colour of a data folder as the spot-colour library hands
// it out (standard and changed library colours by group and order, then the user's added ones),
// with its name, its CMYK value and an RGB value for drawing samples. The library's database is
// held only while Initialize reads it.

#include "Spot/hvspot/hvspot.h"
#include "platform/base/afx.h"

#include <memory>
#include <vector>

// The conversion that the samples use: C, M, Y, K in percent to R, G, B in 0..255.
class CColorConvert {
public:
    void CMYKToRGB(double c, double m, double y, double k, double& r, double& g, double& b) const;
};

// One spot colour.
class CSpotColorInformation {
public:
    CSpotColorInformation(const CString& name, double c, double m, double y, double k);
    virtual ~CSpotColorInformation() = default;

    double GetR() const { return m_r; }
    double GetG() const { return m_g; }
    double GetB() const { return m_b; }
    double GetC() const { return m_c; }
    double GetM() const { return m_m; }
    double GetY() const { return m_y; }
    double GetK() const { return m_k; }
    CString GetName() const { return m_name; }

private:
    double m_r = 255, m_g = 255, m_b = 255;
    double m_c = 0, m_m = 0, m_y = 0, m_k = 0;
    CString m_name;
};

// The exports of the spot-colour library that the model reads; tests put doubles in their place.
struct SpotDatabaseFunctions {
    int (*init)(const initParam_Spot_t*);
    int (*end)();
    int (*getInfo)(dataInfo_Spot_t*);
    int (*getAllData)(dataLabCMYK_Spot_t*, int);
};

class CSpotColor {
public:
    // Results of Initialize.
    enum : int { LOADED = 0, DATA_NOT_READABLE = 1, FAILED = 2 };

    CSpotColor();
    explicit CSpotColor(const SpotDatabaseFunctions& functions);
    virtual ~CSpotColor();
    CSpotColor(const CSpotColor&) = delete;
    CSpotColor& operator=(const CSpotColor&) = delete;

    // Loads every spot colour of folder: LOADED, DATA_NOT_READABLE (no readable data files, or a
    // folder path longer than the library takes) or FAILED; the list stays empty unless LOADED.
    int Initialize(const CString& folder);

    int GetCount() const { return int(m_colors.size()); }
    // The spot colour at index, or null (logged).
    const CSpotColorInformation* GetInformation(int index) const;
    // The first spot colour named name (exact comparison), or null (logged).
    const CSpotColorInformation* GetInformation(const CString& name) const;
    // The index of the first spot colour named name; GetCount() when there is none.
    int GetIndex(const CString& name) const;
    // The spot colours in order; they stay owned by this object.
    std::vector<const CSpotColorInformation*> GetList() const;

    // FALSE for an empty name and for a name that holds one of ( ) , / < = > [ ] { } as a
    // single-byte character.
    static BOOL IsValidSpotColorName(const CString& name);

private:
    SpotDatabaseFunctions m_functions;
    std::vector<std::unique_ptr<CSpotColorInformation>> m_colors;
};
