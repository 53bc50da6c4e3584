/*
 * Keeps the level designs in one constexpr array and answers which row a level plays. The compiler
 * checks the array on every build: IsWellFormed runs the notation's validator over each row, and
 * two fixed totals pin the number of rows and of block groups. At run time nothing is parsed or
 * copied here: ForLevel chooses a pass and asks Find, which scans the rows and returns a pointer
 * into the array. The queues stay text until LevelHandlers passes them to
 * BlockGroupNotation::ParseQueue. There is no mutable state, so calls can come in any order.
 */
#include "Utils/LevelDesignTable.h"

#include <algorithm>

#include "Utils/BlockGroupNotation.h"

namespace huelink {

namespace {

// loop level, pass, layout folder, steps, block groups, queue in deal order.
constexpr LevelDesign kDesigns[] = {
    {1, DesignPass::FIRST_PASS, 1, 1, 5, "rBRG rYRB rRBY rRGY rRGY"},
    {1, DesignPass::LATER_PASSES, 16, 3, 87,
     "rBRO rORG cOBG cROB rROY cBGR rGYO cYBG rRYO rORY "
     "cGYR rBRG cGOR cGBR rYGR rRYB cBOG cRBO rRYO rGRB "
     "cORB rORG rYBO cBGY rRGO cOYR rRYG cYGR rBOG cYRB "
     "rRGB cGBR rORY rGRO cYRO rYGO rBGO cYGR cORB rOYB "
     "cROY rYBR cGRO rYRB cOBY rBRG cRYG rGBR rOBY cGBY "
     "rYRB cGOR rYBO cBGY rRGO rRYG cYGR rBRO rROG cOGB "
     "cBGR rRYB rOBY rGRO cORY cGOR rYBO rORG rBOG cYRB "
     "rRGB cGBR rOYB rYGR cBGY rYBR rGYO cBOG cRBY rGBR "
     "rRGO rGOB rOYR cRYB rBOG rOBY cROY"},
    {2, DesignPass::FIRST_PASS, 2, 1, 9, "rOBG rYRB rGBR rRGB rGRY rYRG rYRG rRGB rGRY"},
    {2, DesignPass::LATER_PASSES, 17, 3, 86,
     "cGYR rBRG cGOR cGBR cYBG rRYO rORY cBOG cRBO rRYO "
     "rGYR cYGR rBOG cYRB cOBG rGOR cROY cBGR rGYO rYGR "
     "rBYR rGRB cORB rORG rYBO cBGY rBRO rORG rRGO cOYR "
     "cGBR rORY rGRO cYRO rYGO rBGO cYGR cORB rOYB cROY "
     "rYBR cGRO rRGB rYRB cOBY rBRG cRYG rGBR rOBY cGBY "
     "rYRB cGOR rYBO cBGY rRGO rRYG cYGR rBRO rROG cOGB "
     "cBGR rRYB rOBY rGRO cGBR rOYB rYGR cORG rGBR cRGO "
     "rGOB rOYR cRYB rBOG rOBY cROY rBOG cYRB rRGB rGYO "
     "cBOG cRBY cBGY rYBR cORY cGOR"},
    {3, DesignPass::FIRST_PASS, 3, 1, 18,
     "rRBG rRGO rRYG rOBG rOYR rRBO rOBG rGOR rRBG rGRO "
     "rROG rOBR rRBO rOBG rGOR rRBG rRGO rRYG"},
    {3, DesignPass::LATER_PASSES, 18, 3, 87,
     "cYRO rYGO rBGO cGBR rYGR rRYB cBOG cRBO rRYO rRYG "
     "rBRO rORG cOBG cROB rROY rGRB cORB rORG rYBO cBGY "
     "rRGO cOYR cBGR rGYO cYBG rRYO rORY cGYR rBRG cGOR "
     "cYGR rBOG cYRB rRGB cGBR rOBY cGBY cYGR cORB rOYB "
     "cROY rYBR cGRO rYRB cOBY rORY rGRO rBRG cRYG rGBR "
     "rYRB cGOR rYBO cBGY rRGO rRYG cOGB cBGR rRYB rOBY "
     "rGRO cYGR rBRO rROG rYBR rGYO cBOG cGBR rOYB rYGR "
     "cBGY rOYR cRYB cRBY rGBR cORY cGOR rYBO rORG cOBG "
     "cYRB rRGB cBOG rOBY cROY rRGO rGOB"},
    {4, DesignPass::FIRST_PASS, 4, 1, 33,
     "rGYR cROY rGOB cROG cGRO rRGY rROY cYRB cRGB rBYR "
     "rGBO cOBG cGBR rYGR cRYG cBGY rRGB rGRO rGOB cYRB "
     "cRGB rBYR rGOB cROG cGRO rYGR cRYG cBGY cRYG cBGY "
     "rRGB rGRO rGOB"},
    {4, DesignPass::LATER_PASSES, 19, 3, 87,
     "rORY rGRO rYRO rYGO rGOR rGBR rYGR rRYB rBOG rRBO "
     "rBGO rRYO rGRB cGYR rBRG rROB rROY cBGR rGYO rYBG "
     "rRYO rORY rYBO cBGY rRGO cOYR cRYG rYGR rBOG cYRB "
     "rRGB rGBR rOYB rROY rYBR cGRO rYRB cOBY cORB rORG "
     "rBRO rORG rOBG cYGR cORB rROG cOGB cBGR rRYB cGOR "
     "rYBO cBGY rRGO rRYG cYGR rBRO rGBR rRGO rGOB rOYR "
     "cRYB rBOG rOBY cROY rYBO rORG rBOG cYRB rRGB cGBR "
     "rOYB rYGR cBGY rYBR rGYO cBOG cRBY rOBY rGRO cORY "
     "cGOR rBRG cRYG rGBR rOBY cGBY rYRB"},
    {5, DesignPass::FIRST_PASS, 5, 2, 55,
     "rGOR cRGO cGOR rRGO cGRO rORG cROG cGRB rRGO rOGR "
     "cOGR rGOR cGBO rGOB rROG cOBY rOBY cBGO cBYO rYOB "
     "rBOY cOGR cOBG cOYB rBYO rBOG rGOB cGBO rROG cOBY "
     "rOBY cBGO cBYO rORG cROG cGRY rRGO rYGR cOYR cROG "
     "cGRB rRGO rOGR cOGR rRGO rYGR cOGR rGOR cGBO rGOB "
     "rROG cOBY rOBY cBGO cBYO"},
    {5, DesignPass::LATER_PASSES, 20, 3, 87,
     "rGYO cYBG rRYO rORY cGYR rBRG cROB rROY cBGR cGBR "
     "rYGR rYBO cBGY rRGO cOYR cGOR rBRO rRYB cBOG cRBO "
     "rRYO rGRB cORB rORG rORG cOBG rRYG cYGR rBOG cYRB "
     "rRGB cGBR rORY rGRO cYRO rYGO rBGO cYGR cORB rOYB "
     "cROY rYBR cGRO rYRB cOBY rBRG cRYG rGBR rOBY cGBY "
     "rYRB cGOR rYBO cBGY rRGO rRYG cYGR cGOR rYBO rORG "
     "rBOG cYRB cORY rRGB cGBR rOYB rYGR cBGY cRYB rBOG "
     "rOBY cROY cRBY rGBR rRGO rGOB rOYR rBRO rROG rYBR "
     "rGYO cBOG cOGB cBGR rRYB rOBY rGRO"},
    {6, DesignPass::FIRST_PASS, 6, 2, 42,
     "rOBY cGRO cROG rGOB cGOR rGOR cBRO rYGO cYGO rRGO "
     "rOGR rBYG cRGO rBGO cOYB rYOB cYOG rOGB rBOR cRGY "
     "rRBO rGRY rOBG cGBO cBGO rGYB rBOR cBRO rORG rOBY "
     "cROG rYOB cGRO cGOR rGOR rRGO cRBG rBOG cRBY rBGR "
     "cOYB rROB"},
    {6, DesignPass::LATER_PASSES, 21, 3, 96,
     "rBOG cYRB rRGB cGBR rORY rGRO cYRO rYGO cBGO cRYO "
     "rORY rYGR rRYB cBOG cRBO rORG rYBO cBGY rRGO cOYR "
     "cGYR rBRG rGOR cGBR rRYO rGRB rBRO rORG cOBG cROB "
     "rROY cBGR rGYO rYBG rORB rRYG cYGR rOBY cGBY rYRB "
     "cGOR rYBO cBGY rRGO rRYG cYGR cORB rOYB cROY rYBR "
     "cGRO rYRB cOBY rBRG cRYG rGBR cYRB rRGB cGBR rOYB "
     "rYGR cBGY rYBR rGYO cYGR rBRO rROG cOGB cBGR cRYB "
     "rBOG rOBY cROY rYBO rORG rBOG cGBR cRGO rGOB rOYR "
     "cBOG cRBY rRYB rOBY rGRO cORY cGOR rRYG cYGR rOBY "
     "cGBY rYRB cGOR rYBO cBGY rRGO"},
    {7, DesignPass::FIRST_PASS, 7, 2, 69,
     "rBYG cRBG rOGY rGRB cRGO rOGR cBGR rGYR cRGO rOGR "
     "cBGR rGYR cBRO rGRB rROG cOBY rYBG rORY cBGO cBYO "
     "rYOB rBOY cOGY cOYB rGOR cGRO rORG cROG rRGB cRBO "
     "rROG cOBY rGRY rYGO rOGY rGRB rBYO rBOG rGRB cRGO "
     "cGOR rROG cRYB rBYO cGBO rROG cGRY cYGO cGRB rRGO "
     "rOGR cBGR cBRO rGRB rROG rGYR rROB cYBR cRGO cGOR "
     "rRGO rBOG rGRB cRGO cGOR rROG cRYB rBYO cGBO"},
    {7, DesignPass::LATER_PASSES, 22, 3, 80,
     "rYBR cGRO rRYG cYGR rBRO rROG cGBY rYRB cGOR cBOG "
     "cRBO rYBO cBGY rRGO cGYR rBRG cGOR rBRO rORG cOBG "
     "rRYO rORY cOYR rRYG cYGR rBOG cYRB rRGB cROB rROY "
     "cBGR rGYO cYBG cGBR rORY rGRO cYRO rYGO rBGO cYGR "
     "cORB rOYB cROY cBOG cRBY rGBR rOBY cOGB cBGR rRYB "
     "rOBY rGRO cORY cGOR rYBO rORG rBOG cYRB rRGB cGBR "
     "rYRB cOBY rBRG cRYG rRGO rGOB rOYR cRYB rBOG rYGR "
     "cBGY rYBR rGYO cROY rGBR rOBY rOYB rYBO cBGY rRGO"},
    {8, DesignPass::FIRST_PASS, 8, 2, 56,
     "rRGO rGRY rORG rGOR rRGB rGOR rROG rGBR rROG rORG "
     "rGBY cBGO cGRO rRBG rOGR cOGR rGOR rGRB cRGB cYRO "
     "rOGR cBGR rGYR cBRO rGRB rROG cOBY rYBG rORY rBGO "
     "cBYO rYOB rBRY rOGR cOYB rBYO rBOG rGRB cGBO rROG "
     "cGRY rYGO cGRB rRGO rOGR cBGR rGYR rROB cRGO cGOR "
     "rROG rGOR rRGB rGOR rROG rGBR"},
    {8, DesignPass::LATER_PASSES, 23, 3, 103,
     "cRGO rOGR cBGR rGYR cRGO rOGR cBGR rGYR cBRO cGRB "
     "rROG rROG rBOG cOBY rYBG rORY cYGO cBYO rYOB rBOY "
     "cOGY cOYB rROG cGRO rOBR cROG rRGB cRBO cROG cROB "
     "rRGB cOBY rGRY rYGO rYGO cBYG cRBG cYOG rOGY rGRB "
     "cRGO rOGR cBGR rGYR cRGO rOGR cBGR rGYR rBRO cBRO "
     "rGRB rROG cOBY rYBG rORY rYBO cBGO cBYO rYOB rBOY "
     "cOGY cOYB rGOR cGRO rORG cROG rRGB cRBO rROG cOBY "
     "rGYO rGRY rYGO cOGY rGRB rBYO rBOG cGRB cRGO cGOR "
     "rROG cRYB rBYO cGBO rROG cGRY cYGO cGRB rRGO rOGR "
     "cBGR cBRO rGRB rROG cGYR rROB cYBR cRGO cGOR rRGO "
     "cBYG cRBG cYOG"},
    {9, DesignPass::FIRST_PASS, 9, 2, 67,
     "rYOR rRGO rROG rORG cBYO cOBG cGYO rBGR cGRO cOBY "
     "cBYG rYGR rYBO cGOR rYOB cBOG cRBY rOBG rRGO cGRO "
     "cRYG rOGB rGOR cROB rYGB rGOB cROB cGRO rOGR rROG "
     "cGBO rGRY cGOB rYRO cBYG rOBY cGOB rYGR rBRO cRYG "
     "rRBG cGYO rOGB cRGB rRGY rGOB cRBY rYBO rYBG cGOR "
     "rROB cOBG rGBR cOGY cBGR rYRO cRGO rOBG rRGO cGRO "
     "cRYG rRYG rBGR rGBR cGOB rYGB rROB"},
    {9, DesignPass::LATER_PASSES, 24, 3, 94,
     "rRGO cROG cORG rYOB cBOG cRBY rOBG rRGO cGRO cRYG "
     "cGYO rBGR cGRO rOBY rBYG rBYO rOBG rYGR rYBO cGOR "
     "rYOR rOGB rGOR cROB rYGB cORY rGOB cGRO cROB cOBR "
     "cGRO rOGR cBRY rROG cGBO cOGR rGRY cYBO cGOB rYRO "
     "cBYG rOBY cBGR rYRO cGOY cRGO rOBG rRGO cGRO cRYG "
     "cGOB rYGR cBRO cRYG rRBG cGYO rOGB cRGB cRYG rBGR "
     "cGBR cGOY cGOB rYGB cROB rRGY rGOB cRBY rYBO rYBG "
     "cYGO cGOR cYRO rBRG rROB cOBG cOGY rGBR cBGO cOGY "
     "rRGO cROG cORG rYOB cBOG cRBY rOBG rRGO cGRO cRYG "
     "cGYO rBGR cGRO rBGR"},
    {10, DesignPass::EVERY_PASS, 10, 3, 69,
     "rGOR rRGO cGOR rRGO rGRO rORG rROG rGBO rROG rOGR "
     "cOBY rORY cBGO rGBY cGRO rRGO rOGR cOGR rGOR cGRO "
     "rGOB rROG rORB cRGO rOYR rBGO cBYG cYOB rBGO cRGO "
     "cOGY cOYB rBYO cRBG rGOB cGBO cBGR rROG cOBY rGBO "
     "rROG rYOR rOBY cBGO cBYO rORG rRGO cROG cGRO rRGO "
     "rOGR rYBR rBRG rGOY rRGO cGOB cBGO rRGO rGOB rROG "
     "rORB cRGO rOYR rBGO cBYG cYOB rBGO cRGO cOGY"},
    {11, DesignPass::EVERY_PASS, 11, 3, 99,
     "cRYO cYOR rYOR cYRB rRGB rROY cGBY cRBO rYGR rBGO "
     "cBRO cGOR rOYB rGRY rYBO cOBG cBGR rGYR cOGB cYOB "
     "rOBG rRYO cGRY rROB cRYO rBGY rGBY cYBR cBRG rORY "
     "cORB cGYO rGYR cBRG rYOB rOBR cRGB rRYO cYGO rBGO "
     "rGOY rBRY cYRO rOGB cROY cGBY cBGY rGYR cOBG rRYO "
     "cYOR rBRG rRGB cGBR rOYB rORG rYBO cRBO rGYO cBYR "
     "rROY cGRY rOBG cYGO rBGY cROB rGYR cYRO rOBG rBRG "
     "cGYR rRYO cGRY rYBO cOGB rBGY cOYB cROB rGYR rYOR "
     "rOBG cBRG rRYO rGRY cRYG rYBO cOGB cBGY cROB rGYR "
     "cRYO rBGY rGBY cYBR cBRG rORY cORB cGYO rGYR"},
    {12, DesignPass::EVERY_PASS, 12, 3, 88,
     "rBRO rORG cOBG cROB rBRO rROG rOGB rGYR rBRG cRBO "
     "rRYG rYGR rBOG cYRB rRGB cGBR rORY rGRO cYRO rYGO "
     "cGOR rOBY cYBG rRYO rBGO cYGR cORB cGBY rROY cBGR "
     "rGYO rOYB cROY rYBR cGRO rYRB cOBY rBRG cRYG rGBR "
     "rORY cGBR rYGR rRYO cORB rYBO cBGY rRGO rOYR rRYB "
     "rBOG rYRB cGOR rOBY cROY rYBR rGYO cBGR rRYB rOBY "
     "rGRO rOYB rYGR cBOG cRBY rGBR cORY cGOR rYBO cBGY "
     "rRGO rOYR cRYB rBOG cGOR rOBY cYBG rRYO rBGO cYGR "
     "cORB cGBY rROY cBGR rGYO rOYB cROY rYBR"},
    {13, DesignPass::EVERY_PASS, 13, 3, 87,
     "rORY cGBR rYGR rRYB cBOG rBRO rORG cOBG cROB cGYR "
     "rBRG cRBO rRYO rGRB cORB rORG rYBO cBGY rRGO cOYR "
     "rRYG cYGR rBOG cYRB rRGB cGBR rORY rGRO cYRO rYGO "
     "cGOR rROY cBGR rGYO rOYB cROY rYBR cGRO rYRB cOBY "
     "rBRG cRYG rGBR rOBY cYBG rRYO rBGO cYGR cORB cGBY "
     "rYRB cGOR rBRO rROG cOGB cBGR rRYB rOBY rGRO rOYB "
     "rYGR cBGY rRGO rGOB rOYR cRYB rBOG rOBY cROY rYBR "
     "rGYO cBOG cRBY rGBR cORY cGOR rYBO rORG rYBO cBGY "
     "rRGO rRYG cYGR rBOG cYRB rRGB cGBR"},
    {14, DesignPass::EVERY_PASS, 14, 3, 87,
     "cGOR rROY cBGR rGYO cYBG rRYO rORY rBRO rORG cOBG "
     "cROB cGYR rBRG cGBR rYGR rRYB cBOG cRBO rRYO rGRB "
     "cORB rORG rYBO cBGY rRGO cOYR rRYG cYGR rBOG cYRB "
     "rRGB cGBR rORY rGRO cYRO rYGO rBGO cYGR cORB rOYB "
     "cROY rYBR cGRO rYRB cOBY rBRG cRYG rGBR rOBY cGBY "
     "rYRB cGOR rYBO cBGY rRGO rRYG cYGR rBRO rROG cOGB "
     "cBGR rRYB rOBY rGRO cORY cGOR rYBO rORG rBOG cYRB "
     "rRGB cGBR rOYB rYGR cBGY rYBR rGYO rOBY cROY cBOG "
     "cRBY rGBR rRGO rGOB rOYR cRYB rBOG"},
    {15, DesignPass::EVERY_PASS, 15, 3, 101,
     "cOYR rRYG cYGR rBOG cYGR cGBR rYGR rRYB cBOG cRBO "
     "rRYO cGRB cORB rORG rYBO cBGY rRGO rGYO cYBG rRYO "
     "cORY rBRO rORG cOBG rYBR rGYO rOBY cYRB rRGB cGBR "
     "rORY cBGY cGOR rROY cBGR cROB cGYR rBRG rGRO rOYR "
     "cRYB rBOG rOYB cROY rYBR cGRO rYRB cOBY rBRG cRYG "
     "rGBR rOBY cGBY rYRB cGOR rYBO cBGY rRGO rRYG cYGR "
     "rBRO rROG cOGB cBGR rRYB rOBY rGRO cORY cGOR cROY "
     "cBOG cRBY rGBR cYRO cYRB rRGB cGBR rOYB rYBO rORG "
     "rBOG rYGO rBGO cYGR cORB rRGO rGOB cOYR rRYG cYGR "
     "rBOG cYGR cGBR rYGR rRYB cBOG cRBO rRYO cGRB cORB "
     "rORG"},
};

// Checks one row on its own. CountGroups gives -1 for any malformed queue, which no real group
// count equals. This also guards the line breaks inside a queue: adjacent literals are joined
// without a separator, so each piece but the last has to end in a blank. Without it "rORY" and
// "cGYR" would become "rORYcGYR", where a 'c' stands in place of the blank, and the count would be
// -1. A blank after the last group is refused too.
constexpr bool IsWellFormed(const LevelDesign& design) {
    // The lower bound of 1 agrees with LevelHandlers::Build, which creates step 1 whatever this
    // number is. As for the count, the first row's queue has 24 characters, five groups of four
    // letters and four blanks, so CountGroups returns 5 and matches the row's fifth value.
    return design.steps >= 1 && design.steps <= 3 && BlockGroupNotation::CountGroups(design.queue) == design.groupCount;
}

// Adds up the declared counts and doesn't read the queues. That is enough because IsWellFormed
// ties each declared count to its queue, so together the two checks cover the groups really
// written in the table.
constexpr int TotalGroups() {
    int total = 0;
    for (const LevelDesign& design : kDesigns) {
        total += design.groupCount;
    }
    return total;
}

// Nine loop levels with two variants each and six with one: 9 * 2 + 6 = 24. Adding or removing a
// variant means changing this number and the group total below.
static_assert(std::size(kDesigns) == 24);
// Runs during compilation, so IsValidGroup and CountGroups have to stay constexpr. The message
// doesn't say which row failed, and a step number outside 1 to 3 fails here as well, although the
// text speaks only of the queue. The layout folder isn't looked at; the content test compares the
// folders and their step templates with the table.
static_assert(std::ranges::all_of(kDesigns, IsWellFormed), "a queue is not well-formed notation or miscounted");
// Catches an edit that the row check accepts: if a group is lost from a queue and that row's count
// is lowered to match, the row is still well-formed, but the sum falls to 1691 and the build
// stops. A deliberate change to the length of a queue needs a new total here.
static_assert(TotalGroups() == 1692);

}  // namespace

// A view of the array itself, valid for the whole run. Rows come in ascending loop level, with the
// first-pass variant before the later-pass one.
std::span<const LevelDesign> LevelDesignTable::All() { return kDesigns; }

// A linear scan, which is ample for 24 rows. Both values have to match exactly, so EVERY_PASS is a
// key of its own and not a wildcard: Find(3, EVERY_PASS) gives null, because loop level 3 is
// stored under the other two passes. If a pair were listed twice, the earlier row would win.
const LevelDesign* LevelDesignTable::Find(const int loopLevel, const DesignPass pass) {
    // The loop variable has to stay a reference. Its address is what the caller gets, and the
    // address of a copy would dangle as soon as the function returned.
    for (const LevelDesign& design : kDesigns) {
        if (design.loopLevel == loopLevel && design.pass == pass) {
            return &design;
        }
    }
    // Null is an ordinary answer, not an error: ForLevel uses it to learn whether a loop level has
    // a first-pass variant.
    return nullptr;
}

// The presence of a first-pass row decides how a loop level is treated, so no level number is
// written into the code. Stored level 1 on loop level 1 plays the 5-group row, while stored level
// 16 on loop level 1 plays the 87-group row with layout folder 16. Stored levels 12 and 27 on loop
// level 12 both play its single row.
const LevelDesign* LevelDesignTable::ForLevel(const int storedLevel, const int loopLevel) {
    if (const LevelDesign* first = Find(loopLevel, DesignPass::FIRST_PASS)) {
        // The first-pass row is never a fallback: if a loop level had it but no later-pass row,
        // later passes would get null. In the table, loop levels 1 to 9 have both.
        return storedLevel == loopLevel ? first : Find(loopLevel, DesignPass::LATER_PASSES);
    }
    // Reached for loop levels 10 to 15, and for numbers that the table doesn't hold, such as 0,
    // where this second search finds nothing either and the caller has to handle null.
    return Find(loopLevel, DesignPass::EVERY_PASS);
}

}  // namespace huelink
