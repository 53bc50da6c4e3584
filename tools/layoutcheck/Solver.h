#pragma once

#include "Rules/Level.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace layoutcheck {

using namespace huelink;

enum class MoveKind { DEAL, DROP };

struct Move {
    MoveKind kind = MoveKind::DEAL;
    int column = 0;
    int tileGroup = 0;
    rules::Placement placement;
};

// One entry of a winning line, as played.
struct LineEntry {
    int step = 0;
    Move move;
    int queueIndex = -1;      // the dropped group's queue position
    bool dealtAgain = false;  // the drop emptied the deck
    bool scripted = false;    // a move of the guided tutorial
};

// A move that the line must start with: a tap on the box, or the top group of a column onto a
// tile group of the first step (any placement that takes it).
struct ScriptedMove {
    bool isDeck = false;
    int column = 0;
    int tileGroup = 0;
};

struct SolverOptions {
    std::int64_t nodeLimit = 4'000'000;  // states expanded over all rounds
};

// What an exhaustive search says of a state of play.
enum class Proof { WINNABLE, LOST, UNKNOWN };

struct SolveResult {
    bool won = false;
    bool minimal = false;  // no round with fewer deals was cut short by the node limit
    int deals = 0;         // taps on the box plus deals of an emptied deck, the first one included
    int groupsDealt = 0;
    int groupsDropped = 0;
    std::int64_t nodes = 0;
    std::vector<LineEntry> line;
    std::string failure;
};

// Proves a level winnable by a depth-first search over drops and deals with memoised states.
// Rounds allow one more deal each, starting from the fewest deals that can bring enough groups,
// so the first line found uses the fewest groups of the queue.
class Solver {
public:
    Solver(const rules::Level& level, SolverOptions options);

    SolveResult Solve(const std::vector<ScriptedMove>& script = {});

    // Whether the level can still be won from a state of play, with every deal the queue has
    // left; UNKNOWN when the node limit cuts the search short.
    Proof ProveFrom(const rules::LevelState& state);

private:
    bool Search(const rules::LevelState& state, size_t scriptPosition);
    std::vector<Move> Moves(const rules::LevelState& state, size_t scriptPosition) const;
    int Score(const rules::LevelState& state, const Move& move) const;
    std::uint64_t Key(const rules::LevelState& state) const;
    bool WithinBudget(const rules::LevelState& state) const;

    const rules::Level& _level;
    SolverOptions _options;
    std::vector<ScriptedMove> _script;
    int _maxDeals = 0;
    std::int64_t _nodes = 0;
    bool _hitLimit = false;
    std::unordered_set<std::uint64_t> _visited;
    std::vector<LineEntry> _line;
};

// Plays a line from the start and tells whether it is legal and wins; the reason otherwise.
bool ReplayLine(const rules::Level& level, const std::vector<LineEntry>& line, std::string& reason);

}  // namespace layoutcheck
