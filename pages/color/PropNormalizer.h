#pragma once
// The normalizer page: how the print server's normalizer compresses colour, grey and black-and-white
// images, whether JPEG images inside PostScript pass through unchanged, and which of the server's
// normalizer settings files it uses. Every list's index is its value; the settings files take the
// names the profile catalogue registers for them.

#include "sheet/PrintOptionPropPage.h"

class CPropNormalizer : public CPrintOptionPropPage {
public:
    CPropNormalizer();

    BOOL OnInitDialog() override;
};
