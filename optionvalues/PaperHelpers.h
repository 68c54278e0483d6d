#pragma once
// Paper questions shared by the size texts, the paper labels, the print errors and the device list.

// The standard paper-size code of a width and length in 0.1 mm, searched among the sizes that model
// type 17 supports (whatever printer the caller serves) with a tolerance of 1.8 mm; 20 when none
// fits, -1 for a width or length of 0. The flags are those of FindNearestPaperSize (any model,
// exclude envelopes).
int FindStandardPaperSize(int width, int height, int anyModel, int excludeEnvelopes);

// Whether the paper type offers a choice of weights on the model type.
bool HasPaperWeightChoice(int paperType, int modelType);
// Whether the paper type offers a choice of colours on the model type.
bool HasPaperColorChoice(int paperType, int modelType);
