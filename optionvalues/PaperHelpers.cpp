/*
 * Answers paper questions from the value domains: the nearest standard size for given dimensions,
 * and whether a paper type has weight or colour choices, found by building the allowed list and
 * testing whether it is empty.
 */
#include "optionvalues/PaperHelpers.h"

#include "optionmodel/PaperSizes.h"
#include "optionvalues/ValueDomains.h"

int FindStandardPaperSize(int width, int height, int anyModel, int excludeEnvelopes) {
    return FindNearestPaperSize(SIZE{width, height}, 18, 17, anyModel != 0, excludeEnvelopes);
}

bool HasPaperWeightChoice(int paperType, int modelType) {
    // Model type 15 answers from a fixed set of paper types without weights instead of from the
    // weight domain.
    if (modelType == 15) {
        return paperType != 3 && paperType != 4 && paperType != 5 && paperType != 286;
    }
    if (modelType == 17 || modelType == 20) {
        return false;
    }
    ValueList weights;
    BuildAllowedValues_PG_MTWT(&weights, modelType, paperType, nullptr);
    return !weights.empty();
}

bool HasPaperColorChoice(int paperType, int modelType) {
    ValueList colors;
    BuildAllowedValues_PG_PPCL(colors, modelType, paperType);
    return !colors.empty();
}
