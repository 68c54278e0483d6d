/*
 * Table tests for the paper helpers: FindStandardPaperSize turns a width and height into a
 * standard size code, with a model switch and an envelope switch, and the two choice predicates
 * say whether a paper type on a model type offers weights and colours. Each row names its input in
 * the failure message.
 */
#include "optionvalues/PaperHelpers.h"

#include <gtest/gtest.h>

namespace {

TEST(PaperHelpers, StandardSizeAmongTheSizesOfModelType17) {
    struct Row {
        int width;
        int height;
        int anyModel;
        int excludeEnvelopes;
        int expected;
    };
    // An 18-unit miss on each side still matches size 3, while a 19-unit miss falls to 20, the
    // custom code. Setting the model switch lets a size from outside model type 17 match, and a
    // zero width gives -1.
    const Row rows[] = {
        {2100, 2970, 0, 1, 3},  {2118, 2952, 0, 1, 3},  {2119, 2970, 0, 1, 20},
        {3200, 4880, 0, 1, 20},                         // 12.6x19.2 is not a size of model type 17
        {3200, 4880, 1, 1, 65}, {1480, 1050, 0, 1, 85}, // the booklet alias 71 is skipped
        {2290, 3240, 0, 1, 69}, {2290, 3240, 0, 2, 88}, {0, 2970, 0, 1, -1},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(FindStandardPaperSize(r.width, r.height, r.anyModel, r.excludeEnvelopes), r.expected)
            << r.width << "x" << r.height;
    }
}

TEST(PaperHelpers, WeightAndColourChoices) {
    struct Row {
        int paperType;
        int modelType;
        bool weights;
        bool colours;
    };
    const Row rows[] = {
        {286, 15, false, true}, {3, 15, false, true},  {1, 15, true, true},  {1, 17, false, true},
        {1, 20, false, true},   {-1, 13, true, true},  {0, 13, false, true}, {30, 20, false, true},
        {-1, 12, false, false}, {-1, 0, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(HasPaperWeightChoice(r.paperType, r.modelType), r.weights) << r.paperType << "/" << r.modelType;
        EXPECT_EQ(HasPaperColorChoice(r.paperType, r.modelType), r.colours) << r.paperType << "/" << r.modelType;
    }
}

} // namespace
