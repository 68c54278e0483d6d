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
    void FillChoiceLists() override;
    void LoadControlsFromRecord() override;
    void StoreControlsToRecord(ddb::CPrintOption* record) override;
    void RefreshFromCapabilities() override;

    virtual void FillColorCompressionList();
    virtual void FillMonoCompressionList();
    virtual void FillNormalizerFileList();
    // The value at the index in the key's value list; an index outside it (-1 too) gives the first.
    virtual int GetColorCompressionValue(int index) const;
    virtual int GetMonoCompressionValue(int index) const;
    virtual int GetNormalizerFileValue(int index) const;
};
