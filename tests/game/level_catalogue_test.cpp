/*
 * Checks how a stored level number leads to a level design, how long that design stays cached, and
 * whether the table of variants is complete. The catalogue tests store a level in LevelDatabase
 * and then ask LevelHandlers for the design, which stays the same shared object until
 * ResetInstance. The cache and the stored level are global state, so these tests start from a
 * reset fixture. The LevelDesignTable tests query the table directly and need no reset.
 */
#include <set>

#include "Global/LevelDatabase.h"
#include "Utils/BlockGroupNotation.h"
#include "Utils/LevelDesignTable.h"
#include "Utils/LevelHandlers.h"
#include "game_fresh.h"

using namespace huelink;

namespace {

using Catalogue = FreshGame;

// The reset has to come before the lookup: a cached design is returned whatever level is stored,
// so without it a second call in one test would get the first call's design.
std::shared_ptr<DataLevel> DesignOf(const int storedLevel) {
    LevelHandlers::ResetInstance();
    LevelDatabase::SetCurrentLevel(storedLevel);
    return LevelHandlers::GetDataLevel();
}

// Turns a group into its short code, so that a failed comparison prints something like rBRG
// instead of a pointer.
std::string Code(const std::shared_ptr<BlockGroup>& group) { return BlockGroupNotation::Format(*group); }

// One row of expectations: the stored level, its number of steps, the number of groups in the
// first step's queue, and the codes of the first and last group there.
struct DesignCase {
    int stored;
    int steps;
    int groups;
    const char* first;
    const char* last;
};

class CatalogueDesign : public FreshGame, public testing::WithParamInterface<DesignCase> {};

TEST_P(CatalogueDesign, HasTheVariantsStepsAndQueue) {
    const DesignCase& expected = GetParam();
    const auto design = DesignOf(expected.stored);
    EXPECT_EQ(design->level, expected.stored);
    ASSERT_NE(design->dataSteps, nullptr);
    // This stops the test on a wrong count, because the loop below indexes up to the expected
    // number of steps.
    ASSERT_EQ(static_cast<int>(design->dataSteps->size()), expected.steps);
    for (int i = 0; i < expected.steps; ++i) {
        const auto& step = (*design->dataSteps)[static_cast<std::size_t>(i)];
        // Step indices count from 1 while positions in the list count from 0.
        EXPECT_EQ(step->index, i + 1);
        ASSERT_NE(step->blockGroups, nullptr);
        if (i > 0) {
            EXPECT_TRUE(step->blockGroups->empty()) << "every group stands in the first step";
        }
    }
    const BlockGroupList& queue = *(*design->dataSteps)[0]->blockGroups;
    ASSERT_EQ(static_cast<int>(queue.size()), expected.groups);
    EXPECT_EQ(Code(queue.front()), expected.first);
    EXPECT_EQ(Code(queue.back()), expected.last);
}

// The rows cover levels that share a design as well as levels that differ. 16 and 31 agree with
// each other but not with 1, while 10, 25 and 40 all agree. 15, 30, 45, 0 and -15 also give one
// and the same queue.
INSTANTIATE_TEST_SUITE_P(Levels, CatalogueDesign,
                         testing::Values(DesignCase{1, 1, 5, "rBRG", "rRGY"}, DesignCase{16, 3, 87, "rBRO", "cROY"},
                                         DesignCase{31, 3, 87, "rBRO", "cROY"}, DesignCase{2, 1, 9, "rOBG", "rGRY"},
                                         DesignCase{17, 3, 86, "cGYR", "cGOR"}, DesignCase{5, 2, 55, "rGOR", "cBYO"},
                                         DesignCase{9, 2, 67, "rYOR", "rROB"}, DesignCase{24, 3, 94, "rRGO", "rBGR"},
                                         DesignCase{10, 3, 69, "rGOR", "cOGY"}, DesignCase{25, 3, 69, "rGOR", "cOGY"},
                                         DesignCase{40, 3, 69, "rGOR", "cOGY"}, DesignCase{23, 3, 103, "cRGO", "cYOG"},
                                         DesignCase{15, 3, 101, "cOYR", "rORG"}, DesignCase{30, 3, 101, "cOYR", "rORG"},
                                         DesignCase{45, 3, 101, "cOYR", "rORG"}, DesignCase{0, 3, 101, "cOYR", "rORG"},
                                         DesignCase{-15, 3, 101, "cOYR", "rORG"}));

// Ties the notation to the data: rBRG is a ROW of blue, red and green in that order, and a leading
// c means COLUMN.
TEST_F(Catalogue, GroupsAreBuiltWithTheirOrientationAndColours) {
    const auto design = DesignOf(1);
    const BlockGroup& first = *(*design->GetCurrentStep(0)->blockGroups)[0];
    EXPECT_EQ(first.orientationType, OrientationType::ROW);
    EXPECT_EQ(*first.colorTypes, (std::vector<ColorType>{ColorType::BLUE, ColorType::RED, ColorType::GREEN}));
    // This call resets the cache, so the reference to the first group stays valid only because the
    // local design still owns it. Nothing local owns the level 16 design; the cache keeps it
    // alive, so another reset before the last check would leave this reference dangling.
    const BlockGroup& column = *(*DesignOf(16)->GetCurrentStep(0)->blockGroups)[2];  // cOBG
    EXPECT_EQ(column.orientationType, OrientationType::COLUMN);
    EXPECT_EQ(*column.colorTypes, (std::vector<ColorType>{ColorType::ORANGE, ColorType::BLUE, ColorType::GREEN}));
}

// Being below 1 is not what decides: 0 and -15 have full designs in the table of cases above,
// while these three levels have none. Callers get a design object with a null step list, and
// GetCurrentStep answers null on it instead of failing.
TEST_F(Catalogue, LoopLevelWithoutVariantGivesADesignWithoutSteps) {
    for (const int stored : {-1, -16, -29}) {
        const auto design = DesignOf(stored);
        EXPECT_EQ(design->level, stored);
        EXPECT_EQ(design->dataSteps, nullptr);
        EXPECT_EQ(design->GetCurrentStep(0), nullptr);
        EXPECT_EQ(LevelHandlers::GetDataLevel(), design) << "cached like any other";
    }
}

TEST_F(Catalogue, KeepsTheSameDesignUntilReset) {
    LevelDatabase::SetCurrentLevel(16);
    const auto first = LevelHandlers::GetDataLevel();
    LevelDatabase::SetCurrentLevel(17);  // a win raises the level while the design is cached
    EXPECT_EQ(LevelHandlers::GetDataLevel(), first);
    EXPECT_EQ(LevelHandlers::GetDataLevel()->level, 16);

    LevelHandlers::ResetInstance();
    const auto next = LevelHandlers::GetDataLevel();
    EXPECT_NE(next, first);
    EXPECT_EQ(next->level, 17);
    EXPECT_EQ(next->dataSteps->size(), 3u);
    EXPECT_EQ(Code(next->GetCurrentStep(0)->blockGroups->front()), "cGYR");
    EXPECT_EQ(first->level, 16) << "a dropped design stays valid for its holders";
    EXPECT_EQ(first->GetCurrentStep(0)->blockGroups->size(), 87u);
}

// The queue is handed out by shared pointer, not copied, so an edit through it reaches every later
// reader of the cached design. After a reset level 3 is built anew with its 18 groups, and the
// edited list lives on with its one group for whoever still holds it.
TEST_F(Catalogue, ChangesToTheQueueShowUntilReset) {
    LevelDatabase::SetCurrentLevel(3);
    const auto queue = LevelHandlers::GetDataLevel()->GetCurrentStep(0)->blockGroups;
    queue->clear();
    queue->push_back(BlockGroupNotation::Parse("cRGB"));
    const auto again = LevelHandlers::GetDataLevel()->GetCurrentStep(0)->blockGroups;
    EXPECT_EQ(again, queue);
    ASSERT_EQ(again->size(), 1u);
    EXPECT_EQ(Code(again->front()), "cRGB");

    LevelHandlers::ResetInstance();
    const auto rebuilt = LevelHandlers::GetDataLevel()->GetCurrentStep(0)->blockGroups;
    EXPECT_NE(rebuilt, queue);
    EXPECT_EQ(rebuilt->size(), 18u);
    EXPECT_EQ(queue->size(), 1u);
}

TEST_F(Catalogue, ResetOnAnEmptyCacheChangesNothing) {
    LevelHandlers::ResetInstance();
    LevelHandlers::ResetInstance();
    EXPECT_EQ(LevelHandlers::GetDataLevel()->level, 1);
}

// The argument counts from 0, so 2 gives the step whose index is 3, and an argument equal to the
// number of steps gives null.
TEST_F(Catalogue, GetCurrentStepStopsAtTheLastStep) {
    const auto one = DesignOf(1);
    EXPECT_NE(one->GetCurrentStep(0), nullptr);
    EXPECT_EQ(one->GetCurrentStep(1), nullptr);
    const auto three = DesignOf(16);
    EXPECT_EQ(three->GetCurrentStep(2)->index, 3);
    EXPECT_EQ(three->GetCurrentStep(3), nullptr);
}

// Every design of the loop, both passes: the records hold the invariants and
// share no list and no group.
TEST_F(Catalogue, EveryDesignHoldsItsInvariants) {
    const std::set<ColorType> tableColors = {ColorType::RED, ColorType::GREEN, ColorType::YELLOW, ColorType::BLUE,
                                             ColorType::ORANGE};
    int totalGroups = 0;
    for (int stored = 1; stored <= 24; ++stored) {
        const auto design = DesignOf(stored);
        ASSERT_NE(design->dataSteps, nullptr) << stored;
        // Holds the addresses of the steps, lists, groups and colour lists of one design. A failed
        // insert means that two places share an object, so a change to one would show in the
        // other. The design stays owned during the loop, so no address can be reused.
        std::set<const void*> objects;
        for (const auto& step : *design->dataSteps) {
            EXPECT_TRUE(objects.insert(step.get()).second);
            EXPECT_TRUE(objects.insert(step->blockGroups.get()).second) << "steps share a list";
            for (const auto& group : *step->blockGroups) {
                EXPECT_TRUE(objects.insert(group.get()).second) << "a group occurs twice";
                EXPECT_TRUE(objects.insert(group->colorTypes.get()).second) << "groups share a colour list";
                const std::vector<ColorType>& colors = *group->colorTypes;
                ASSERT_EQ(colors.size(), 3u);
                // A set drops duplicates, so a size of 3 proves that the three colours differ.
                EXPECT_EQ(std::set<ColorType>(colors.begin(), colors.end()).size(), 3u) << stored;
                for (const ColorType color : colors) {
                    EXPECT_TRUE(tableColors.contains(color)) << stored;
                }
                ++totalGroups;
            }
        }
    }
    // Levels 1 to 9 use the first-pass variants, 10 to 15 those for every pass, and 16 to 24 the
    // later-pass ones: 9 + 6 + 9 = 24. Adding or removing a group in any design changes this
    // total.
    EXPECT_EQ(totalGroups, 1692) << "levels 1 to 24 meet each of the 24 variants once";
}

// Loop levels 1 to 9 have two variants each and 10 to 15 have one, so 9 * 2 + 6 = 24. Find matches
// the pass exactly: asking for EVERY_PASS at loop level 1 gives null although both other variants
// exist.
TEST(LevelDesignTable, HasEveryVariantOnce) {
    EXPECT_EQ(LevelDesignTable::All().size(), 24u);
    for (int loop = 1; loop <= 15; ++loop) {
        if (loop <= 9) {
            EXPECT_NE(LevelDesignTable::Find(loop, DesignPass::FIRST_PASS), nullptr) << loop;
            EXPECT_NE(LevelDesignTable::Find(loop, DesignPass::LATER_PASSES), nullptr) << loop;
            EXPECT_EQ(LevelDesignTable::Find(loop, DesignPass::EVERY_PASS), nullptr) << loop;
        } else {
            EXPECT_EQ(LevelDesignTable::Find(loop, DesignPass::FIRST_PASS), nullptr) << loop;
            EXPECT_NE(LevelDesignTable::Find(loop, DesignPass::EVERY_PASS), nullptr) << loop;
        }
    }
    EXPECT_EQ(LevelDesignTable::Find(0, DesignPass::EVERY_PASS), nullptr);
    EXPECT_EQ(LevelDesignTable::Find(16, DesignPass::EVERY_PASS), nullptr);
}

// The variant a stored level plays, which the catalogue builds and whose folder the board loads.
TEST(LevelDesignTable, ForLevelTakesTheFirstPassOnlyAtItsOwnLevel) {
    struct Case {
        int stored;
        int loop;
        bool found;
        DesignPass pass;
        int folder;
    };
    // Stored level 9 equals its loop level and takes the first pass; 24 and 39 share loop level 9
    // but take the later one, with folder 9 + 15 = 24. Loop level 0 matches no variant, so the
    // pass and folder in that row are not compared.
    const Case cases[] = {
        {1, 1, true, DesignPass::FIRST_PASS, 1},     {16, 1, true, DesignPass::LATER_PASSES, 16},
        {9, 9, true, DesignPass::FIRST_PASS, 9},     {24, 9, true, DesignPass::LATER_PASSES, 24},
        {39, 9, true, DesignPass::LATER_PASSES, 24}, {10, 10, true, DesignPass::EVERY_PASS, 10},
        {25, 10, true, DesignPass::EVERY_PASS, 10},  {15, 15, true, DesignPass::EVERY_PASS, 15},
        {-3, 12, true, DesignPass::EVERY_PASS, 12},  {0, 0, false, DesignPass::EVERY_PASS, 0},
    };
    for (const Case& c : cases) {
        const LevelDesign* design = LevelDesignTable::ForLevel(c.stored, c.loop);
        ASSERT_EQ(design != nullptr, c.found) << "stored level " << c.stored;
        if (design != nullptr) {
            EXPECT_EQ(design->loopLevel, c.loop) << "stored level " << c.stored;
            EXPECT_EQ(design->pass, c.pass) << "stored level " << c.stored;
            EXPECT_EQ(design->layoutFolder, c.folder) << "stored level " << c.stored;
        }
    }
}

// The later passes of loop levels 1 to 9 thus use folders 16 to 24, which cannot collide with
// folders 1 to 15 of the other variants.
TEST(LevelDesignTable, LayoutFolderIsTheLoopLevelOrPlusFifteenForLaterPasses) {
    for (const LevelDesign& design : LevelDesignTable::All()) {
        const int expected = design.pass == DesignPass::LATER_PASSES ? design.loopLevel + 15 : design.loopLevel;
        EXPECT_EQ(design.layoutFolder, expected) << design.loopLevel;
    }
}

}  // namespace
